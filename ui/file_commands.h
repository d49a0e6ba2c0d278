// SPDX-License-Identifier: MIT
#pragma once

// New, Open and Save As: the document commands that join the recipe file to the file dialogs and
// keep the list in step with the table. Save is the recipe writer's own, given the list's order.

// Empties the table (Undo can bring it back); keeps the file name and the changed flag.
void NewRecipeTable();

// Asks about unsaved changes first, then runs the Open dialog and reads the chosen file. True when
// a file was read and its rows put into the list.
bool OpenRecipeFile();

// Reads the named file as Open reads the one chosen in its dialog, without a question: the way a
// file named on the command line is opened.
bool OpenRecipeFileNamed(const char* path);

// True when the file was written under the name chosen in the dialog.
bool SaveRecipeFileAs();
