// SPDX-License-Identifier: MIT
#pragma once

// A child window of a class the driver has no widget for: an empty area at its place, so the
// windows inside it still have somewhere to be shown.

#include "platform/qt/native_window.h"

namespace platform::qt {

class PlainWindow : public NativeWindow {
public:
    PlainWindow(HWND handle, QWidget* parent) : NativeWindow(handle) { Adopt(new QWidget(parent)); }
};

}  // namespace platform::qt
