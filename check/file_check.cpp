// SPDX-License-Identifier: MIT

// The one pass over a file: every piece the reader hands out is tallied into its line and, when it
// is a record, loaded as the editor loads it. The findings about records beyond the table, about
// links and about the table as a whole follow once the whole file is read.

#include "check/file_check.h"

#include <cstring>
#include <string>
#include <vector>

#include "check/finding_stream.h"
#include "check/line_tally.h"
#include "check/message_text.h"
#include "check/record_columns.h"
#include "check/table_findings.h"
#include "recipe/line_splitter.h"
#include "recipe/recipe_record.h"
#include "recipe/recipe_table.h"

static_assert(MAX_RECIPES == 1024, "the messages name the table's capacity");

namespace {

constexpr char BYTE_ORDER_MARK[] = "\xEF\xBB\xBF";
constexpr std::size_t BYTE_ORDER_MARK_BYTES = sizeof BYTE_ORDER_MARK - 1;

class RecipeFileCheck {
public:
    RecipeFileCheck(int fd, Report& report, FileSummary& summary)
        : splitter_(fd), findings_(report, summary), summary_(summary) {
        sources_.reserve(MAX_RECIPES);
        rowCount = 0;
    }

    bool Run() {
        LinePiece piece;
        SplitStatus status;
        while ((status = splitter_.Next(piece)) == SplitStatus::Piece) {
            TakePiece(piece);
        }
        if (status == SplitStatus::ReadError) {
            return false;
        }
        FinishFile();
        return true;
    }

private:
    void TakePiece(const LinePiece& piece) {
        if (tally_.pieces == 0 && !firstPiece_ && IsWholeRecordLine(piece)) {
            // The usual line needs no tally: nothing of it is lost unless the table is full.
            if (!TakeRecord(piece, 1)) {
                ++summary_.linesSkipped;
            }
            return;
        }
        if (tally_.pieces == 0) {
            StartLine(tally_, piece.line);
        }
        const bool isRecord = IsRecordPiece(piece);
        if (firstPiece_) {
            CheckByteOrderMark(piece, isRecord, false);
        }
        const bool loaded = isRecord && TakeRecord(piece, tally_.chars + 1);
        AddPiece(tally_, piece, isRecord, loaded);
        if (piece.endsLine) {
            FinishLine(LineEnd::LineEnd);
        }
    }

    static bool IsWholeRecordLine(const LinePiece& piece) {
        return piece.endsLine && IsRecordPiece(piece) && piece.length == RECORD_LINE_CHARS + 1;
    }

    // Loads the record, which starts in the given column of its line, as the editor does, or counts
    // it over the limit; true when it was loaded.
    bool TakeRecord(const LinePiece& piece, std::size_t column) {
        ++recordsSeen_;
        if (rowCount == MAX_RECIPES) {
            if (overLimit_.firstRecord == 0) {
                overLimit_.firstRecord = recordsSeen_;
                overLimit_.firstLine = piece.line;
            }
            overLimit_.lastLine = piece.line;
            return false;
        }
        const RecordSource& source = sources_.emplace_back(SourceOfRecord(piece.text, piece.line, column));
        ParseRecord(piece.text, recipeTable[rowCount]);
        ++rowCount;
        ReportMarks(piece.text, source, findings_);
        return true;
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
            message += " makes the first line 3 characters too long, so its record is skipped";
            tally_.byteOrderMarkExplains = true;
        } else {
            message += " is read as ordinary characters";
        }
        findings_.Emit();
    }

    void FinishLine(LineEnd end) {
        ReportLine(tally_, end, findings_);
        if (IsSkipped(tally_, end)) {
            ++summary_.linesSkipped;
        }
        tally_.pieces = 0;
    }

    void FinishFile() {
        const bool endMark = splitter_.EndedAtEndMark();
        const LinePiece& tail = splitter_.Tail();
        if (tail.length > 0) {
            // What the end cut off is never a record, but it belongs to its line all the same.
            if (tally_.pieces == 0) {
                StartLine(tally_, tail.line);
            }
            if (firstPiece_) {
                CheckByteOrderMark(tail, false, true);
            }
            AddPiece(tally_, tail, false, false);
        }
        std::size_t endMarkColumn = 1;
        const bool endMarkLineCounted = tally_.pieces > 0;
        if (tally_.pieces > 0) {
            endMarkColumn = tally_.chars + 1;
            FinishLine(endMark ? LineEnd::EndMark : LineEnd::EndOfFile);
        }
        if (endMark) {
            ReportAfterEndMark(endMarkColumn, endMarkLineCounted);
        }
        ReportOverLimit();
        ReindexRecipes();
        for (std::int32_t position = 0; position < rowCount; ++position) {
            ReportLinks(sources_[position], recipeTable[position], findings_);
        }
        ReportDuplicateProducts(sources_, findings_);
        ReportCycles(sources_, findings_);
        for (std::int32_t position = 0; position < rowCount; ++position) {
            summary_.records.push_back({position + 1, sources_[position].line});
        }
    }

    // A 0x1A with nothing after it, as some editors end a file, loses nothing. The rest of the mark's
    // own line is the first of the lines after it, and has been counted when text stood before it.
    void ReportAfterEndMark(std::size_t column, bool markLineCounted) {
        const std::int64_t lines = splitter_.CountLinesAfterEndMark();
        if (lines == 0) {
            return;
        }
        summary_.linesSkipped += markLineCounted ? lines - 1 : lines;
        std::string& message = findings_.Begin(splitter_.EndMarkLine(), FindingKind::AfterEndMark);
        message += "0x1A byte in column ";
        AppendNumber(message, static_cast<std::int64_t>(column));
        message += " ends the file: nothing after it is read (";
        AppendCount(message, lines, "line");
        message += ")";
        findings_.Emit();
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

    LineSplitter splitter_;
    FindingStream findings_;
    FileSummary& summary_;
    LineTally tally_;
    std::vector<RecordSource> sources_;  // where each loaded row came from, in row order
    std::int64_t recordsSeen_ = 0;       // records of the file, loaded or not
    OverLimit overLimit_;
    bool firstPiece_ = true;
};

}  // namespace

bool CheckRecipeFile(int fd, Report& report, FileSummary& summary) {
    return RecipeFileCheck(fd, report, summary).Run();
}
