// SPDX-License-Identifier: MIT

// The snapshot storage and the two operations on it.

#include "recipe/undo_snapshot.h"

#include <cstring>

#include "recipe/hooks.h"
#include "recipe/recipe_table.h"

// Holds a single saved copy of the table, rowCount, isDirty and the file name. Taking a snapshot
// overwrites the one before, and restoring uses it up, so a second restore in a row changes
// nothing.
std::uint8_t undoAvailable;

namespace {

struct UndoSnapshot {
    RecipeRow undoRows[MAX_RECIPES];
    std::int32_t undoRowCount;
    std::uint8_t undoIsDirty;
    char undoFilePath[PATH_BUFFER_BYTES];  // New drops the name, so Undo must bring it back
    char undoFileTitle[PATH_BUFFER_BYTES];
};

UndoSnapshot undoSnapshot;

}  // namespace

void TakeUndoSnapshot() {
    // The whole storage is copied, rows past rowCount included, so undoRows must be as large as
    // recipeTable.
    std::memcpy(undoSnapshot.undoRows, recipeTable, sizeof recipeTable);
    undoSnapshot.undoRowCount = rowCount;
    undoSnapshot.undoIsDirty = isDirty;
    std::memcpy(undoSnapshot.undoFilePath, filePath, sizeof filePath);
    std::memcpy(undoSnapshot.undoFileTitle, fileTitle, sizeof fileTitle);
    undoAvailable = 1;
}

void RestoreUndoSnapshot() {
    if (undoAvailable == 0) {
        return;
    }
    std::memcpy(recipeTable, undoSnapshot.undoRows, sizeof recipeTable);
    rowCount = undoSnapshot.undoRowCount;
    isDirty = undoSnapshot.undoIsDirty;
    std::memcpy(filePath, undoSnapshot.undoFilePath, sizeof filePath);
    std::memcpy(fileTitle, undoSnapshot.undoFileTitle, sizeof fileTitle);
    // Comes after the rows and rowCount are back, so the list is not rebuilt from the replaced
    // table.
    RebuildRecipeList();
    undoAvailable = 0;
}
