// SPDX-License-Identifier: MIT

// Gathering a line's pieces, and the findings about the line.

#include "check/line_tally.h"

#include <cstring>
#include <string>

#include "check/message_text.h"

namespace {

constexpr const char* RECORD_LENGTH = "a record has 142 before its line end";
constexpr const char* UTF8_HINT =
    "the line looks like UTF-8 text; recipe files hold one byte per character (Windows-1252)";
static_assert(RECORD_LINE_CHARS == 142, "the message names the record's length");

std::int64_t Signed(std::size_t number) {
    return static_cast<std::int64_t>(number);
}

// Both ends are included: a record that starts in column 256 gives 256-397.
void AppendColumnRange(std::string& message, std::size_t first) {
    AppendNumber(message, Signed(first));
    message += '-';
    AppendNumber(message, Signed(first + RECORD_LINE_CHARS - 1));
}

// "line has N bytes, more than the 255 read at a time"
void AppendLongLine(std::string& message, const LineTally& tally) {
    message += "line has ";
    AppendCount(message, Signed(tally.chars), "byte");
    message += ", more than the ";
    AppendNumber(message, Signed(PIECE_MAX_CHARS));
    message += " read at a time";
}

// The column ranges are joined as in a sentence, so three of them read "A, B and C".
void ReportRecordsInLongLine(const LineTally& tally, FindingStream& findings) {
    std::string& message = findings.Begin(tally.line, FindingKind::LongLine);
    AppendLongLine(message, tally);
    message += ": columns ";
    for (std::size_t index = 0; index < tally.recordColumns.size(); ++index) {
        if (index > 0) {
            message += index + 1 == tally.recordColumns.size() ? " and " : ", ";
        }
        AppendColumnRange(message, tally.recordColumns[index]);
    }
    message += tally.recordColumns.size() == 1 ? " hold a record" : " hold records";
    message += " and the rest of the line is skipped";
    findings.Emit();
}

// Needs at least one record column. A line that is neither too long nor holds a NUL was read in
// full and gets no finding. Length is tested first, so a long line with a NUL is reported only as
// long.
void ReportLineWithRecord(const LineTally& tally, FindingStream& findings) {
    if (tally.chars > PIECE_MAX_CHARS) {
        ReportRecordsInLongLine(tally, findings);
    } else if (tally.firstNulColumn != 0) {
        std::string& message = findings.Begin(tally.line, FindingKind::Nul);
        message += "NUL byte in column ";
        AppendNumber(message, Signed(tally.firstNulColumn));
        message += ": the record in columns ";
        AppendColumnRange(message, tally.recordColumns.front());
        message += " is read and the rest of the line is lost";
        findings.Emit();
    }
}

// Called only for a line without a record.
void ReportMissingLineEnd(const LineTally& tally, LineEnd end, FindingStream& findings) {
    std::string& message = findings.Begin(tally.line, FindingKind::NoLineEnd);
    message += end == LineEnd::EndMark ? "line has no line end before the 0x1A byte that ends the file"
                                       : "last line has no line end";
    message += ", so its ";
    AppendCount(message, Signed(tally.chars), "byte");
    message += tally.chars == 1 ? " is not read" : " are not read";
    // In a file whose lines end in CR alone, everything runs together into one unended line;
    // naming the first CR shows why.
    if (tally.firstLoneCrColumn != 0) {
        message += "; the CR in column ";
        AppendNumber(message, Signed(tally.firstLoneCrColumn));
        message += " is not followed by LF and ends no line";
    }
    findings.Emit();
}

// The first case that fits gives the line's only finding, so the order decides which cause is
// named. Blanks come first, so 300 spaces are a blank line and not a long one. A lone CR comes
// before the length, because it may be what joined several lines into a long one.
void ReportLineWithoutRecord(const LineTally& tally, FindingStream& findings) {
    if (tally.onlyBlanks) {
        findings.Begin(tally.line, FindingKind::Blank) +=
            tally.chars == 0 ? "blank line" : "line holds only blanks";
    } else if (tally.firstLoneCrColumn != 0) {
        std::string& message = findings.Begin(tally.line, FindingKind::LoneCr);
        message += "CR in column ";
        AppendNumber(message, Signed(tally.firstLoneCrColumn));
        message += " is not followed by LF and ends no line, which leaves the line ";
        AppendCount(message, Signed(tally.chars), "byte");
        message += " long; ";
        message += RECORD_LENGTH;
    } else if (tally.chars > PIECE_MAX_CHARS) {
        std::string& message = findings.Begin(tally.line, FindingKind::LongLine);
        AppendLongLine(message, tally);
        message += ", and no piece of it is a record: it is skipped";
    } else if (tally.firstNulColumn != 0) {
        std::string& message = findings.Begin(tally.line, FindingKind::Nul);
        message += "NUL byte in column ";
        AppendNumber(message, Signed(tally.firstNulColumn));
        message += ": the line is read only up to it and is not a record";
    } else {
        // What is left is a line that fits in one read and has no lone CR or NUL, for example one
        // of 140 bytes.
        std::string& message = findings.Begin(tally.line, FindingKind::Length);
        message += "line has ";
        AppendCount(message, Signed(tally.chars), "byte");
        message += "; ";
        message += RECORD_LENGTH;
    }
    // Added to whichever finding was begun above, and so before Emit hands it on.
    if (tally.utf8Text) {
        findings.Message() += "; ";
        findings.Message() += UTF8_HINT;
    }
    findings.Emit();
}

}  // namespace

