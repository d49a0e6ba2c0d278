// SPDX-License-Identifier: MIT
#pragma once

// One recipe as a fixed-width record line: three name columns of 44 characters, two index columns
// of 4, the sellable mark "T" or "F", and the end mark "*".

#include <cstddef>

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

// Fills row from the RECORD_LINE_CHARS characters of a record line: the three names trimmed of
// their trailing blanks, sellable only for an upper-case "T". The file's index columns are not
// read; the row's indices are left 0 for the re-index that follows the reading.
void ParseRecord(const char* line, RecipeRow& row);

// Writes row's record with its CR LF to line, which must hold RECORD_FILE_BYTES.
void FormatRecord(const RecipeRow& row, char* line);

// Removes the blanks at the end of name, but never its first character.
void TrimTrailingBlanks(char* name);
