// Quillax. Licensed under the project's licence.

// Open addressing over twice as many slots as the table has rows, so a probe sequence always ends
// at an empty slot. A slot is one word, a name's key and its row number, so that the whole index
// stays in the first-level cache; only a slot whose key matches leads to a comparison of bytes.
// Rows are entered in table order and an equal name already present is never replaced, which keeps
// the lowest-numbered producer as the straight scan finds it.
//
// A name is hashed as the column the file gives it, padded with blanks, so that the reader can hash
// a record's columns as it finds them. Names that differ only in trailing blanks share a hash; their
// lengths tell them apart.

#include "recipe/producer_index.h"

#include <array>
#include <bit>
#include <cstring>

#include "recipe/byte_vectors.h"
#include "recipe/recipe_table.h"

RowKeys rowKeys[MAX_RECIPES];

namespace {

constexpr std::uint32_t SLOT_COUNT = 2 * MAX_RECIPES;
constexpr std::uint32_t SLOT_MASK = SLOT_COUNT - 1;
static_assert(std::has_single_bit(SLOT_COUNT), "the slot mask needs a power of two");

// A slot holds the hash in its low 32 bits, the length above it and the row number in the top 16
// bits; an empty slot is 0, since row numbers start at 1.
constexpr int LENGTH_SHIFT = 32;
constexpr int ROW_SHIFT = 48;
constexpr std::uint64_t KEY_BITS = (std::uint64_t{1} << ROW_SHIFT) - 1;
static_assert(MAX_RECIPES < (1 << 16) && NAME_FIELD_BYTES < (1 << 16), "a slot holds row and length");

std::uint64_t producerSlots[SLOT_COUNT];

constexpr std::size_t WORD_BYTES = 8;
constexpr std::size_t COLUMN_WORDS = NAME_MAX_CHARS / WORD_BYTES;
static_assert(COLUMN_WORDS == 5 && NAME_MAX_CHARS % WORD_BYTES == 4, "five words and a half");

// A name of up to a column's width and its terminator lie within three vectors of its field.
constexpr std::size_t NAME_VECTORS = 3;
constexpr std::size_t NAME_VECTOR_BYTES = NAME_VECTORS * sizeof(Bytes16);
static_assert(NAME_VECTOR_BYTES > NAME_MAX_CHARS && NAME_VECTOR_BYTES <= NAME_FIELD_BYTES);

// Set bytes followed by as many clear ones: the NAME_VECTOR_BYTES from NAME_VECTOR_BYTES - length
// on select the first length bytes of a name.
constexpr auto LENGTH_MASKS = [] {
    std::array<char, 2 * NAME_VECTOR_BYTES> masks{};
    for (std::size_t at = 0; at < NAME_VECTOR_BYTES; ++at) {
        masks[at] = static_cast<char>(0xFF);
    }
    return masks;
}();

const char* LengthMask(std::size_t length) {
    return LENGTH_MASKS.data() + NAME_VECTOR_BYTES - length;
}

// Multiplies to 128 bits and folds the halves, so that every bit of both words reaches the result.
std::uint64_t MultiplyFold(std::uint64_t left, std::uint64_t right) {
    unsigned __int128 product = static_cast<unsigned __int128>(left) * right;
    return static_cast<std::uint64_t>(product) ^ static_cast<std::uint64_t>(product >> 64);
}

// The hash of a column given as its five whole words and the half word after them, each pair of
// words mixed with constants of its own. The words go by value: gathered in an array, they would
// be copied through the stack as vectors and read back as words, which stalls.
std::uint32_t HashWords(std::uint64_t word0, std::uint64_t word1, std::uint64_t word2, std::uint64_t word3,
                        std::uint64_t word4, std::uint32_t tail) {
    std::uint64_t sum = MultiplyFold(word0 ^ 0x9e3779b97f4a7c15ULL, word1 ^ 0xc2b2ae3d27d4eb4fULL) +
                        MultiplyFold(word2 ^ 0x165667b19e3779f9ULL, word3 ^ 0xd6e8feb86659fd93ULL) +
                        MultiplyFold(word4 ^ 0xff51afd7ed558ccdULL, tail ^ 0xc4ceb9fe1a85ec53ULL);
    return static_cast<std::uint32_t>(MultiplyFold(sum, 0x94d049bb133111ebULL));
}

std::uint64_t LoadWord(const char* from) {
    std::uint64_t word;
    std::memcpy(&word, from, sizeof word);
    return word;
}

std::uint32_t HashColumn(const char* column) {
    std::uint32_t tail;
    std::memcpy(&tail, column + COLUMN_WORDS * WORD_BYTES, sizeof tail);
    return HashWords(LoadWord(column), LoadWord(column + 8), LoadWord(column + 16), LoadWord(column + 24),
                     LoadWord(column + 32), tail);
}

// The first length bytes of left and right are equal. Whole vectors are compared and the bytes past
// the length masked off, without branches, since lengths vary from name to name.
bool SameBytes(const char* left, const char* right, std::size_t length) {
    if (length > NAME_VECTOR_BYTES) {
        return std::memcmp(left, right, length) == 0;
    }
    const char* mask = LengthMask(length);
    Bytes16 differences = {};
#pragma GCC unroll 4
    for (std::size_t offset = 0; offset < NAME_VECTOR_BYTES; offset += sizeof(Bytes16)) {
        differences |=
            LoadBytes16(mask + offset) & (LoadBytes16(left + offset) ^ LoadBytes16(right + offset));
    }
    return NoByteSet(differences);
}

std::uint64_t KeyBits(const NameKey& key) {
    return key.hash | std::uint64_t{key.length} << LENGTH_SHIFT;
}

// The slot holding the product equal to name, or the empty slot where it belongs.
std::uint64_t& SlotFor(const NameKey& key, const char* name) {
    const std::uint64_t bits = KeyBits(key);
    for (std::uint32_t slot = key.hash & SLOT_MASK;; slot = (slot + 1) & SLOT_MASK) {
        std::uint64_t& candidate = producerSlots[slot];
        if (candidate == 0) {
            return candidate;
        }
        if ((candidate & KEY_BITS) == bits &&
            SameBytes(recipeTable[(candidate >> ROW_SHIFT) - 1].toProduce, name, key.length)) {
            return candidate;
        }
    }
}

std::int32_t ProducerOf(const NameKey& key, const char* name) {
    return static_cast<std::int32_t>(SlotFor(key, name) >> ROW_SHIFT);
}

}  // namespace

