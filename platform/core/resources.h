// SPDX-License-Identifier: MIT
#pragma once

// The program's resources behind the Load* functions, and the queries the rest of the layer
// needs: the images of an icon group and a window class's icons (which platform::view passes on
// to a driver), a dialog template, the arrow cursor.

#include <span>

#include "platform/resource.h"
#include "platform/win32.h"

namespace platform::core {

// The instance handle bound to programResources that the layer hands to WinMain.
HINSTANCE ProgramInstance();

const res::Menu* FindMenuResource(WORD id);
const res::DialogTemplate* FindDialogTemplate(LPCSTR name);
const res::AcceleratorTable* AcceleratorTableOf(HACCEL table);

// The images of the icon group a handle from LoadIconA names, in group order; empty for a handle
// that names none.
std::span<const res::IconImage> IconImages(HICON icon);

// The icons a window class was registered with; null where it has none or no such class exists.
struct ClassIcons {
    HICON icon = nullptr;
    HICON smallIcon = nullptr;
};
ClassIcons WindowClassIcons(const char* className);

// The standard arrow, the one cursor the layer knows.
HCURSOR ArrowCursor();

}  // namespace platform::core
