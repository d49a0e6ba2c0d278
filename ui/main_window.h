// SPDX-License-Identifier: MIT
#pragma once

// The main window's procedure, which the start-up registers with the window class.

#include "platform/win32.h"

LRESULT CALLBACK MainWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
