// SPDX-License-Identifier: MIT
#pragma once

// New, Open, Save, Save As and Exit: the document commands that join the recipe file to the file
// dialogs and keep the list in step with the table.

// Starts an untitled, empty table; keeps the changed flag. Undo brings back the rows and the name.
void NewRecipeTable();

// Asks about unsaved changes first, then runs the Open dialog and reads the chosen file. True when
// a file was read and its rows put into the list. A cancelled dialog changes nothing.
bool OpenRecipeFile();

// Reads the named file as Open reads the one chosen in its dialog, without a question: the way a
// file named on the command line, dropped on the window or chosen from the recent files is
// opened. A failure message names the file.
bool OpenRecipeFileNamed(const char* path);

// True when the file was written under the name chosen in the dialog. Choosing another file that
// exists is asked about first; a cancelled dialog changes nothing.
bool SaveRecipeFileAs();

// Save, or Save As while the document has no file name; true when the file was written.
bool SaveDocument();

// The File menu's commands, as the command table runs them.
void OpenCommand();
void SaveCommand();
void SaveAsCommand();
// Closes the window as its close box does, the question about unsaved changes included.
void ExitCommand();
