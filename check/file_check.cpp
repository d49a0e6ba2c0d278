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
        : path_(path), report_(report), findings_(summary_, report.TakesFindings()), rows_(MAX_RECIPES) {
        sources_.reserve(MAX_RECIPES);
    }

    CheckResult Run(int fd) {
        const WalkOutcome walk =
            WalkRecords(fd, std::span<RecipeRow, MAX_RECIPES>(rows_), WhenTableFull::ReadOn, *this);
        if (walk.readError != 0) {
            return Fail(std::string("read failed: ") + std::strerror(walk.readError));
        }
        FinishFile(walk);
        if (!failure_.empty()) {
            return Fail(failure_);
        }
        report_.EndFile(summary_);
        return {"", summary_.FindingCount()};
    }

    void RecordRead(const LinePiece& piece, std::int32_t row) override {
        TakeRecord(piece, true);
        tableFull_ = row == MAX_RECIPES;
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
        if (tally_.pieces > 0) {
            column = tally_.chars + 1;
            FinishLine(LineEnd::EndMark);
        }
        if (linesAfter == 0) {
            return;
        }
        std::string& message = findings_.Begin(line, FindingKind::AfterEndMark);
        message += "0x1A byte in column ";
        AppendNumber(message, static_cast<std::int64_t>(column));
        message += " ends the file: nothing after it is read (";
        AppendCount(message, linesAfter, "line");
        message += ")";
        findings_.Emit();
    }

