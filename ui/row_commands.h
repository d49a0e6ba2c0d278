// SPDX-License-Identifier: MIT
#pragma once

// The commands that work on rows without a dialog: insert, delete, select all, undo, redo and
// re-index.

#include <vector>

#include "ui/selected_row.h"

// The command sequences, as the main window runs them.
void InsertRowCommand();  // refuses, with a message, when the table is full
void DeleteRowCommand();  // every selected row
// Deletes the rows, given in display order, as one step; with none nothing changes, so no step
// joins the history.
void DeleteRowsCommand(const std::vector<SelectedRow>& rows);
void SelectAllCommand();
void UndoCommand();
void RedoCommand();
void ReindexCommand();
