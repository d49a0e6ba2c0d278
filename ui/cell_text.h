// SPDX-License-Identifier: MIT
#pragma once

// The text each cell of the recipe list shows: the row number, the names, the indices (empty for
// none) and "True" or "False".

#include "recipe/recipe_table.h"

// The text of the row's cell in a column, the row standing at table position position; null for
// a column the list does not have. A number is written into one shared buffer, which the next
// call overwrites.
char* RecipeCellText(RecipeRow& row, int position, int column);
