// SPDX-License-Identifier: MIT
#pragma once

// The words for what went wrong when the recipe data wrote a file.

#include <string>

#include "recipe/recipe_save.h"

// The message for a save that failed: that the file could not be opened or written, and for a file
// that may be damaged, the whole path of the file that keeps its old content.
std::string SaveFailureText(const SaveResult& result);
