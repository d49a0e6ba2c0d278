// SPDX-License-Identifier: MIT

// The one pass over a file: every piece the record walk meets is tallied into its line, and every
// record it reads is looked at as the editor loads it. The rows are linked once the table is full
// or the file read; the findings about records beyond the table and about the table as a whole
// follow at the end.

#include "check/file_check.h"

#include <cstring>
#include <span>
#include <string>
#include <vector>

#include "check/finding_stream.h"
#include "check/line_tally.h"
#include "check/message_text.h"
#include "check/record_columns.h"
#include "check/table_findings.h"
#include "recipe/record_walk.h"

static_assert(MAX_RECIPES == 1024, "the messages name the table's capacity");

namespace {

constexpr char BYTE_ORDER_MARK[] = "\xEF\xBB\xBF";
constexpr std::size_t BYTE_ORDER_MARK_BYTES = sizeof BYTE_ORDER_MARK - 1;

class RecipeFileCheck : public RecordWalkListener {
public:
    RecipeFileCheck(const std::string& path, Report& report)
        : path(path), report(report), findings(summary, report.TakesFindings()), rows(MAX_RECIPES) {
        sources.reserve(MAX_RECIPES);
    }

    CheckResult Run(int fd) {
        const WalkOutcome walk =
            WalkRecords(fd, std::span<RecipeRow, MAX_RECIPES>(rows), WhenTableFull::ReadOn, *this);
        if (walk.readError != 0) {
            return Fail(std::string("read failed: ") + std::strerror(walk.readError));
        }
        FinishFile(walk);
        if (!failure.empty()) {
            return Fail(failure);
        }
        report.EndFile(summary);
        return {"", summary.FindingCount()};
    }

    void RecordRead(const LinePiece& piece, std::int32_t row) override {
        TakeRecord(piece, true);
        tableFull = row == MAX_RECIPES;
        ReleaseWhenTableFull();
    }

    void PieceSkipped(const LinePiece& piece, SkipReason why) override {
        switch (why) {
            case SkipReason::TableFull:
                TakeRecord(piece, false);
                break;
            case SkipReason::NotARecord:
            case SkipReason::Utf8Text:
                TakeOther(piece, why == SkipReason::Utf8Text);
                break;
            case SkipReason::NoLineEnd:
            case SkipReason::EndMark:
                // What the end cut off is never a record, but it belongs to its line all the same.
                TakeOther(piece, false, true);
                break;
        }
    }

    // A 0x1A with nothing after it, as some editors end a file, loses nothing.
    void EndMarkMet(std::int64_t line, std::int64_t linesAfter) override {
        std::size_t column = 1;
        if (tally.pieces > 0) {
            column = tally.chars + 1;
            FinishLine(LineEnd::EndMark);
        }
        if (linesAfter == 0) {
            return;
        }
        std::string& message = findings.Begin(line, FindingKind::AfterEndMark);
        message += "0x1A byte in column ";
        AppendNumber(message, static_cast<std::int64_t>(column));
        message += " ends the file: nothing after it is read (";
        AppendCount(message, linesAfter, "line");
        message += ")";
        findings.Emit();
    }

private:
    // A record, which the table had room for when loaded.
    void TakeRecord(const LinePiece& piece, bool loaded) {
        ++recordsSeen;
        // The usual line needs no tally: nothing of it is lost unless the table is full.
        const bool wholeLine =
            tally.pieces == 0 && !firstPiece && piece.endsLine && piece.length == RECORD_LINE_CHARS + 1;
        if (!wholeLine) {
            StartPiece(piece, true, false);
        }
        const std::size_t column = wholeLine ? 1 : tally.chars + 1;
        if (loaded) {
            const RecordSource& source = sources.emplace_back(SourceOfRecord(piece.text, piece.line, column));
            ReportMarks(piece.text, source, findings);
        } else {
            if (overLimit.firstRecord == 0) {
                overLimit.firstRecord = recordsSeen;
                overLimit.firstLine = piece.line;
            }
            overLimit.lastLine = piece.line;
        }
        if (!wholeLine) {
            AddPiece(tally, piece, true);
            if (piece.endsLine) {
                FinishLine(LineEnd::LineEnd);
            }
        }
    }

    // A piece that is no record; cutOff: the end of the file cut it off.
    void TakeOther(const LinePiece& piece, bool utf8Text, bool cutOff = false) {
        StartPiece(piece, false, cutOff);
        AddPiece(tally, piece, false);
        tally.utf8Text = tally.utf8Text || utf8Text;
        if (piece.endsLine) {
            FinishLine(LineEnd::LineEnd);
        }
    }

    void StartPiece(const LinePiece& piece, bool isRecord, bool cutOff) {
        if (tally.pieces == 0) {
            StartLine(tally, piece.line);
        }
        if (firstPiece) {
            CheckByteOrderMark(piece, isRecord, cutOff);
        }
    }

