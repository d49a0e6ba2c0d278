// SPDX-License-Identifier: MIT

// Reading and writing one record line.

#include "recipe/recipe_record.h"

#include <charconv>
#include <cstring>

#include "recipe/recipe_file.h"

namespace {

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
    if (length > 0) {
        std::size_t kept = TrimmedLength(name, length);
        std::memset(name + kept, 0, length - kept);
    }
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
