// Quillax. Licensed under the project's licence.

// Reading and writing one record line.

#include "recipe/recipe_record.h"

#include <bit>
#include <charconv>
#include <cstring>

#include "recipe/recipe_file.h"

namespace {

constexpr std::size_t USE_ITEM_OFFSET = 0;
constexpr std::size_t USE_INDEX_OFFSET = 44;
constexpr std::size_t ON_ITEM_OFFSET = 48;
constexpr std::size_t ON_INDEX_OFFSET = 92;
constexpr std::size_t TO_PRODUCE_OFFSET = 96;
constexpr std::size_t SELLABLE_OFFSET = 140;
constexpr std::size_t END_MARK_OFFSET = 141;
constexpr std::size_t INDEX_COLUMN_CHARS = 4;
constexpr std::uint64_t BLANK_WORD = 0x2020202020202020ULL;
constexpr std::size_t WORD_BYTES = sizeof BLANK_WORD;

// The length of text without its trailing blanks, keeping at least one character. Blanks are
// checked a word at a time, since most names are far shorter than their column.
std::size_t TrimmedLength(const char* text, std::size_t length) {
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
std::size_t TrimmedColumnLength(const char* column) {
    if constexpr (std::endian::native != std::endian::little) {
        return TrimmedLength(column, NAME_MAX_CHARS);
    }
    std::size_t end = NAME_MAX_CHARS;
    for (; end >= WORD_BYTES; end -= WORD_BYTES) {
        if (std::uint64_t marks = LoadWord(column + end - WORD_BYTES) ^ BLANK_WORD; marks != 0) {
            return end - static_cast<std::size_t>(std::countl_zero(marks)) / 8;
        }
    }
    return TrimmedLength(column, end);
}

void TakeName(const char* line, std::size_t offset, char (&name)[NAME_FIELD_BYTES], NameKey& key) {
    const char* column = line + offset;
    std::size_t length = TrimmedColumnLength(column);
    std::memcpy(name, column, NAME_MAX_CHARS);
    name[length] = '\0';
    key = KeyOfColumn(column, length);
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
    if (length > 0) {
        std::size_t kept = TrimmedLength(name, length);
        std::memset(name + kept, 0, length - kept);
    }
}

void ParseRecord(const char* line, RecipeRow& row, RowKeys& keys) {
    TakeName(line, USE_ITEM_OFFSET, row.useItem, keys.useItem);
    TakeName(line, ON_ITEM_OFFSET, row.onItem, keys.onItem);
    TakeName(line, TO_PRODUCE_OFFSET, row.toProduce, keys.toProduce);
    row.sellable = line[SELLABLE_OFFSET] == 'T' ? 1 : 0;
    row.useIndex = 0;
    row.onIndex = 0;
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
