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

// Replaces the table with the file's records and re-indexes it. False, with the table, rowCount and
// every row left as they were and errno saying why, when the file cannot be opened or a read fails
// before its end. Beyond MAX_RECIPES records only the first ones are kept, and the user is told so;
// reading stops there, so no line after it is counted in skipped.
bool LoadRecipeFile(const char* path, SkippedLines* skipped = nullptr);
