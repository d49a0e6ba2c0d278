// SPDX-License-Identifier: MIT
#pragma once

// The program's entry: the process-wide handles and text buffers that the other parts of the
// editor read, the start-up steps that make the main window, and the one way to run a dialog.

#include "platform/win32.h"

constexpr int TEXT_BUFFER_BYTES = 512;

extern HINSTANCE appInstance;  // every resource load and dialog uses it
extern HWND mainWindow;        // set when its creation returns; null before
extern char captionText[TEXT_BUFFER_BYTES];
extern char windowClassName[TEXT_BUFFER_BYTES];

void RegisterMainWindowClass(HINSTANCE instance);

// TRUE when the window exists and was shown.
BOOL CreateMainWindow(HINSTANCE instance, int showCommand);

// Runs one of the editor's modal dialogs, owned by the main window, to its end.
void RunDialog(int dialogId, DLGPROC procedure);
