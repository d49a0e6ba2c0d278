// SPDX-License-Identifier: MIT
#pragma once

// The Edit Row dialog: the selected row's three names and its sellable flag, written back on OK.

#include "platform/win32.h"

INT_PTR CALLBACK EditRowDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// Runs the dialog over the main window, as the Edit menu does.
void EditRowCommand();
