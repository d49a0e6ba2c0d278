// SPDX-License-Identifier: MIT
#pragma once

// The frame every dialog, message box and file dialog of the program asks the desktop for.

#include <QWidget>

namespace platform::qt {

// A title bar with a close button, and no minimise or maximise button. Named in full, so that no
// desktop or platform plugin falls back to a frame of its own choosing, or to none.
inline constexpr Qt::WindowFlags DIALOG_FRAME =
    Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;

}  // namespace platform::qt
