// SPDX-License-Identifier: MIT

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

// The first NAME_MAX_CHARS bytes of left and right are equal, compared as a column's three vectors.
bool SameColumns(const char* left, const char* right) {
    const Bytes16 differences =
        (LoadBytes16(left) ^ LoadBytes16(right)) |
        (LoadBytes16(left + MIDDLE_VECTOR_OFFSET) ^ LoadBytes16(right + MIDDLE_VECTOR_OFFSET)) |
        (LoadBytes16(left + LAST_VECTOR_OFFSET) ^ LoadBytes16(right + LAST_VECTOR_OFFSET));
    return NoByteSet(differences);
}

// How names of equal keys are told apart. A name that the reader took from a column stands in its
// field padded with blanks to the column's width, so two such names of one length are equal exactly
// when their whole columns are; any other name is compared up to its length only.
template <bool PADDED_NAMES>
bool SameName(const char* producerName, const char* name, std::size_t length) {
    if constexpr (PADDED_NAMES) {
        return SameColumns(producerName, name);
    } else {
        return SameBytes(producerName, name, length);
    }
}

// The slot holding the product equal to name, or the empty slot where it belongs.
template <bool PADDED_NAMES>
inline __attribute__((always_inline)) std::uint64_t& SlotFor(const NameKey& key, const char* name) {
    const std::uint64_t bits = KeyBits(key);
    for (std::uint32_t slot = key.hash & SLOT_MASK;; slot = (slot + 1) & SLOT_MASK) {
        std::uint64_t& candidate = producerSlots[slot];
        if (candidate == 0) {
            return candidate;
        }
        if ((candidate & KEY_BITS) == bits &&
            SameName<PADDED_NAMES>(recipeTable[(candidate >> ROW_SHIFT) - 1].toProduce, name, key.length)) {
            return candidate;
        }
    }
}

// The row number in the first slot of the key's probe sequence that has the key, or 0 when the
// sequence reaches an empty slot first. The key is looked for first, since most names asked for are
// found; an empty slot that seems to have the key holds row 0 all the same.
std::int32_t ProducerWithKey(const NameKey& key) {
    const std::uint64_t bits = KeyBits(key);
    for (std::uint32_t slot = key.hash & SLOT_MASK;; slot = (slot + 1) & SLOT_MASK) {
        const std::uint64_t candidate = producerSlots[slot];
        if ((candidate & KEY_BITS) == bits || candidate == 0) {
            return static_cast<std::int32_t>(candidate >> ROW_SHIFT);
        }
    }
}

// Keeps the producer that ProducerWithKey found when its product is the name, and otherwise, for
// two names that share a key, looks further.
template <bool PADDED_NAMES>
inline __attribute__((always_inline)) void ConfirmProducer(std::int32_t& index, const NameKey& key,
                                                           const char* name) {
    if (index != 0 && !SameName<PADDED_NAMES>(recipeTable[index - 1].toProduce, name, key.length)) {
        index = static_cast<std::int32_t>(SlotFor<PADDED_NAMES>(key, name) >> ROW_SHIFT);
    }
}

template <bool PADDED_NAMES>
void LinkRows() {
    std::memset(producerSlots, 0, sizeof producerSlots);
    for (std::int32_t position = 0; position < rowCount; ++position) {
        const NameKey& key = rowKeys[position].toProduce;
        std::uint64_t& slot = SlotFor<PADDED_NAMES>(key, recipeTable[position].toProduce);
        if (slot == 0) {
            slot = KeyBits(key) | static_cast<std::uint64_t>(position + 1) << ROW_SHIFT;
        }
    }
    for (std::int32_t position = 0; position < rowCount; ++position) {
        RecipeRow& row = recipeTable[position];
        const RowKeys& keys = rowKeys[position];
        std::int32_t useIndex = ProducerWithKey(keys.useItem);
        std::int32_t onIndex = ProducerWithKey(keys.onItem);
        ConfirmProducer<PADDED_NAMES>(useIndex, keys.useItem, row.useItem);
        ConfirmProducer<PADDED_NAMES>(onIndex, keys.onItem, row.onItem);
        row.useIndex = useIndex;
        row.onIndex = onIndex;
    }
}

}  // namespace

// The column is put together in registers: hashing it from memory just after writing it would
// stall on the stores.
NameKey KeyOfName(const char (&name)[NAME_FIELD_BYTES]) {
    std::size_t length = strnlen(name, NAME_FIELD_BYTES);
    const char* mask = LengthMask(length < NAME_MAX_CHARS ? length : NAME_MAX_CHARS);
    const Bytes16 blanks = Bytes16{} + ' ';
    auto columnVector = [&](std::size_t offset) {
        const Bytes16 kept = LoadBytes16(mask + offset);
        return (LoadBytes16(name + offset) & kept) | (blanks & ~kept);
    };
    return {HashColumn(columnVector(0), columnVector(MIDDLE_VECTOR_OFFSET), columnVector(LAST_VECTOR_OFFSET)),
            static_cast<std::uint32_t>(length)};
}

void LinkRowsByKeys() {
    LinkRows<false>();
}

void LinkReadRowsByKeys() {
    LinkRows<true>();
}
