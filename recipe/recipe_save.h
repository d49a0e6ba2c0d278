// SPDX-License-Identifier: MIT
#pragma once

// Writing the table to the current file.

#include <functional>
#include <string>

#include "recipe/recipe_table.h"

// The row shown at a list position, as a pointer to its slot of recipeTable, or nullptr when that
// position cannot be read.
using DisplayOrder = std::function<const RecipeRow*(int listPosition)>;

enum class SaveOutcome {
    Saved,
    NoFileName,   // filePath is empty; nothing was tried
    OpenFailed,   // the file is not a regular file, is read-only, or cannot be created
    WriteFailed,  // writing failed; the file is as it was
    Damaged,      // writing over the file failed and so did putting it back; keptAt holds the old content
};

struct SaveResult {
    SaveOutcome outcome = SaveOutcome::NoFileName;
    std::string keptAt;  // on Damaged: the file that keeps the old content
    bool Saved() const { return outcome == SaveOutcome::Saved; }
};

// Re-indexes the table and writes it to filePath in display order, replacing the file only once
// the whole new content is safely on disk. On success clears isDirty and marks the undo history
// saved; on failure leaves both as they were.
SaveResult SaveRecipeFile(const DisplayOrder& displayOrder);
