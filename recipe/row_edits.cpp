// SPDX-License-Identifier: MIT

// The row edits: block moves within the fixed table, then the re-index and the changed mark.

#include "recipe/row_edits.h"

#include <algorithm>
#include <vector>

namespace {

bool IsTablePosition(int position) {
    return position >= 0 && position < rowCount;
}

void TableChanged() {
    ReindexRecipes();
    isDirty = 1;
}

}  // namespace

bool InsertRecipeRow(int position, const RecipeRow& row) {
    return InsertRecipeRows(position, &row, 1) == 1;
}

int InsertRecipeRows(int position, const RecipeRow* rows, int count) {
    if (position < 0 || position > rowCount || count <= 0) {
        return 0;
    }
    const int inserted = std::min(count, MAX_RECIPES - rowCount);
    if (inserted == 0) {
        return 0;
    }
    // Copied first: the rows may lie in the part of the table that moves to make room.
    const std::vector<RecipeRow> copies(rows, rows + inserted);
    std::copy_backward(recipeTable + position, recipeTable + rowCount, recipeTable + rowCount + inserted);
    std::copy(copies.begin(), copies.end(), recipeTable + position);
    rowCount += inserted;
    TableChanged();
    return inserted;
}

void DeleteRecipeRow(int position) {
    DeleteRecipeRows(std::span<const int>(&position, 1));
}

void DeleteRecipeRows(std::span<const int> positions) {
    std::vector<bool> doomed(static_cast<std::size_t>(rowCount), false);
    bool anyDoomed = false;
    for (const int position : positions) {
        if (IsTablePosition(position)) {
            doomed[static_cast<std::size_t>(position)] = true;
            anyDoomed = true;
        }
    }
    if (!anyDoomed) {
        return;
    }
    int kept = 0;
    for (int position = 0; position < rowCount; ++position) {
        if (!doomed[static_cast<std::size_t>(position)]) {
            recipeTable[kept] = recipeTable[position];
            ++kept;
        }
    }
    rowCount = kept;
    TableChanged();
}

void ClearRecipeTable() {
    rowCount = 0;
}
