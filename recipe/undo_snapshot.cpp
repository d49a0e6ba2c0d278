// SPDX-License-Identifier: MIT

// The snapshot storage and the two operations on it.

#include "recipe/undo_snapshot.h"

#include <cstring>

#include "recipe/hooks.h"
#include "recipe/recipe_table.h"

std::uint8_t undoAvailable;

namespace {

struct UndoSnapshot {
    RecipeRow undoRows[MAX_RECIPES];
    std::int32_t undoRowCount;
    std::uint8_t undoIsDirty;
};

UndoSnapshot undoSnapshot;

}  // namespace

void TakeUndoSnapshot() {
    std::memcpy(undoSnapshot.undoRows, recipeTable, sizeof recipeTable);
    undoSnapshot.undoRowCount = rowCount;
    undoSnapshot.undoIsDirty = isDirty;
    undoAvailable = 1;
}

void RestoreUndoSnapshot() {
    if (undoAvailable == 0) {
        return;
    }
    std::memcpy(recipeTable, undoSnapshot.undoRows, sizeof recipeTable);
    rowCount = undoSnapshot.undoRowCount;
    isDirty = undoSnapshot.undoIsDirty;
    RebuildRecipeList();
    undoAvailable = 0;
}
