// SPDX-License-Identifier: MIT

// Gathering a line's pieces, and the findings about the line.

#include "check/line_tally.h"

#include <cstring>
#include <string>

namespace {

std::string Count(std::size_t count, const char* what) {
    return std::to_string(count) + " " + what + (count == 1 ? "" : "s");
}

std::string ColumnRange(std::size_t first) {
    return std::to_string(first) + "-" + std::to_string(first + RECORD_LINE_CHARS - 1);
}

void ReportRecordsInLongLine(const LineTally& tally, FindingStream& findings) {
    std::string& message = findings.Begin(tally.line, FindingKind::LongLine);
    message += "line has " + Count(tally.chars, "character") + ", more than the " +
               std::to_string(PIECE_MAX_CHARS) + " read at a time: columns ";
    for (std::size_t index = 0; index < tally.recordColumns.size(); ++index) {
        if (index > 0) {
            message += index + 1 == tally.recordColumns.size() ? " and " : ", ";
        }
        message += ColumnRange(tally.recordColumns[index]);
    }
    message += tally.recordColumns.size() == 1 ? " hold a record" : " hold records";
    message += " and the rest of the line is skipped";
    findings.Emit();
}

void ReportLineWithRecord(const LineTally& tally, FindingStream& findings) {
    if (tally.chars > PIECE_MAX_CHARS) {
        ReportRecordsInLongLine(tally, findings);
    } else if (tally.firstNulColumn != 0) {
        std::string& message = findings.Begin(tally.line, FindingKind::Nul);
        message += "NUL byte in column " + std::to_string(tally.firstNulColumn) + ": the record in columns " +
                   ColumnRange(tally.recordColumns.front()) + " is read and the rest of the line is lost";
        findings.Emit();
    }
}

void ReportMissingLineEnd(const LineTally& tally, LineEnd end, FindingStream& findings) {
    std::string& message = findings.Begin(tally.line, FindingKind::NoLineEnd);
    message += end == LineEnd::EndMark ? "line has no line end before the 0x1A byte that ends the file"
                                       : "last line has no line end";
    message +=
        ", so its " + Count(tally.chars, "character") + (tally.chars == 1 ? " is" : " are") + " not read";
    if (tally.firstLoneCrColumn != 0) {
        message += "; the CR in column " + std::to_string(tally.firstLoneCrColumn) +
                   " is not followed by LF and ends no line";
    }
    findings.Emit();
}

void ReportLineWithoutRecord(const LineTally& tally, FindingStream& findings) {
    const std::string length =
        "a record has " + std::to_string(RECORD_LINE_CHARS) + " characters before its line end";
    if (tally.onlyBlanks) {
        findings.Begin(tally.line, FindingKind::Blank) +=
            tally.chars == 0 ? "blank line" : "line holds only blanks";
    } else if (tally.firstLoneCrColumn != 0) {
        findings.Begin(tally.line, FindingKind::LoneCr) +=
            "CR in column " + std::to_string(tally.firstLoneCrColumn) +
            " is not followed by LF and ends no line, which leaves the line " +
            Count(tally.chars, "character") + " long; " + length;
    } else if (tally.chars > PIECE_MAX_CHARS) {
        findings.Begin(tally.line, FindingKind::LongLine) +=
            "line has " + Count(tally.chars, "character") + ", more than the " +
            std::to_string(PIECE_MAX_CHARS) +
            " read at a time, and no piece of it is a record: it is skipped";
    } else if (tally.firstNulColumn != 0) {
        findings.Begin(tally.line, FindingKind::Nul) +=
            "NUL byte in column " + std::to_string(tally.firstNulColumn) +
            ": the line is read only up to it and is not a record";
    } else {
        findings.Begin(tally.line, FindingKind::Length) +=
            "line has " + Count(tally.chars, "character") + "; " + length;
    }
    findings.Emit();
}

}  // namespace

void StartLine(LineTally& tally, std::int64_t line) {
    std::vector<std::size_t> recordColumns = std::move(tally.recordColumns);
    recordColumns.clear();
    tally = LineTally{};
    tally.line = line;
    tally.recordColumns = std::move(recordColumns);
}

void AddPiece(LineTally& tally, const LinePiece& piece, bool isRecord, bool loaded) {
    const std::size_t column = tally.chars + 1;
    const std::size_t characters = piece.endsLine ? piece.length - 1 : piece.length;
    if (isRecord) {
        tally.recordColumns.push_back(column);
        tally.loadedRecords += loaded ? 1 : 0;
    }
    if (tally.firstNulColumn == 0 && piece.measuredLength < piece.length) {
        tally.firstNulColumn = column + piece.measuredLength;
    }
    // CR LF reaches the piece as LF, so every CR left in it is one that no LF follows.
    if (tally.firstLoneCrColumn == 0) {
        if (const void* cr = std::memchr(piece.text, '\r', characters); cr != nullptr) {
            tally.firstLoneCrColumn =
                column + static_cast<std::size_t>(static_cast<const char*>(cr) - piece.text);
        }
    }
    for (std::size_t index = 0; tally.onlyBlanks && index < characters; ++index) {
        tally.onlyBlanks = piece.text[index] == ' ' || piece.text[index] == '\t';
    }
    tally.chars += characters;
    ++tally.pieces;
}

bool IsSkipped(const LineTally& tally, LineEnd end) {
    const bool wholeLineIsOneRecord = tally.pieces == 1 && tally.firstNulColumn == 0;
    return !(end == LineEnd::LineEnd && wholeLineIsOneRecord && tally.loadedRecords == 1);
}

void ReportLine(const LineTally& tally, LineEnd end, FindingStream& findings) {
    if (!tally.recordColumns.empty()) {
        ReportLineWithRecord(tally, findings);
    } else if (end != LineEnd::LineEnd) {
        ReportMissingLineEnd(tally, end, findings);
    } else if (!tally.byteOrderMarkExplains) {
        ReportLineWithoutRecord(tally, findings);
    }
}
