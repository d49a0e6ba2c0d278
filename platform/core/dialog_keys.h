// SPDX-License-Identifier: MIT
#pragma once

// The keyboard handling of a dialog's loop, and the focus and default button it moves.

#include "platform/win32.h"

namespace platform::core {

// The keyboard rules of a dialog: Tab and Shift+Tab move through the tab stops in template order,
// Enter presses the default button, Esc sends IDCANCEL. True when the message was one of them and
// has been handled; the loop then does not dispatch it.
bool HandleDialogKey(HWND dialog, const MSG& message);

// Gives the focus to a control of a dialog; an edit box gets its whole text selected.
void FocusDialogControl(HWND control);

// The focus moved to the window: when it sits in a dialog, a push button with the focus becomes
// the default button, and with the focus on any other control the template's default comes back.
void MarkDefaultButton(HWND focus);

}  // namespace platform::core
