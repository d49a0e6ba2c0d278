// SPDX-License-Identifier: MIT
#pragma once

// Font handles: each distinct font a window uses gets one handle, so WM_GETFONT, WM_SETFONT and
// SelectObject can pass fonts around as the API does.

#include "platform/driver.h"
#include "platform/win32.h"

namespace platform::core {

HFONT FontHandle(const FontSpec& font);
const FontSpec* FontOfHandle(HGDIOBJ handle);  // null for a handle that names no font

}  // namespace platform::core
