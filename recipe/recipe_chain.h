// SPDX-License-Identifier: MIT
#pragma once

// The chain of recipe steps that makes a row's product, walked over the table's links within a
// fixed budget of visits, so that links forming cycles still end.

#include <cstdint>
#include <functional>

// Visits the running expansion may still make. The caller sets it to CHAIN_VISIT_BUDGET before
// each expansion; every visit spends one and none gives it back.
extern std::int32_t chainBudget;

// Receives one NUL-terminated step line; the line is valid only during the call.
using StepLineSink = std::function<void(const char* line)>;

// Emits the steps that make the used item, then those that make the on-item, then the row's own
// step "Use A on B to produce C". A row index or link that names no row in use is not followed.
void ExpandRecipeChain(std::int32_t rowIndex, const StepLineSink& emitLine);
