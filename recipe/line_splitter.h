// SPDX-License-Identifier: MIT
#pragma once

// Splits a file into the pieces a text-mode line read of READ_BUFFER_BYTES gives, on every system
// the same: CR LF is one LF and a lone CR an ordinary character; a piece runs up to and including
// the next LF but never beyond PIECE_MAX_CHARS characters; a byte 0x1A ends the file.

#include <sys/types.h>

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "recipe/recipe_limits.h"

inline constexpr std::size_t PIECE_MAX_CHARS = READ_BUFFER_BYTES - 1;

struct LinePiece {
    // The piece's characters as a text-mode read gives them (CR LF as LF); valid until the next Next().
    const char* text;
    // Its characters, the closing LF included when it has one.
    std::size_t length;
    // Up to its first NUL, or length: what decides whether it is a record.
    std::size_t measuredLength;
    // The 1-based physical line the piece starts on (a CR LF is one line end, a lone CR none).
    std::int64_t line;
    // True when the piece ends with the line's LF; false when cut at PIECE_MAX_CHARS characters.
    bool endsLine;
};

enum class SplitStatus { Piece, End, ReadError };

class LineSplitter {
public:
    explicit LineSplitter(int fd);
    // Splits text held in memory, such as the clipboard's, as it would split a file of its bytes.
    explicit LineSplitter(std::string_view text);
    LineSplitter(const LineSplitter&) = delete;
    LineSplitter& operator=(const LineSplitter&) = delete;

    // Piece, or End at the end of the file or at a 0x1A, or ReadError when a read fails; End and
    // ReadError again on every later call.
    SplitStatus Next(LinePiece& piece);

    // After End: the characters the end cut off after the last piece (never taken as a record),
    // length 0 when the file ended right after a line end; and whether, and on which line, a 0x1A
    // ended the file.
    const LinePiece& Tail() const { return tail; }
    bool EndedAtEndMark() const { return endMarkLine != 0; }
    std::int64_t EndMarkLine() const { return endMarkLine; }

    // After End at a 0x1A: reads the rest of the file, only to count the physical lines that hold
    // anything after the mark, the rest of the mark's own line being the first of them; none of
    // their characters is taken. 0 when nothing follows the mark, or no 0x1A ended the file. A
    // read error ends the count where it happens.
    std::int64_t CountLinesAfterEndMark();

private:
    // Reads raw bytes into the block; what read(2) returns, a read that was interrupted repeated.
    ssize_t ReadBlock();
    // Reads the next block of raw bytes, cut at a 0x1A; false when no character is left to read.
    bool Refill();
    // Takes the LF after a CR just taken, reading on when the CR ended the block; false, taking
    // nothing, when the next byte is no LF.
    bool TakeLineFeedAfterCr();
    // Copies the characters at next to the piece up to the first LF or CR or until the piece is
    // full; true when it stopped at an LF or CR, which it leaves at next.
    bool TakePlainCharacters(std::size_t& length);
    // The usual piece, a whole line in the block with no CR but that of its CR LF, handed out where
    // it lies instead of being assembled; false, taking nothing, for any other.
    bool TakeWholeLine(LinePiece& piece);

    int fd = -1;
    bool inMemory = false;
    std::string_view memory;  // in memory: what is left of the text to read
    std::vector<char> block;  // raw bytes as read; those from next to end are not taken yet
    std::size_t next = 0;
    std::size_t end = 0;
    std::size_t blockBytes = 0;  // as read; more than end when a 0x1A cut the block short
    bool lastBlock = false;      // no block follows: the file ended, or a 0x1A cut this one short
    bool cutAtEndMark = false;   // a 0x1A cut the last block
    bool failed = false;         // a read failed
    bool finished = false;       // End or ReadError was returned
    std::int64_t line = 1;       // the line the next character belongs to
    std::int64_t endMarkLine = 0;
    std::int64_t linesAfterEndMark = -1;  // not counted yet
    char text[READ_BUFFER_BYTES];         // the piece being assembled
    LinePiece tail = {text, 0, 0, 1, false};
};

// Whether the reader takes the piece as a record: its measured length is the record's characters
// and one more, normally its line end.
bool IsRecordPiece(const LinePiece& piece);
