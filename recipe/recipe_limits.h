// SPDX-License-Identifier: MIT
#pragma once

// The fixed sizes of the recipe document: table capacity, name fields, buffers and the chain budget.

#include <climits>

constexpr int MAX_RECIPES = 1024;
constexpr int NAME_FIELD_BYTES = 64;
constexpr int NAME_MAX_CHARS = 44;
// Holds any path the system accepts, its terminating NUL included.
constexpr int PATH_BUFFER_BYTES = PATH_MAX;
constexpr int RECORD_LINE_CHARS = 142;
constexpr int READ_BUFFER_BYTES = 256;
constexpr int STEP_LINE_BYTES = 256;
constexpr int CHAIN_VISIT_BUDGET = 32;
