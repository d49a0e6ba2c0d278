// SPDX-License-Identifier: MIT
#pragma once

// One recipe as a fixed-width record line: three name columns of 44 characters, two index columns
// of 4, the sellable mark "T" or "F", and the end mark "*".

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "recipe/producer_index.h"
#include "recipe/recipe_table.h"

// A written record: the line and its CR LF.
constexpr std::size_t RECORD_FILE_BYTES = RECORD_LINE_CHARS + 2;

inline constexpr std::size_t USE_ITEM_OFFSET = 0;
inline constexpr std::size_t USE_INDEX_OFFSET = 44;
inline constexpr std::size_t ON_ITEM_OFFSET = 48;
inline constexpr std::size_t ON_INDEX_OFFSET = 92;
inline constexpr std::size_t TO_PRODUCE_OFFSET = 96;
inline constexpr std::size_t SELLABLE_OFFSET = 140;
inline constexpr std::size_t END_MARK_OFFSET = 141;
inline constexpr std::size_t INDEX_COLUMN_CHARS = 4;
inline constexpr std::uint64_t BLANK_WORD = 0x2020202020202020ULL;
inline constexpr std::size_t WORD_BYTES = sizeof BLANK_WORD;

inline std::uint64_t LoadWord(const char* from) {
    std::uint64_t word;
    std::memcpy(&word, from, sizeof word);
    return word;
}

// The length of text without its trailing blanks, keeping at least one character. Blanks are
// checked a word at a time, since most names are far shorter than their column.
inline std::size_t TrimmedLength(const char* text, std::size_t length) {
    while (length > WORD_BYTES && LoadWord(text + length - WORD_BYTES) == BLANK_WORD) {
        length -= WORD_BYTES;
    }
    while (length > 1 && text[length - 1] == ' ') {
        --length;
    }
    return length;
}

// The length of a name column without its trailing blanks, keeping at least one character. On a
// little-endian machine the last byte of a word is its highest, so the last character that is not
// a blank is found from the word's leading zeros once it is told from blanks.
inline std::size_t TrimmedColumnLength(const char* column) {
    if constexpr (std::endian::native != std::endian::little) {
        return TrimmedLength(column, NAME_MAX_CHARS);
    }
    std::size_t end = NAME_MAX_CHARS;
    for (; end >= WORD_BYTES; end -= WORD_BYTES) {
        if (std::uint64_t marks = LoadWord(column + end - WORD_BYTES) ^ BLANK_WORD; marks != 0) [[likely]] {
            // The highest marked bit lies in the word's last character that is not a blank.
            const std::size_t highestBit = static_cast<std::size_t>(63 ^ std::countl_zero(marks));
            return end - WORD_BYTES + 1 + highestBit / 8;
        }
    }
    return TrimmedLength(column, end);
}

// Copies a name column to its field, trimmed, and keys it. The column is read once, as the three
// vectors that both the copy and the hash use.
inline void TakeName(const char* line, std::size_t offset, char (&name)[NAME_FIELD_BYTES], NameKey& key) {
    const char* column = line + offset;
    const std::size_t length = TrimmedColumnLength(column);
    const Bytes16 head = LoadBytes16(column);
    const Bytes16 middle = LoadBytes16(column + MIDDLE_VECTOR_OFFSET);
    const Bytes16 last = LoadBytes16(column + LAST_VECTOR_OFFSET);
    key = {HashColumn(head, middle, last), static_cast<std::uint32_t>(length)};
    std::memcpy(name, &head, sizeof head);
    std::memcpy(name + MIDDLE_VECTOR_OFFSET, &middle, sizeof middle);
    std::memcpy(name + LAST_VECTOR_OFFSET, &last, sizeof last);
    name[length] = '\0';
}

// Fills row from a record line, and keys with its names' keys for the producer index; the names
// are trimmed. The file's index columns are never trusted: the row's indices are left to the
// linking that follows the reading. Inline, since the reader takes every record through it.
inline void ParseRecord(const char* line, RecipeRow& row, RowKeys& keys) {
    TakeName(line, USE_ITEM_OFFSET, row.useItem, keys.useItem);
    TakeName(line, ON_ITEM_OFFSET, row.onItem, keys.onItem);
    TakeName(line, TO_PRODUCE_OFFSET, row.toProduce, keys.toProduce);
    row.sellable = line[SELLABLE_OFFSET] == 'T' ? 1 : 0;
}

// Writes row's record with its CR LF to line, which must hold RECORD_FILE_BYTES.
void FormatRecord(const RecipeRow& row, char* line);
