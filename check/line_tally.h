// SPDX-License-Identifier: MIT
#pragma once

// What the checker gathers of one physical line while the reader hands out its pieces, and the
// findings it then gives for the line: why it is not a record, or what of it is skipped.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "check/finding_stream.h"
#include "recipe/line_splitter.h"

struct LineTally {
    std::int64_t line = 0;
    std::size_t chars = 0;                   // characters so far, the line end not counted
    std::size_t pieces = 0;                  // pieces handed out, the piece an end cut off included
    std::vector<std::size_t> recordColumns;  // first column of each piece read as a record
    std::size_t firstNulColumn = 0;          // 1-based; 0 when there is none
    std::size_t firstLoneCrColumn = 0;
    bool onlyBlanks = true;              // nothing but blanks and tabs so far
    bool byteOrderMarkExplains = false;  // without the mark at its start the line would be a record
    bool utf8Text = false;               // the line would be a record but for its UTF-8 text
};

// Empties the tally for the line with the given number; the column list keeps its storage.
void StartLine(LineTally& tally, std::int64_t line);

// How a line came to its end.
enum class LineEnd { LineEnd, EndOfFile, EndMark };

// Adds a piece of the line. isRecord: the reader takes it as a record.
void AddPiece(LineTally& tally, const LinePiece& piece, bool isRecord);

// The findings about the line as a whole.
void ReportLine(const LineTally& tally, LineEnd end, FindingStream& findings);
