// SPDX-License-Identifier: MIT
#pragma once

// The commands that change the table without a dialog.

// The command sequences, as the main window runs them.
void InsertRowCommand();  // refuses, with a message, when the table is full
void DeleteRowCommand();
void SelectAllCommand();
void UndoCommand();
void RedoCommand();
void ReindexCommand();
