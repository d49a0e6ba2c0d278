// SPDX-License-Identifier: MIT
#pragma once

// Inserting a row and deleting rows, and keeping the list in step: it then shows table order.

#include <vector>

#include "ui/selected_row.h"

// Inserts the default row "Use Flour on Water to produce Dough" before the selected row, or at
// the end when nothing is selected, and returns its table position; -1, leaving a full table as it
// is.
int InsertDefaultRow();

// Removes the rows, given in display order. The item that took the place of the first of them,
// or the new last item, is then selected and focused, so that the next Delete goes on from there.
void DeleteRows(const std::vector<SelectedRow>& rows);
