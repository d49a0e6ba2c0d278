// Quillax. Licensed under the project's licence.
#pragma once

// A hash index from product name to the lowest-numbered row that produces it, in fixed storage,
// and the linking of every row through it. Only the re-index and the file reader use it.

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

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

// The hash of a column given as its five whole words and the four characters after them. The
// words are folded into two, each turned by an amount of its own so that equal words at different
// places do not cancel, and the two are multiplied once; the index compares bytes on every match,
// so the hash only has to spread names over the slots. The words go by value: gathered in an array,
// they would be copied through the stack as vectors and read back as words, which stalls.
inline std::uint32_t HashColumnWords(std::uint64_t word0, std::uint64_t word1, std::uint64_t word2,
                                     std::uint64_t word3, std::uint64_t word4, std::uint32_t tail) {
    static_assert(NAME_MAX_CHARS == 5 * 8 + 4, "a column is five words and four characters");
    const std::uint64_t even = word0 ^ std::rotl(word2, 21) ^ std::rotl(word4, 43);
    const std::uint64_t odd = word1 ^ std::rotl(word3, 32) ^ tail;
    const std::uint64_t mixed = MultiplyFold(even ^ 0x9e3779b97f4a7c15ULL, odd ^ 0xc2b2ae3d27d4eb4fULL);
    return static_cast<std::uint32_t>(mixed ^ mixed >> 32);
}

inline std::uint64_t LoadWord(const char* from) {
    std::uint64_t word;
    std::memcpy(&word, from, sizeof word);
    return word;
}

// The key of a name that stands in column, NAME_MAX_CHARS characters filled with blanks, and is
// length characters long. Inline, since the reader keys three columns of every record.
inline NameKey KeyOfColumn(const char* column, std::size_t length) {
    std::uint32_t tail;
    std::memcpy(&tail, column + 5 * sizeof(std::uint64_t), sizeof tail);
    return {HashColumnWords(LoadWord(column), LoadWord(column + 8), LoadWord(column + 16),
                            LoadWord(column + 24), LoadWord(column + 32), tail),
            static_cast<std::uint32_t>(length)};
}

// The key of a name as the table holds it.
NameKey KeyOfName(const char (&name)[NAME_FIELD_BYTES]);

// Sets every row's useIndex and onIndex to the number of the lowest row whose toProduce equals the
// name byte for byte, or 0, given each row's keys in rowKeys.
void LinkRowsByKeys();

// LinkRowsByKeys for rows just read from a file, whose names stand in their fields padded with
// blanks to NAME_MAX_CHARS characters, as the reader leaves them.
void LinkReadRowsByKeys();
