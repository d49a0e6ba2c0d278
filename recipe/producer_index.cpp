// Quillax. Licensed under the project's licence.

// Open addressing over twice as many slots as the table has rows, so a probe sequence always ends
// at an empty slot. Rows are entered in table order and an equal name already present is never
// replaced, which keeps the lowest-numbered producer as the straight scan finds it.
//
// A name is compared in its canonical form: the words of its field that can hold characters, with
// every byte from the terminator on cleared. Names hold no NUL and end within those words, so two
// names are equal exactly when their forms are.

#include "recipe/producer_index.h"

#include <bit>
#include <cstring>

#include "recipe/recipe_table.h"

namespace {

constexpr std::uint32_t SLOT_COUNT = 2 * MAX_RECIPES;
constexpr std::uint32_t SLOT_MASK = SLOT_COUNT - 1;
static_assert(std::has_single_bit(SLOT_COUNT), "the slot mask needs a power of two");

constexpr std::size_t WORD_BYTES = 8;
constexpr std::size_t FIELD_WORDS = (NAME_MAX_CHARS + 1 + WORD_BYTES - 1) / WORD_BYTES;
static_assert(FIELD_WORDS * WORD_BYTES <= NAME_FIELD_BYTES, "the words lie inside the field");

struct NameKey {
    std::uint64_t words[FIELD_WORDS];
    std::uint32_t hash;
};

// A slot carries the product's canonical form, so that a probe reads one cache line.
struct alignas(64) ProducerSlot {
    NameKey key;
    std::uint32_t generation;  // the slot is in use when this is the current generation
    std::int32_t rowNumber;
};

ProducerSlot producerSlots[SLOT_COUNT];
// Counting builds leaves the slots of earlier builds to be overwritten instead of cleared.
std::uint32_t currentGeneration;

constexpr std::uint64_t WORD_MULTIPLIERS[FIELD_WORDS] = {
    0x9e3779b97f4a7c15ULL, 0xc2b2ae3d27d4eb4fULL, 0x165667b19e3779f9ULL,
    0xd6e8feb86659fd93ULL, 0xff51afd7ed558ccdULL, 0xc4ceb9fe1a85ec53ULL,
};

std::uint32_t FinishHash(std::uint64_t sum) {
    sum ^= sum >> 32;
    sum *= 0xd6e8feb86659fd93ULL;
    return static_cast<std::uint32_t>(sum ^ (sum >> 29));
}

// Fills the key without branches on the name's length, which varies from name to name, and with
// a multiplier of its own for each word, so that the products do not wait on each other.
void KeyOf(const char (&name)[NAME_FIELD_BYTES], NameKey& key) {
    std::uint64_t sum = 0;
    if constexpr (std::endian::native != std::endian::little) {
        std::memset(key.words, 0, sizeof key.words);
        std::memcpy(key.words, name, strnlen(name, NAME_FIELD_BYTES));
        for (std::size_t word = 0; word < FIELD_WORDS; ++word) {
            sum += key.words[word] * WORD_MULTIPLIERS[word];
        }
        key.hash = FinishHash(sum);
        return;
    }
    constexpr std::uint64_t LOW_BITS = 0x0101010101010101ULL;
    constexpr std::uint64_t HIGH_BITS = 0x8080808080808080ULL;
    std::uint64_t beforeTerminator = ~0ULL;
#pragma GCC unroll 6
    for (std::size_t word = 0; word < FIELD_WORDS; ++word) {
        std::uint64_t bytes;
        std::memcpy(&bytes, name + word * WORD_BYTES, WORD_BYTES);
        // The lowest flag marks the first NUL of the word; flags above it may be false.
        std::uint64_t nulFlags = (bytes - LOW_BITS) & ~bytes & HIGH_BITS;
        std::uint64_t firstNul = nulFlags & (~nulFlags + 1);
        std::uint64_t bytesBefore = firstNul != 0 ? (firstNul >> 7) - 1 : ~0ULL;
        std::uint64_t kept = bytes & beforeTerminator & bytesBefore;
        key.words[word] = kept;
        sum += kept * WORD_MULTIPLIERS[word];
        beforeTerminator = firstNul != 0 ? 0 : beforeTerminator;
    }
    key.hash = FinishHash(sum);
}

bool SameWords(const std::uint64_t (&left)[FIELD_WORDS], const std::uint64_t (&right)[FIELD_WORDS]) {
    std::uint64_t difference = 0;
#pragma GCC unroll 6
    for (std::size_t word = 0; word < FIELD_WORDS; ++word) {
        difference |= left[word] ^ right[word];
    }
    return difference == 0;
}

// The slot holding the name, or the free slot where it belongs.
ProducerSlot& FindSlot(const NameKey& key) {
    for (std::uint32_t slot = key.hash & SLOT_MASK;; slot = (slot + 1) & SLOT_MASK) {
        ProducerSlot& candidate = producerSlots[slot];
        if (candidate.generation != currentGeneration ||
            (candidate.key.hash == key.hash && SameWords(candidate.key.words, key.words))) {
            return candidate;
        }
    }
}

}  // namespace

void BuildProducerIndex() {
    if (++currentGeneration == 0) {
        std::memset(producerSlots, 0, sizeof producerSlots);
        currentGeneration = 1;
    }
    NameKey key;
    for (std::int32_t position = 0; position < rowCount; ++position) {
        KeyOf(recipeTable[position].toProduce, key);
        ProducerSlot& slot = FindSlot(key);
        if (slot.generation != currentGeneration) {
            slot = {key, currentGeneration, position + 1};
        }
    }
}

std::int32_t LookUpProducer(const char (&name)[NAME_FIELD_BYTES]) {
    NameKey key;
    KeyOf(name, key);
    ProducerSlot& slot = FindSlot(key);
    return slot.generation == currentGeneration ? slot.rowNumber : 0;
}
