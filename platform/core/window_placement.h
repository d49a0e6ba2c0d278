// SPDX-License-Identifier: MIT
#pragma once

// A top-level window's maximized state and the rectangle it is restored to. Only the core's own
// files include this.

#include "platform/core/window.h"

namespace platform::core {

// The program maximizes the window (it then fills the work area) or gives it back its normal
// rectangle; nothing happens when it is so already.
void SetMaximized(Window& window, bool maximized);

// The driver says the user did the same; the size and place follow as the driver's own input.
LRESULT MaximizedByUser(Window& window, WPARAM maximized, LPARAM normal);

}  // namespace platform::core
