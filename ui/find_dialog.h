// SPDX-License-Identifier: MIT
#pragma once

// The Find dialog, and Find Next and Find Previous, which look again for what it last found.

#include "platform/win32.h"

INT_PTR CALLBACK FindDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// Runs the dialog over the main window, as the Edit menu does.
void FindCommand();

// Select and show the next or the previous row that holds the text, counted from the focused row;
// before any Find they open the dialog.
void FindNextCommand();
void FindPreviousCommand();