private:
    // A record, which the table had room for when loaded.
    void TakeRecord(const LinePiece& piece, bool loaded) {
        ++recordsSeen_;
        // The usual line needs no tally: nothing of it is lost unless the table is full.
        const bool wholeLine =
            tally_.pieces == 0 && !firstPiece_ && piece.endsLine && piece.length == RECORD_LINE_CHARS + 1;
        if (!wholeLine) {
            StartPiece(piece, true, false);
        }
        const std::size_t column = wholeLine ? 1 : tally_.chars + 1;
        if (loaded) {
            const RecordSource& source =
                sources_.emplace_back(SourceOfRecord(piece.text, piece.line, column));
            ReportMarks(piece.text, source, findings_);
        } else {
            if (overLimit_.firstRecord == 0) {
                overLimit_.firstRecord = recordsSeen_;
                overLimit_.firstLine = piece.line;
            }
            overLimit_.lastLine = piece.line;
        }
        if (!wholeLine) {
            AddPiece(tally_, piece, true);
            if (piece.endsLine) {
                FinishLine(LineEnd::LineEnd);
            }
        }
    }

    // A piece that is no record; cutOff: the end of the file cut it off.
    void TakeOther(const LinePiece& piece, bool utf8Text, bool cutOff = false) {
        StartPiece(piece, false, cutOff);
        AddPiece(tally_, piece, false);
        tally_.utf8Text = tally_.utf8Text || utf8Text;
        if (piece.endsLine) {
            FinishLine(LineEnd::LineEnd);
        }
    }

    void StartPiece(const LinePiece& piece, bool isRecord, bool cutOff) {
        if (tally_.pieces == 0) {
            StartLine(tally_, piece.line);
        }
        if (firstPiece_) {
            CheckByteOrderMark(piece, isRecord, cutOff);
        }
    }

    // isRecord: the piece is read as a record. cutOff: the end of the file cut the piece off, so it
    // is no record with the mark or without it.
    void CheckByteOrderMark(const LinePiece& piece, bool isRecord, bool cutOff) {
        firstPiece_ = false;
        if (piece.length < BYTE_ORDER_MARK_BYTES ||
            std::memcmp(piece.text, BYTE_ORDER_MARK, BYTE_ORDER_MARK_BYTES) != 0) {
            return;
        }
        std::string& message = findings_.Begin(piece.line, FindingKind::ByteOrderMark);
        message += "byte-order mark at the start of the file";
        if (isRecord) {
            message += " is read as part of the first record";
        } else if (!cutOff && piece.measuredLength == RECORD_LINE_CHARS + 1 + BYTE_ORDER_MARK_BYTES) {
            message += " makes the first line 3 bytes too long, so its record is skipped";
            tally_.byteOrderMarkExplains = true;
        } else {
            message += " is read as ordinary characters";
        }
        findings_.Emit();
    }

    void FinishLine(LineEnd end) {
        ReportLine(tally_, end, findings_);
        tally_.pieces = 0;
        ReleaseWhenTableFull();
    }

    // Once every row is taken, no later record changes a link: the rows are linked, the report
    // begins the file, and the findings go to it from the end of the line on.
    void ReleaseWhenTableFull() {
        if (tableFull_ && tally_.pieces == 0 && !released_) {
            LinkAndRelease();
        }
    }

    void LinkAndRelease() {
        released_ = true;
        const std::span<RecipeRow> rows(rows_.data(), sources_.size());
        ReindexRows(rows);
        for (std::size_t position = 0; position < rows.size(); ++position) {
            ReportLinks(sources_[position], rows[position], findings_);
            summary_.records.push_back({static_cast<std::int32_t>(position) + 1, sources_[position].line});
        }
        if (!findings_.SpoolFailure().empty()) {
            failure_ = findings_.SpoolFailure();
            return;
        }
        report_.BeginFile(path_, summary_.records);
        failure_ = findings_.Release(report_);
    }

    void FinishFile(const WalkOutcome& walk) {
        if (tally_.pieces > 0) {
            FinishLine(LineEnd::EndOfFile);
        }
        if (!released_) {
            LinkAndRelease();
        }
        const std::span<RecipeRow> rows(rows_.data(), static_cast<std::size_t>(walk.rows));
        ReportOverLimit();
        ReportDuplicateProducts(rows, sources_, findings_);
        ReportCycles(rows, sources_, findings_);
        findings_.ReleaseWholeFile();
        rows_.resize(rows.size());
        summary_.rows = std::move(rows_);
        summary_.linesSkipped = walk.lostLines;
    }

    // Tells the report that the file could not be read to its end, after what it was told of it.
    CheckResult Fail(const std::string& reason) {
        report_.FileFailed(path_, reason);
        return {reason, summary_.FindingCount()};
    }

    // One finding for all the records the table has no room for: each of them is skipped, and the
    // lines between them, if any, have findings of their own.
    void ReportOverLimit() {
        if (overLimit_.firstRecord == 0) {
            return;
        }
        std::string& message = findings_.Begin(overLimit_.firstLine, FindingKind::OverLimit);
        if (overLimit_.firstRecord == recordsSeen_) {
            message += "record ";
            AppendNumber(message, overLimit_.firstRecord);
            message += " is beyond the 1024 the editor holds and is skipped";
        } else {
            message += "records ";
            AppendNumber(message, overLimit_.firstRecord);
            message += " to ";
            AppendNumber(message, recordsSeen_);
            if (overLimit_.firstLine != overLimit_.lastLine) {
                message += ", on lines ";
                AppendNumber(message, overLimit_.firstLine);
                message += " to ";
                AppendNumber(message, overLimit_.lastLine);
                message += ",";
            }
            message += " are beyond the 1024 the editor holds and are skipped";
        }
        findings_.Emit();
    }

    struct OverLimit {
        std::int64_t firstRecord = 0;  // 0: the table had room for every record
        std::int64_t firstLine = 0;
        std::int64_t lastLine = 0;
    };

    const std::string& path_;
    Report& report_;
    FileSummary summary_;
    FindingStream findings_;
    std::vector<RecipeRow> rows_;        // the checker's own, never the editor's table
    std::vector<RecordSource> sources_;  // where each loaded row came from, in row order
    LineTally tally_;
    std::int64_t recordsSeen_ = 0;  // records of the file, loaded or not
    OverLimit overLimit_;
    bool firstPiece_ = true;
    bool tableFull_ = false;
    bool released_ = false;  // the rows are linked and the findings go to the report
    std::string failure_;    // what went wrong with the findings, or empty
};

}  // namespace

CheckResult CheckRecipeFile(int fd, const std::string& path, Report& report) {
    return RecipeFileCheck(path, report).Run(fd);
}