void StartLine(LineTally& tally, std::int64_t line) {
    tally.line = line;
    tally.chars = 0;
    tally.pieces = 0;
    tally.recordColumns.clear();
    tally.firstNulColumn = 0;
    tally.firstLoneCrColumn = 0;
    tally.onlyBlanks = true;
    // AddPiece leaves this flag and utf8Text alone; they stay false unless the caller sets them
    // before ReportLine.
    tally.byteOrderMarkExplains = false;
    tally.utf8Text = false;
}

// Pieces must come in the order of the line, since each one's first column follows from the
// characters counted before it.
void AddPiece(LineTally& tally, const LinePiece& piece, bool isRecord) {
    // Taken before chars grows: after a first piece of 255 characters, the next starts in column
    // 256.
    const std::size_t column = tally.chars + 1;
    // The length of a piece that ends the line includes the LF, which is not counted as a
    // character.
    const std::size_t characters = piece.endsLine ? piece.length - 1 : piece.length;
    tally.chars += characters;
    ++tally.pieces;
    // A measured length short of the real one means that a NUL stopped the measuring. In a piece
    // from column 256 with a measured length of 10, the NUL is in column 266. Only the first one
    // in the line is kept.
    if (tally.firstNulColumn == 0 && piece.measuredLength < piece.length) {
        tally.firstNulColumn = column + piece.measuredLength;
    }
    if (isRecord) {
        tally.recordColumns.push_back(column);
        // Blanks and CRs matter only to the findings on lines without a record.
        tally.onlyBlanks = false;
        return;
    }
    // CR LF reaches the piece as LF, so every CR left in it is one that no LF follows.
    if (tally.firstLoneCrColumn == 0) {
        // Searches by length and not as a C string, so a CR behind a NUL is found too.
        if (const void* cr = std::memchr(piece.text, '\r', characters); cr != nullptr) {
            tally.firstLoneCrColumn =
                column + static_cast<std::size_t>(static_cast<const char*>(cr) - piece.text);
        }
    }
    // Once false, the flag stays false for the rest of the line. A line without characters never
    // enters the loop and stays blank, as an empty line should.
    for (std::size_t index = 0; tally.onlyBlanks && index < characters; ++index) {
        tally.onlyBlanks = piece.text[index] == ' ' || piece.text[index] == '\t';
    }
}

// Gives at most one finding. A record in the line takes precedence over a missing line end, and a
// missing line end over the reasons why a line is no record. When the byte order mark alone
// explains the line, no finding is made here.
void ReportLine(const LineTally& tally, LineEnd end, FindingStream& findings) {
    if (!tally.recordColumns.empty()) {
        ReportLineWithRecord(tally, findings);
    } else if (end != LineEnd::LineEnd) {
        ReportMissingLineEnd(tally, end, findings);
    } else if (!tally.byteOrderMarkExplains) {
        ReportLineWithoutRecord(tally, findings);
    }
}
