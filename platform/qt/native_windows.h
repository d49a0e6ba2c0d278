// SPDX-License-Identifier: MIT
#pragma once

// The native windows the driver keeps, found by the core window each one shows. The key router and
// the accessible names need no more of the driver than this, so they know it only as this.

#include "platform/win32.h"

namespace platform::qt {

class NativeWindow;

class NativeWindows {
public:
    // The native window of a core window, or null when it has none (yet).
    virtual NativeWindow* Find(HWND window) const = 0;

protected:
    ~NativeWindows() = default;
};

}  // namespace platform::qt
