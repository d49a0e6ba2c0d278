// SPDX-License-Identifier: MIT
#pragma once

// The clipboard's part that the rest of the core uses. Only the core's own files include this.

namespace platform::core {

// Posts WM_CLIPBOARDUPDATE to every window that AddClipboardFormatListener registered.
void TellClipboardListeners();

}  // namespace platform::core
