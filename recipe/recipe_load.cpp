// SPDX-License-Identifier: MIT

// LoadRecipeFile: every piece of exactly one record line and its line end becomes a row; all other
// pieces are skipped without a word.

#include <fcntl.h>

#include <algorithm>

#include "recipe/file_calls.h"
#include "recipe/hooks.h"
#include "recipe/line_splitter.h"
#include "recipe/recipe_file.h"
#include "recipe/recipe_record.h"

namespace {

// The rows of the file being read, kept apart from the document's table until the whole file was
// read, so that a failed read leaves the table as it was.
RecipeRow loadedRows[MAX_RECIPES];

}  // namespace

bool LoadRecipeFile(const char* path) {
    int fd = fileCalls.open(path, O_RDONLY | O_CLOEXEC, 0);
    if (fd < 0) {
        return false;
    }
    LineSplitter splitter(fd);
    std::int32_t rows = 0;
    bool tooManyRecords = false;
    LinePiece piece;
    SplitStatus status;
    while ((status = splitter.Next(piece)) == SplitStatus::Piece) {
        if (!IsRecordPiece(piece)) {
            continue;
        }
        if (rows == MAX_RECIPES) {
            tooManyRecords = true;
            break;
        }
        ParseRecord(piece.text, loadedRows[rows]);
        ++rows;
    }
    fileCalls.close(fd);
    if (status == SplitStatus::ReadError) {
        return false;
    }
    std::copy(loadedRows, loadedRows + rows, recipeTable);
    rowCount = rows;
    ReindexRecipes();
    if (tooManyRecords) {
        ReportToUser("Recipe file holds more than 1024 recipes; only the first 1024 were loaded");
    }
    return true;
}
