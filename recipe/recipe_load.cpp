// SPDX-License-Identifier: MIT

// LoadRecipeFile: every piece of exactly one record line and its line end becomes a row; all other
// pieces are skipped, and the lines they come from counted.

#include <fcntl.h>

#include <algorithm>
#include <cerrno>

#include "recipe/file_calls.h"
#include "recipe/file_identity.h"
#include "recipe/hooks.h"
#include "recipe/line_splitter.h"
#include "recipe/recipe_load.h"
#include "recipe/recipe_record.h"
#include "recipe/regular_file.h"

namespace {

// The rows of the file being read, kept apart from the document's table until the whole file was
// read, so that a failed read leaves the table as it was.
RecipeRow loadedRows[MAX_RECIPES];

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

// The characters that go after the record's 142 are its line end alone, so a save loses none.
bool SavedWhole(const LinePiece& record) {
    return record.length == RECORD_LINE_CHARS + 1;
}

}  // namespace

bool LoadRecipeFile(const char* path, std::int64_t* skippedLines) {
    struct stat opened;
    int fd = OpenRegularFile(path, O_RDONLY, opened);
    if (fd < 0) {
        return false;
    }
    LineSplitter splitter(fd);
    std::int32_t rows = 0;
    bool tooManyRecords = false;
    LostLines lostLines;
    LinePiece piece;
    SplitStatus status;
    while ((status = splitter.Next(piece)) == SplitStatus::Piece) {
        if (!IsRecordPiece(piece)) {
            lostLines.Add(piece.line);
            continue;
        }
        if (rows == MAX_RECIPES) {
            tooManyRecords = true;
            break;
        }
        if (!SavedWhole(piece)) {
            lostLines.Add(piece.line);
        }
        ParseRecord(piece.text, loadedRows[rows]);
        ++rows;
    }
    if (status == SplitStatus::End) {
        if (splitter.Tail().length > 0) {
            lostLines.Add(splitter.Tail().line);
        }
        if (splitter.EndedAtEndMark()) {
            lostLines.Add(splitter.EndMarkLine(), splitter.CountLinesAfterEndMark());
        }
    }
    const int readError = errno;
    fileCalls.close(fd);
    if (status == SplitStatus::ReadError) {
        errno = readError;
        return false;
    }
    RememberFileIdentity(path);
    std::copy(loadedRows, loadedRows + rows, recipeTable);
    rowCount = rows;
    ReindexRecipes();
    if (skippedLines != nullptr) {
        *skippedLines = lostLines.Count();
    }
    if (tooManyRecords) {
        ReportToUser("Recipe file holds more than 1024 recipes; only the first 1024 were loaded");
    }
    return true;
}
