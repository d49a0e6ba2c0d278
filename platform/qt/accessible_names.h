// SPDX-License-Identifier: MIT
#pragma once

// Names for screen readers on controls that carry no text of their own: an edit box is named by
// the label beside it, anything else unnamed by its window's caption.

#include "platform/qt/native_windows.h"

namespace platform::qt {

// Called when a top-level window is shown, once all of its controls exist.
void NameUnlabelledControls(HWND topLevel, const NativeWindows& nativeWindows);

}  // namespace platform::qt
