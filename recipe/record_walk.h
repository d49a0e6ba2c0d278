// SPDX-License-Identifier: MIT
#pragma once

// The one reading of a recipe file, shared by the editor's Open and by the checker: the pieces the
// line splitter gives, each record among them read into the next row, and a count of the lines a
// save would not write back. A listener hears of every piece, what became of it and why, so that
// whatever it says about a file is what the editor makes of that file.

#include <cstdint>
#include <span>
#include <string_view>

#include "recipe/line_splitter.h"
#include "recipe/recipe_table.h"

// Why a piece was not read into a row.
enum class SkipReason {
    NotARecord,  // its length up to its first NUL is not a record's and a line end
    Utf8Text,    // as NotARecord, and it ends a line that is a record written as UTF-8
    TableFull,   // a record, but every row is taken
    NoLineEnd,   // what the end of the file cut off after the last line end
    EndMark,     // what stands on its line before the 0x1A that ends the file
};

class RecordWalkListener {
public:
    virtual ~RecordWalkListener() = default;
    // The record at piece was read into the row with this number, counted from 1.
    virtual void RecordRead(const LinePiece& /*piece*/, std::int32_t /*row*/) {}
    virtual void PieceSkipped(const LinePiece& /*piece*/, SkipReason /*why*/) {}
    // A 0x1A ended the file on line; linesAfter lines hold anything after it, the rest of the
    // mark's own line being the first of them. None of their characters is read.
    virtual void EndMarkMet(std::int64_t /*line*/, std::int64_t /*linesAfter*/) {}
};

// What the walk does at a record the table has no room for: the editor stops reading there; the
// checker reads on, to tell of the rest of the file.
enum class WhenTableFull { Stop, ReadOn };

struct WalkOutcome {
    int readError = 0;  // the errno of a read that failed before the end of the file, else 0
    std::int32_t rows = 0;
    std::int64_t recordsBeyondTable = 0;
    // Lines of which a save does not write everything back: lines that hold no record, the rest
    // of a long line around its record, a last line without a line end (so also what stands
    // before a 0x1A on its line), every line that holds anything after a 0x1A, and the lines of
    // records beyond the table. A walk that stops at a full table counts nothing from there on.
    std::int64_t lostLines = 0;
    std::int64_t utf8Lines = 0;  // of the lost lines, those skipped for their UTF-8 text
};

// Reads the file open at fd from where it stands, filling rows from the first. The rows' indices
// are left 0 for the re-index that follows a reading.
WalkOutcome WalkRecords(int fd, std::span<RecipeRow, MAX_RECIPES> rows, WhenTableFull whenFull,
                        RecordWalkListener& listener);

// The same reading of text held in memory, as if it were a file of its bytes.
WalkOutcome WalkRecords(std::string_view text, std::span<RecipeRow, MAX_RECIPES> rows, WhenTableFull whenFull,
                        RecordWalkListener& listener);
