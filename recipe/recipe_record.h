// Quillax. Licensed under the project's licence.
#pragma once

// One recipe as a fixed-width record line: three name columns of 44 characters, two index columns
// of 4, the sellable mark "T" or "F", and the end mark "*".

#include <cstddef>

#include "recipe/producer_index.h"
#include "recipe/recipe_table.h"

// A written record: the line and its CR LF.
constexpr std::size_t RECORD_FILE_BYTES = RECORD_LINE_CHARS + 2;

// Fills row from a record line, and keys with its names' keys for the producer index; the names
// are trimmed and the indices set to 0, since the file's index columns are never trusted.
void ParseRecord(const char* line, RecipeRow& row, RowKeys& keys);

// Writes row's record with its CR LF to line, which must hold RECORD_FILE_BYTES.
void FormatRecord(const RecipeRow& row, char* line);
