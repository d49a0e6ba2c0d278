// SPDX-License-Identifier: MIT
#pragma once

// Checks one recipe file: reads it once with the editor's own reader, reports each finding as it
// is found, and fills the file's summary.

#include "check/finding.h"

// The records the editor would load are left in recipeTable and rowCount, linked as the editor
// links them. False when a read failed before the end of the file; errno then tells why.
bool CheckRecipeFile(int fd, Report& report, FileSummary& summary);
