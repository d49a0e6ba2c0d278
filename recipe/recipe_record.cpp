// SPDX-License-Identifier: MIT

// Reading and writing one record line.

#include "recipe/recipe_record.h"

#include <charconv>
#include <cstring>

namespace {

// Copies the name column at column to name, trimmed.
void TakeName(const char* column, char (&name)[NAME_FIELD_BYTES]) {
    std::memcpy(name, column, NAME_MAX_CHARS);
    std::memset(name + NAME_MAX_CHARS, 0, NAME_FIELD_BYTES - NAME_MAX_CHARS);
    TrimTrailingBlanks(name);
}

// A name longer than a column would shift every column after it, so at most NAME_MAX_CHARS go out.
void PutName(char* line, std::size_t offset, const char* name) {
    std::size_t length = strnlen(name, NAME_MAX_CHARS);
    std::memcpy(line + offset, name, length);
    std::memset(line + offset + length, ' ', NAME_MAX_CHARS - length);
}

// The indices come from the re-index at the start of the same save, so they have at most 4 digits.
void PutIndex(char* line, std::size_t offset, std::int32_t index) {
    char digits[INDEX_COLUMN_CHARS] = {};
    std::size_t length =
        static_cast<std::size_t>(std::to_chars(digits, digits + sizeof digits, index).ptr - digits);
    std::memcpy(line + offset, digits, length);
    std::memset(line + offset + length, ' ', INDEX_COLUMN_CHARS - length);
}

}  // namespace

void TrimTrailingBlanks(char* name) {
    std::size_t length = std::strlen(name);
    while (length > 1 && name[length - 1] == ' ') {
        name[--length] = '\0';
    }
}

void ParseRecord(const char* line, RecipeRow& row) {
    TakeName(line + USE_ITEM_OFFSET, row.useItem);
    TakeName(line + ON_ITEM_OFFSET, row.onItem);
    TakeName(line + TO_PRODUCE_OFFSET, row.toProduce);
    row.useIndex = 0;
    row.onIndex = 0;
    row.sellable = line[SELLABLE_OFFSET] == 'T' ? 1 : 0;
}

void FormatRecord(const RecipeRow& row, char* line) {
    PutName(line, USE_ITEM_OFFSET, row.useItem);
    PutIndex(line, USE_INDEX_OFFSET, row.useIndex);
    PutName(line, ON_ITEM_OFFSET, row.onItem);
    PutIndex(line, ON_INDEX_OFFSET, row.onIndex);
    PutName(line, TO_PRODUCE_OFFSET, row.toProduce);
    line[SELLABLE_OFFSET] = row.sellable == 1 ? 'T' : 'F';
    line[END_MARK_OFFSET] = '*';
    line[RECORD_LINE_CHARS] = '\r';
    line[RECORD_LINE_CHARS + 1] = '\n';
}
