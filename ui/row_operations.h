// SPDX-License-Identifier: MIT
#pragma once

// Inserting and deleting one row, and keeping the list in step: it then shows table order.

// Inserts the default row "Use Flour on Water to produce Dough" before the selected row, or at
// the end when nothing is selected, and returns its table position; -1, leaving a full table as it
// is.
int InsertDefaultRow();

// Removes the selected row; does nothing when nothing is selected.
void DeleteSelectedRow();
