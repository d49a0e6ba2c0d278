// SPDX-License-Identifier: MIT
#pragma once

// Names for screen readers on controls that carry no text of their own: an edit box is named by
// the label beside it, anything else unnamed by its window's caption.

#include "platform/driver.h"

namespace platform::qt {

class QtDriver;

// Called when a top-level window is shown, once all of its controls exist.
void NameUnlabelledControls(HWND topLevel, const QtDriver& driver);

}  // namespace platform::qt
