// Quillax. Licensed under the project's licence.

// Open addressing over twice as many slots as the table has rows, so a probe sequence always ends
// at an empty slot. Rows are entered in table order and an equal name already present is never
// replaced, which keeps the lowest-numbered producer as the straight scan finds it.

#include "recipe/producer_index.h"

#include <cstring>

#include "recipe/recipe_table.h"

namespace {

constexpr std::uint32_t SLOT_COUNT = 2 * MAX_RECIPES;
constexpr std::uint32_t SLOT_MASK = SLOT_COUNT - 1;
static_assert((SLOT_COUNT & SLOT_MASK) == 0, "the slot count must be a power of two");

struct ProducerSlot {
    std::uint32_t hash;
    std::int32_t rowNumber;  // 0 marks an empty slot
};

ProducerSlot producerSlots[SLOT_COUNT];

std::uint64_t MixWord(std::uint64_t state, std::uint64_t word) {
    state = (state ^ word) * 0xff51afd7ed558ccdULL;
    return state ^ (state >> 32);
}

// Reads eight bytes at a time and never past the terminator, since a name given from outside the
// table need not sit in a full field.
std::uint32_t HashName(const char* name, std::size_t length) {
    std::uint64_t state = 0x9e3779b97f4a7c15ULL ^ length;
    std::size_t offset = 0;
    for (; offset + 8 <= length; offset += 8) {
        std::uint64_t word;
        std::memcpy(&word, name + offset, 8);
        state = MixWord(state, word);
    }
    std::uint64_t tail = 0;
    std::memcpy(&tail, name + offset, length - offset);
    state = MixWord(state, tail);
    state *= 0xc4ceb9fe1a85ec53ULL;
    return static_cast<std::uint32_t>(state ^ (state >> 29));
}

// The slot holding name, or the empty slot where it belongs.
ProducerSlot& FindSlot(const char* name, std::uint32_t hash) {
    for (std::uint32_t slot = hash & SLOT_MASK;; slot = (slot + 1) & SLOT_MASK) {
        ProducerSlot& candidate = producerSlots[slot];
        if (candidate.rowNumber == 0) {
            return candidate;
        }
        if (candidate.hash == hash &&
            std::strcmp(recipeTable[candidate.rowNumber - 1].toProduce, name) == 0) {
            return candidate;
        }
    }
}

}  // namespace

void BuildProducerIndex() {
    std::memset(producerSlots, 0, sizeof producerSlots);
    for (std::int32_t position = 0; position < rowCount; ++position) {
        const char* product = recipeTable[position].toProduce;
        std::uint32_t hash = HashName(product, std::strlen(product));
        ProducerSlot& slot = FindSlot(product, hash);
        if (slot.rowNumber == 0) {
            slot = {hash, position + 1};
        }
    }
}

std::int32_t LookUpProducer(const char* name) {
    return FindSlot(name, HashName(name, std::strlen(name))).rowNumber;
}
