// SPDX-License-Identifier: MIT
#pragma once

// The core's table of window records: creating and retiring records, walking the hierarchy, and
// calling a window's procedure. Only the core's own files include this.

#include "platform/core/window.h"

namespace platform::core {

// A new record with a fresh handle, entered in the table.
Window& NewWindowRecord();

// Takes a destroyed record out of the table. It stays in memory until no window procedure runs,
// because a procedure may still be working on the window that it has just destroyed.
void RetireWindowRecord(Window& window);
void FreeRetiredWindows();

Window* TopLevelOf(Window* window);
bool IsSameOrDescendant(const Window* ancestor, const Window* window);

// Calls the window's procedure; the procedure-depth count lets the core know when none runs.
LRESULT CallWindowProcedure(Window& window, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace platform::core
