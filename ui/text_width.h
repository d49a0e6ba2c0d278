// SPDX-License-Identifier: MIT
#pragma once

// Measuring a text the way the list headings and the recipe steps are measured.

#include "platform/win32.h"

// The width in pixels of the text in a device context of the window, in that context's default
// font (none is selected first). The context is given back before this returns.
int MeasureTextWidth(HWND window, const char* text);
