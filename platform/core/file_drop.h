// SPDX-License-Identifier: MIT
#pragma once

// Files dropped on a window: the WM_DROPFILES the window that takes them gets. Only the core's
// own files include this.

#include "platform/core/window.h"

namespace platform::core {

// The window the driver named, or the first window it sits in that takes dropped files
// (WS_EX_ACCEPTFILES), gets WM_DROPFILES with a drop handle over the paths; a drop no window
// takes is forgotten.
LRESULT DeliverDroppedFiles(Window& window, WPARAM count, LPARAM paths);

}  // namespace platform::core
