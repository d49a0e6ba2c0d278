// SPDX-License-Identifier: MIT
#pragma once

// Reading a recipe file into the table.

#include <cstdint>

#include "recipe/recipe_table.h"

// Replaces the table with the file's records and re-indexes it. False, with the table, rowCount and
// every row left as they were and errno saying why, when the file cannot be opened or a read fails
// before its end.
// Beyond MAX_RECIPES records only the first ones are kept, and the user is told so.
//
// When the file was read and skippedLines is given, it is set to the number of physical lines of
// which a save will not write everything back: lines that hold no record, the rest of a long line
// around its record, a last line without a line end (so also what stands before a 0x1A on its
// line), and every line that holds anything after a 0x1A. Reading stops at a record beyond
// MAX_RECIPES, so no line after it is counted.
bool LoadRecipeFile(const char* path, std::int64_t* skippedLines = nullptr);
