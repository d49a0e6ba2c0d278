// SPDX-License-Identifier: MIT
#pragma once

// The commands that change the table without a dialog, and the two row operations they run.

// The command sequences, as the main window runs them.
void InsertRowCommand();  // refuses, with a message, when the table is full
void DeleteRowCommand();
void UndoCommand();
void ReindexCommand();

// Inserts the default row "Use Flour on Water to produce Dough" before the selected row, or at
// the end when nothing is selected. Expects the table to have room.
void InsertDefaultRow();

// Removes the selected row; does nothing when nothing is selected.
void DeleteSelectedRow();

// Points list item i at table row i again, for every row: the list then shows table order.
void RepointListItems();
