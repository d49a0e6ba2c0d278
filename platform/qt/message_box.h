// SPDX-License-Identifier: MIT
#pragma once

// A message box: the caption the core gives ("Error" when the program names none), the text, an
// error icon when asked for, and the buttons its type names, with its default button. Esc and the
// close button answer as the core says a closed box does. It keeps the user's attention until
// answered.

#include <QWidget>

#include "platform/qt/event_pump.h"
#include "platform/win32.h"

namespace platform::qt {

// With an owner, the box is centred over it and keeps only that window waiting; without one it
// keeps the whole program waiting.
int RunMessageBox(EventPump& pump, QWidget* owner, const char* text, const char* caption, UINT type);

}  // namespace platform::qt
