// SPDX-License-Identifier: MIT
#pragma once

// Inserting and deleting one row in the table and in the list, which then shows table order.

// Inserts the default row "Use Flour on Water to produce Dough" before the selected row, or at
// the end when nothing is selected. Expects the table to have room.
void InsertDefaultRow();

// Removes the selected row; does nothing when nothing is selected.
void DeleteSelectedRow();
