// SPDX-License-Identifier: MIT
#pragma once

// The heading row that a list view makes for itself and hands out with LVM_GETHEADER.

#include "platform/win32.h"

namespace platform::core::listview {

void RegisterHeaderClass();

// Made while the list handles WM_CREATE; hidden, as the driver draws the heading with the list.
HWND CreateHeader(HWND list);

}  // namespace platform::core::listview
