// SPDX-License-Identifier: MIT
#pragma once

// Findings about the loaded table as a whole, once its rows are linked: names that more than one
// row produces, and recipe chains that run into a cycle.

#include <span>
#include <vector>

#include "check/finding_stream.h"
#include "check/record_columns.h"

// sources[p] tells where rows[p] came from.
void ReportDuplicateProducts(std::span<const RecipeRow> rows, const std::vector<RecordSource>& sources,
                             FindingStream& findings);
void ReportCycles(std::span<const RecipeRow> rows, const std::vector<RecordSource>& sources,
                  FindingStream& findings);
