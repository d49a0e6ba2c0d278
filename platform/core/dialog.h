// SPDX-License-Identifier: MIT
#pragma once

// The dialog manager as the rest of the layer sees it: the dialog class, the running modal
// dialogs, and the keyboard handling of a dialog's loop.

#include "platform/win32.h"

namespace platform::core {

void RegisterDialogClass();

// The innermost modal dialog that is running, or null.
HWND ActiveModalDialog();

// The keyboard rules of a dialog: Tab and Shift+Tab move through the tab stops in template order,
// Enter presses the default button, Esc sends IDCANCEL. True when the message was one of them and
// has been handled; the loop then does not dispatch it.
bool HandleDialogKey(HWND dialog, const MSG& message);

// Gives the focus to a control of a dialog; an edit box gets its whole text selected.
void FocusDialogControl(HWND control);

// The push button the template made the default one; 0 when it made none.
int TemplateDefaultButton(HWND dialog);

// The focus moved to the window: when it sits in a dialog, a push button with the focus becomes
// the default button, and with the focus on any other control the template's default comes back.
void MarkDefaultButton(HWND focus);

}  // namespace platform::core
