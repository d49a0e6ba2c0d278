// SPDX-License-Identifier: MIT

// Text measurement in a borrowed device context.

#include "ui/text_width.h"

#include <cstring>

int MeasureTextWidth(HWND window, const char* text) {
    HDC context = GetDC(window);
    SIZE size{};
    GetTextExtentPoint32A(context, text, static_cast<int>(std::strlen(text)), &size);
    ReleaseDC(window, context);
    return size.cx;
}
