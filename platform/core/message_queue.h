// SPDX-License-Identifier: MIT
#pragma once

// The thread's posted-message queue as the rest of the core uses it. Only the core's own files
// include this.

#include <string>

#include "platform/driver.h"
#include "platform/win32.h"

namespace platform::core {

// Posts a message with the modifier keys a user held when giving the input.
bool PostInput(HWND window, UINT message, WPARAM wParam, LPARAM lParam, unsigned modifiers);

// Posts a message whose lParam points at a copy of the text that the queue keeps until the
// message has been dispatched; a null text posts lParam 0.
bool PostWithText(HWND window, UINT message, WPARAM wParam, const char* text);
// The same for any bytes, such as a record: lParam points at the queue's copy of them.
bool PostWithBytes(HWND window, UINT message, WPARAM wParam, std::string bytes);

// The modifier keys held when the message last taken from the queue was posted.
unsigned CurrentModifiers();

}  // namespace platform::core
