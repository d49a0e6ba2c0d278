// SPDX-License-Identifier: MIT

// The budgeted depth-first walk behind Show Recipe. Nothing is remembered between visits: a row
// reached along two paths is visited, and its chain emitted, once per path.

#include "recipe/recipe_chain.h"

#include <cstdio>

#include "recipe/recipe_table.h"

std::int32_t chainBudget;

namespace {

bool NamesRowInUse(std::int32_t rowNumber) {
    return rowNumber >= 1 && rowNumber <= rowCount;
}

void VisitRow(std::int32_t position, const StepLineSink& emitLine) {
    if (chainBudget <= 0) {
        return;
    }
    --chainBudget;
    const RecipeRow& row = recipeTable[position];
    if (NamesRowInUse(row.useIndex)) {
        VisitRow(row.useIndex - 1, emitLine);
    }
    if (NamesRowInUse(row.onIndex)) {
        VisitRow(row.onIndex - 1, emitLine);
    }
    char line[STEP_LINE_BYTES];
    std::snprintf(line, sizeof line, "Use %s on %s to produce %s", row.useItem, row.onItem, row.toProduce);
    emitLine(line);
}

}  // namespace

void ExpandRecipeChain(std::int32_t rowIndex, const StepLineSink& emitLine) {
    if (rowIndex >= 0 && rowIndex < rowCount) {
        VisitRow(rowIndex, emitLine);
    }
}
