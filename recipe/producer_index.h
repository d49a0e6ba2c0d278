// SPDX-License-Identifier: MIT
#pragma once

// A hash index from product name to the lowest-numbered row that produces it, in fixed storage,
// and the linking of every row through it. Only the re-index and the file reader use it.

#include <cstddef>
#include <cstdint>

#include "recipe/byte_vectors.h"
#include "recipe/recipe_limits.h"

// What the index knows of a name before it compares bytes: a hash of the name as a column of
// NAME_MAX_CHARS characters filled with blanks, and the name's length. Equal names have equal keys.
struct NameKey {
    std::uint32_t hash;
    std::uint32_t length;
};

struct RowKeys {
    NameKey useItem;
    NameKey onItem;
    NameKey toProduce;
};

// The keys of the rows being linked, one entry per row position.
extern RowKeys rowKeys[MAX_RECIPES];

// Multiplies to 128 bits and folds the halves, so that every bit of both words reaches the result.
inline std::uint64_t MultiplyFold(std::uint64_t left, std::uint64_t right) {
    unsigned __int128 product = static_cast<unsigned __int128>(left) * right;
    return static_cast<std::uint64_t>(product) ^ static_cast<std::uint64_t>(product >> 64);
}

// A column as three vectors: its first 16 characters, the next 16, and its last 16, which overlap
// the middle ones by four.
inline constexpr std::size_t MIDDLE_VECTOR_OFFSET = sizeof(Bytes16);
inline constexpr std::size_t LAST_VECTOR_OFFSET = NAME_MAX_CHARS - sizeof(Bytes16);
static_assert(LAST_VECTOR_OFFSET > MIDDLE_VECTOR_OFFSET && LAST_VECTOR_OFFSET < 2 * sizeof(Bytes16),
              "a column is three vectors, the last overlapping the middle");

inline Words2 TurnWords(Words2 words, int bits) {
    return words << bits | words >> (64 - bits);
}

// The hash of a column given as its three vectors. They are folded into one, the two later ones
// turned within their words by amounts of their own so that equal words at different places do not
// cancel, and its two words are multiplied once; the index compares bytes on every match, so the
// hash only has to spread names over the slots. The vectors are the ones the reader copies the
// column with, so hashing it reads nothing more.
inline std::uint32_t HashColumn(Bytes16 head, Bytes16 middle, Bytes16 last) {
    const Words2 seeds = {0x9e3779b97f4a7c15ULL, 0xc2b2ae3d27d4eb4fULL};
    const Words2 folded = reinterpret_cast<Words2>(head) ^ TurnWords(reinterpret_cast<Words2>(middle), 21) ^
                          TurnWords(reinterpret_cast<Words2>(last), 43) ^ seeds;
    const std::uint64_t mixed = MultiplyFold(folded[0], folded[1]);
    return static_cast<std::uint32_t>(mixed ^ mixed >> 32);
}

// The key of a name as the table holds it.
NameKey KeyOfName(const char (&name)[NAME_FIELD_BYTES]);

// Sets every row's useIndex and onIndex to the number of the lowest row whose toProduce equals the
// name byte for byte, or 0, given each row's keys in rowKeys.
void LinkRowsByKeys();

// LinkRowsByKeys for rows just read from a file, whose names stand in their fields padded with
// blanks to NAME_MAX_CHARS characters, as the reader leaves them.
void LinkReadRowsByKeys();
