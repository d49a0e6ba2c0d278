// SPDX-License-Identifier: MIT
#pragma once

// The buttons of a message box, as its type names them.

#include "platform/win32.h"

namespace platform::core {

// Whether the box of this type shows the button (IDOK, IDYES, IDNO, IDCANCEL).
bool MessageBoxHasButton(UINT type, int button);

// What a box answers when it is closed by its close button or Esc: Cancel when it has one, No in a
// Yes/No box, else OK.
int MessageBoxCloseAnswer(UINT type);

// The button MB_DEFBUTTON1 to MB_DEFBUTTON3 make the default, counted among the box's buttons in
// the order OK, Yes, No, Cancel; the first one when the type names a place it does not have.
int MessageBoxDefaultButton(UINT type);

}  // namespace platform::core