    // isRecord: the piece is read as a record. cutOff: the end of the file cut the piece off, so it
    // is no record with the mark or without it.
    void CheckByteOrderMark(const LinePiece& piece, bool isRecord, bool cutOff) {
        firstPiece = false;
        if (piece.length < BYTE_ORDER_MARK_BYTES ||
            std::memcmp(piece.text, BYTE_ORDER_MARK, BYTE_ORDER_MARK_BYTES) != 0) {
            return;
        }
        std::string& message = findings.Begin(piece.line, FindingKind::ByteOrderMark);
        message += "byte-order mark at the start of the file";
        if (isRecord) {
            message += " is read as part of the first record";
        } else if (!cutOff && piece.measuredLength == RECORD_LINE_CHARS + 1 + BYTE_ORDER_MARK_BYTES) {
            message += " makes the first line 3 bytes too long, so its record is skipped";
            tally.byteOrderMarkExplains = true;
        } else {
            message += " is read as ordinary characters";
        }
        findings.Emit();
    }

    void FinishLine(LineEnd end) {
        ReportLine(tally, end, findings);
        tally.pieces = 0;
        ReleaseWhenTableFull();
    }

    // Once every row is taken, no later record changes a link: the rows are linked, the report
    // begins the file, and the findings go to it from the end of the line on.
    void ReleaseWhenTableFull() {
        if (tableFull && tally.pieces == 0 && !released) {
            LinkAndRelease();
        }
    }

    void LinkAndRelease() {
        released = true;
        const std::span<RecipeRow> tableRows(rows.data(), sources.size());
        ReindexRows(tableRows);
        for (std::size_t position = 0; position < tableRows.size(); ++position) {
            ReportLinks(sources[position], tableRows[position], findings);
            summary.records.push_back({static_cast<std::int32_t>(position) + 1, sources[position].line});
        }
        if (!findings.SpoolFailure().empty()) {
            failure = findings.SpoolFailure();
            return;
        }
        report.BeginFile(path, summary.records);
        failure = findings.Release(report);
    }

    void FinishFile(const WalkOutcome& walk) {
        if (tally.pieces > 0) {
            FinishLine(LineEnd::EndOfFile);
        }
        if (!released) {
            LinkAndRelease();
        }
        const std::span<RecipeRow> tableRows(rows.data(), static_cast<std::size_t>(walk.rows));
        ReportOverLimit();
        ReportDuplicateProducts(tableRows, sources, findings);
        ReportCycles(tableRows, sources, findings);
        findings.ReleaseWholeFile();
        rows.resize(tableRows.size());
        summary.rows = std::move(rows);
        summary.linesSkipped = walk.lostLines;
    }

    // Tells the report that the file could not be read to its end, after what it was told of it.
    CheckResult Fail(const std::string& reason) {
        report.FileFailed(path, reason);
        return {reason, summary.FindingCount()};
    }

    // One finding for all the records the table has no room for: each of them is skipped, and the
    // lines between them, if any, have findings of their own.
    void ReportOverLimit() {
        if (overLimit.firstRecord == 0) {
            return;
        }
        std::string& message = findings.Begin(overLimit.firstLine, FindingKind::OverLimit);
        if (overLimit.firstRecord == recordsSeen) {
            message += "record ";
            AppendNumber(message, overLimit.firstRecord);
            message += " is beyond the 1024 the editor holds and is skipped";
        } else {
            message += "records ";
            AppendNumber(message, overLimit.firstRecord);
            message += " to ";
            AppendNumber(message, recordsSeen);
            if (overLimit.firstLine != overLimit.lastLine) {
                message += ", on lines ";
                AppendNumber(message, overLimit.firstLine);
                message += " to ";
                AppendNumber(message, overLimit.lastLine);
                message += ",";
            }
            message += " are beyond the 1024 the editor holds and are skipped";
        }
        findings.Emit();
    }

    struct OverLimit {
        std::int64_t firstRecord = 0;  // 0: the table had room for every record
        std::int64_t firstLine = 0;
        std::int64_t lastLine = 0;
    };

    const std::string& path;
    Report& report;
    FileSummary summary;
    FindingStream findings;
    std::vector<RecipeRow> rows;        // the checker's own, never the editor's table
    std::vector<RecordSource> sources;  // where each loaded row came from, in row order
    LineTally tally;
    std::int64_t recordsSeen = 0;  // records of the file, loaded or not
    OverLimit overLimit;
    bool firstPiece = true;
    bool tableFull = false;
    bool released = false;  // the rows are linked and the findings go to the report
    std::string failure;    // what went wrong with the findings, or empty
};

}  // namespace

CheckResult CheckRecipeFile(int fd, const std::string& path, Report& report) {
    return RecipeFileCheck(path, report).Run(fd);
}