NameKey KeyOfColumn(const char* column, std::size_t length) {
    return {HashColumn(column), static_cast<std::uint32_t>(length)};
}

// The column is put together in registers: hashing it from memory just after writing it would
// stall on the stores.
NameKey KeyOfName(const char (&name)[NAME_FIELD_BYTES]) {
    std::size_t length = strnlen(name, NAME_FIELD_BYTES);
    const char* mask = LengthMask(length < NAME_MAX_CHARS ? length : NAME_MAX_CHARS);
    const Bytes16 blanks = Bytes16{} + ' ';
    Bytes16 column[NAME_VECTORS];
#pragma GCC unroll 4
    for (std::size_t vector = 0; vector < NAME_VECTORS; ++vector) {
        const std::size_t offset = vector * sizeof(Bytes16);
        const Bytes16 kept = LoadBytes16(mask + offset);
        column[vector] = (LoadBytes16(name + offset) & kept) | (blanks & ~kept);
    }
    const Words2 first = reinterpret_cast<Words2>(column[0]);
    const Words2 second = reinterpret_cast<Words2>(column[1]);
    const Words2 third = reinterpret_cast<Words2>(column[2]);
    // The column's last four characters come first in the last word's memory.
    const std::uint64_t lastWord = third[1];
    const std::uint32_t tail =
        static_cast<std::uint32_t>(std::endian::native == std::endian::little ? lastWord : lastWord >> 32);
    return {HashWords(first[0], first[1], second[0], second[1], third[0], tail),
            static_cast<std::uint32_t>(length)};
}

void LinkRowsByKeys() {
    std::memset(producerSlots, 0, sizeof producerSlots);
    for (std::int32_t position = 0; position < rowCount; ++position) {
        const NameKey& key = rowKeys[position].toProduce;
        std::uint64_t& slot = SlotFor(key, recipeTable[position].toProduce);
        if (slot == 0) {
            slot = KeyBits(key) | static_cast<std::uint64_t>(position + 1) << ROW_SHIFT;
        }
    }
    for (std::int32_t position = 0; position < rowCount; ++position) {
        RecipeRow& row = recipeTable[position];
        row.useIndex = ProducerOf(rowKeys[position].useItem, row.useItem);
        row.onIndex = ProducerOf(rowKeys[position].onItem, row.onItem);
    }
}
