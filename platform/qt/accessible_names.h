// SPDX-License-Identifier: MIT
#pragma once

// Names for screen readers on controls that carry no text of their own. As in a dialog template,
// where a label's mnemonic moves the focus to the control after it, a label that comes just
// before such a control among its window's children labels it: it names the control, and the
// two are related both ways. Anything else unnamed is named by its window's caption.

#include "platform/qt/native_windows.h"

namespace platform::qt {

// Called when a top-level window is shown, once all of its controls exist.
void NameUnlabelledControls(HWND topLevel, const NativeWindows& nativeWindows);

}  // namespace platform::qt
