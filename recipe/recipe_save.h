// SPDX-License-Identifier: MIT
#pragma once

// Writing the table to the current file.

#include <functional>

#include "recipe/recipe_table.h"

// The row shown at a list position, as a pointer to its slot of recipeTable, or nullptr when that
// position cannot be read.
using DisplayOrder = std::function<const RecipeRow*(int listPosition)>;

// Re-indexes the table and writes it to filePath in display order, replacing the file only once
// the whole new content is safely on disk. On success clears isDirty and marks the undo history
// saved; on failure tells the user, leaves both as they were and returns false. False at once
// when filePath is empty.
bool SaveRecipeFile(const DisplayOrder& displayOrder);
