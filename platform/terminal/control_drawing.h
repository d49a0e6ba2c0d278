// SPDX-License-Identifier: MIT
#pragma once

// The controls of a window's client area, drawn from what the core holds: static texts, push
// buttons and check boxes, edit boxes, list boxes and list views. Each leaves in the hit map what
// a click on it does.

#include <unordered_map>

#include "platform/terminal/canvas.h"
#include "platform/terminal/hit_map.h"
#include "platform/terminal/line_editor.h"
#include "platform/win32.h"

namespace platform::terminal {

// A list's place in its items, kept by the driver: the core has none.
struct ListScroll {
    int top = 0;             // the first row shown
    int followedFocus = -2;  // the focused item the last time the rows were placed around it
    int left = 0;            // the first column of a list box's lines shown
};

// The label of a list view while it is edited in place, in the driver's own editor.
struct LabelEdit {
    HWND list = nullptr;
    LineEditor editor;
};

struct DrawContext {
    Canvas& canvas;
    HitMap& hits;
    std::unordered_map<HWND, ListScroll>& scrolls;
    const LabelEdit& labelEdit;
    // Where the client area being drawn ends. A label may run on to it: the terminal's characters
    // are wider, against the dialog's layout, than the font it was laid out for.
    int clientRight = 0;
};

// Draws every visible child of the window, whose client area starts at the cell given.
void DrawChildren(DrawContext& context, HWND parent, int line, int column, Look body);

// The rows of a list view below its heading, or the lines of a list box inside its border.
int VisibleRows(HWND list);

// The text of a label with its "&" marks taken out; "&&" stands for "&".
std::string WithoutMnemonic(const std::string& label);

}  // namespace platform::terminal
