// SPDX-License-Identifier: MIT
#pragma once

// Files dropped on the main window, which takes them from the desktop (WS_EX_ACCEPTFILES).

#include "platform/win32.h"

// Opens the first file dropped as Open opens a file, asking about unsaved changes first; when
// several were dropped, a box then says that one file is opened at a time. Finishes the drop.
void OpenDroppedFiles(HDROP drop);
