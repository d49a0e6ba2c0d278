// SPDX-License-Identifier: MIT
#pragma once

// The recipe table, the document state beside it (the current file's path and title, and whether
// the table has changes not yet saved), and the lookup that links each row to the rows that
// produce its inputs. Knows nothing of windows, and reads and writes no file.

#include <cstdint>
#include <span>

#include "recipe/recipe_limits.h"

// One recipe: use useItem on onItem to produce toProduce. Names are NUL-terminated within their first
// NAME_MAX_CHARS + 1 bytes; the indices are row numbers (position + 1), 0 for none.
struct RecipeRow {
    char useItem[NAME_FIELD_BYTES];
    std::int32_t useIndex;
    char onItem[NAME_FIELD_BYTES];
    std::int32_t onIndex;
    char toProduce[NAME_FIELD_BYTES];
    std::uint8_t sellable;
};

extern RecipeRow recipeTable[MAX_RECIPES];
extern std::int32_t rowCount;

extern char filePath[PATH_BUFFER_BYTES];
extern char fileTitle[PATH_BUFFER_BYTES];
extern std::uint8_t isDirty;

// The number of the first row whose toProduce equals name byte for byte, or 0. A straight scan of
// the table as it stands, so it is always current.
std::int32_t FindProducer(const char* name);

// Sets every row's useIndex and onIndex to the producer of its useItem and onItem. Gives exactly
// the answers of FindProducer, through a map of the products built once per call.
void ReindexRecipes();

// The same re-index over rows other than the table's, such as those of a file being checked.
void ReindexRows(std::span<RecipeRow> rows);
