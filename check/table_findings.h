// SPDX-License-Identifier: MIT
#pragma once

// Findings about the loaded table as a whole, as recipeTable holds it after linking: names that
// more than one row produces, and recipe chains that run into a cycle.

#include <vector>

#include "check/finding_stream.h"
#include "check/record_columns.h"

// sources[p] tells where the row at position p came from.
void ReportDuplicateProducts(const std::vector<RecordSource>& sources, FindingStream& findings);
void ReportCycles(const std::vector<RecordSource>& sources, FindingStream& findings);
