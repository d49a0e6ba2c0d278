// SPDX-License-Identifier: MIT
#pragma once

// The recipe list's notifications to the main window: cell texts, activation, heading clicks and
// selection changes.

#include "platform/win32.h"

LRESULT HandleListNotify(HWND window, UINT message, WPARAM controlId, LPARAM notification);
