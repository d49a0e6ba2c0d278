// SPDX-License-Identifier: MIT
#pragma once

// The About box: everything it shows comes from its template.

#include "platform/win32.h"

INT_PTR CALLBACK AboutDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// Shows the About box, as the Help menu does.
void ShowAboutCommand();
