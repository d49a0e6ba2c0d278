// SPDX-License-Identifier: MIT
#pragma once

// The keyboard focus and the active top-level window, as the rest of the core moves them.

#include "platform/core/window.h"

namespace platform::core {

// Makes a top-level window the active one; the focus moves to it unless it already holds the
// focus in one of its children.
void Activate(HWND window);

// Called before a window is destroyed: a focus inside it is lost, an activation passes to its owner.
void ForgetFocusWithin(Window& window);
void ForgetActivation(Window& window);

}  // namespace platform::core
