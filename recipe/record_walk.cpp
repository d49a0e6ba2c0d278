// SPDX-License-Identifier: MIT

// The record walk over the line splitter: every piece of exactly one record line and its line end
// becomes a row; all other pieces are skipped, and the lines they come from counted.

#include "recipe/record_walk.h"

#include <cerrno>
#include <string>
#include <string_view>

#include "recipe/recipe_record.h"
#include "recipe/utf8_text.h"

namespace {

// Counts the physical lines of which a save will not write everything back, each line once however
// many of its pieces are lost. Lines are added in the order of the file.
class LostLines {
public:
    // The lines from first on, first itself included.
    void Add(std::int64_t first, std::int64_t lines = 1) {
        if (lines == 0) {
            return;
        }
        count += first == lastLine ? lines - 1 : lines;
        lastLine = first + lines - 1;
    }
    std::int64_t Count() const { return count; }

private:
    std::int64_t count = 0;
    std::int64_t lastLine = 0;
};

// Gathers the characters of a line that holds no record, to tell at its end whether it is a
// record written as UTF-8. A line that is one piece is looked at where it lies.
class Utf8LineWatch {
public:
    Utf8LineWatch() { gathered.reserve(MOST_BYTES); }

    // Takes a piece that is no record; true when it ends a line that looks like a UTF-8 record.
    bool Skipped(const LinePiece& piece) {
        const std::size_t characters = piece.endsLine ? piece.length - 1 : piece.length;
        if (!continuing && piece.endsLine) {
            return LooksLikeUtf8Record({piece.text, characters});
        }
        if (!continuing) {
            gathered.clear();
            candidate = true;
        }
        continuing = !piece.endsLine;
        candidate = candidate && gathered.size() + characters <= MOST_BYTES;
        if (candidate) {
            gathered.append(piece.text, characters);
        }
        return piece.endsLine && candidate && LooksLikeUtf8Record(gathered);
    }

    // Takes a record piece: its line, if it is a long one, is no candidate.
    void Record(const LinePiece& piece) {
        candidate = false;
        continuing = !piece.endsLine;
    }

private:
    // A record's characters at four bytes each, after a byte-order mark.
    static constexpr std::size_t MOST_BYTES = 3 + 4 * RECORD_LINE_CHARS;

    std::string gathered;
    bool continuing = false;  // the last piece did not end its line
    bool candidate = false;   // the line so far may still be a UTF-8 record
};

// The characters that go after the record's 142 are its line end alone, so a save loses none.
bool SavedWhole(const LinePiece& record) {
    return record.length == RECORD_LINE_CHARS + 1;
}

}  // namespace

namespace {

WalkOutcome Walk(LineSplitter& splitter, std::span<RecipeRow, MAX_RECIPES> rows, WhenTableFull whenFull,
                 RecordWalkListener& listener) {
    WalkOutcome outcome;
    LostLines lostLines;
    Utf8LineWatch utf8Lines;
    LinePiece piece;
    SplitStatus status;
    while ((status = splitter.Next(piece)) == SplitStatus::Piece) {
        if (!IsRecordPiece(piece)) {
            const bool utf8 = utf8Lines.Skipped(piece);
            lostLines.Add(piece.line);
            outcome.utf8Lines += utf8 ? 1 : 0;
            listener.PieceSkipped(piece, utf8 ? SkipReason::Utf8Text : SkipReason::NotARecord);
            continue;
        }
        utf8Lines.Record(piece);
        if (outcome.rows == MAX_RECIPES) {
            ++outcome.recordsBeyondTable;
            listener.PieceSkipped(piece, SkipReason::TableFull);
            if (whenFull == WhenTableFull::Stop) {
                outcome.lostLines = lostLines.Count();
                return outcome;
            }
            lostLines.Add(piece.line);
            continue;
        }
        if (!SavedWhole(piece)) {
            lostLines.Add(piece.line);
        }
        ParseRecord(piece.text, rows[static_cast<std::size_t>(outcome.rows)]);
        ++outcome.rows;
        listener.RecordRead(piece, outcome.rows);
    }
    if (status == SplitStatus::ReadError) {
        outcome.readError = errno;
        return outcome;
    }
    const LinePiece& tail = splitter.Tail();
    if (tail.length > 0) {
        lostLines.Add(tail.line);
        listener.PieceSkipped(tail, splitter.EndedAtEndMark() ? SkipReason::EndMark : SkipReason::NoLineEnd);
    }
    if (splitter.EndedAtEndMark()) {
        const std::int64_t linesAfter = splitter.CountLinesAfterEndMark();
        lostLines.Add(splitter.EndMarkLine(), linesAfter);
        listener.EndMarkMet(splitter.EndMarkLine(), linesAfter);
    }
    outcome.lostLines = lostLines.Count();
    return outcome;
}

}  // namespace

WalkOutcome WalkRecords(int fd, std::span<RecipeRow, MAX_RECIPES> rows, WhenTableFull whenFull,
                        RecordWalkListener& listener) {
    LineSplitter splitter(fd);
    return Walk(splitter, rows, whenFull, listener);
}

WalkOutcome WalkRecords(std::string_view text, std::span<RecipeRow, MAX_RECIPES> rows, WhenTableFull whenFull,
                        RecordWalkListener& listener) {
    LineSplitter splitter(text);
    return Walk(splitter, rows, whenFull, listener);
}
