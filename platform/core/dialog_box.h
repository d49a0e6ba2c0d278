// SPDX-License-Identifier: MIT
#pragma once

// The dialog manager as the rest of the layer sees it: the dialog class and the running modal
// dialogs.

#include "platform/win32.h"

namespace platform::core {

void RegisterDialogClass();

// The innermost modal dialog that is running, or null.
HWND ActiveModalDialog();

// The push button the template made the default one; 0 when it made none.
int TemplateDefaultButton(HWND dialog);

}  // namespace platform::core
