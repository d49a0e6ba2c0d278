// SPDX-License-Identifier: MIT
#pragma once

// The columns of a record that the editor reads only in part or not at all: the sellable mark, in
// which it looks for "T" alone, the end mark, and the two link numbers, which it computes anew.
// Findings where the file holds something else than the editor makes of the record.

#include <array>
#include <cstdint>

#include "check/finding_stream.h"
#include "recipe/recipe_record.h"

// Where a loaded record came from, and its link columns as the file holds them.
struct RecordSource {
    std::int64_t line;
    std::size_t column;  // of the record's first character: 1, or further on in a long line
    std::array<char, INDEX_COLUMN_CHARS> useLink;
    std::array<char, INDEX_COLUMN_CHARS> onLink;
};

RecordSource SourceOfRecord(const char* record, std::int64_t line, std::size_t column);

// Findings on the sellable and end marks of the record that source describes.
void ReportMarks(const char* record, const RecordSource& source, FindingStream& findings);

// Findings on the link columns of source, against the links the editor computed for its row.
void ReportLinks(const RecordSource& source, const RecipeRow& row, FindingStream& findings);
