// SPDX-License-Identifier: MIT

// LoadRecipeFile: the record walk into rows of its own, which become the table only once the whole
// file was read.

#include <fcntl.h>

#include <algorithm>
#include <cerrno>

#include "recipe/files/file_calls.h"
#include "recipe/files/regular_file.h"
#include "recipe/recipe_load.h"
#include "recipe/record_walk.h"
#include "recipe/remembered_file.h"

namespace {

// The rows of the file being read, kept apart from the document's table until the whole file was
// read, so that a failed read leaves the table as it was.
RecipeRow loadedRows[MAX_RECIPES];

}  // namespace

LoadResult LoadRecipeFile(const char* path) {
    struct stat opened;
    int fd = OpenRegularFile(path, O_RDONLY, opened);
    if (fd < 0) {
        return {LoadOutcome::Failed, errno, {}};
    }
    RecordWalkListener nothingMore;
    const WalkOutcome walk = WalkRecords(fd, loadedRows, WhenTableFull::Stop, nothingMore);
    fileCalls.close(fd);
    if (walk.readError != 0) {
        return {LoadOutcome::Failed, walk.readError, {}};
    }
    RememberFileIdentity(path);
    std::copy(loadedRows, loadedRows + walk.rows, recipeTable);
    rowCount = walk.rows;
    ReindexRecipes();
    const LoadOutcome outcome =
        walk.recordsBeyondTable > 0 ? LoadOutcome::FirstRecipesLoaded : LoadOutcome::Loaded;
    return {outcome, 0, {walk.lostLines, walk.utf8Lines}};
}
