// SPDX-License-Identifier: MIT
#pragma once

// Reading a recipe file into the table.

#include <cstdint>

#include "recipe/recipe_table.h"

// The lines of a file read that a save will not write back, as the record walk counts them, and
// how many of them are records written as UTF-8 text.
struct SkippedLines {
    std::int64_t lines = 0;
    std::int64_t utf8Lines = 0;
};

enum class LoadOutcome {
    Loaded,
    FirstRecipesLoaded,  // the file holds more than MAX_RECIPES records; the first ones were loaded
    Failed,              // the file cannot be opened or a read failed before its end
};

struct LoadResult {
    LoadOutcome outcome = LoadOutcome::Failed;
    int error = 0;         // on Failed: the errno value that says why
    SkippedLines skipped;  // of a file that was read
    bool Loaded() const { return outcome != LoadOutcome::Failed; }
};

// Replaces the table with the file's records and re-indexes it. On a failure the table, rowCount
// and every row are left as they were. Beyond MAX_RECIPES records only the first ones are kept;
// reading stops there, so no line after it is counted in skipped.
LoadResult LoadRecipeFile(const char* path);
