// SPDX-License-Identifier: MIT
#pragma once

// The report list view, WC_LISTVIEWA, as the rest of the layer sees it: its registration, and
// what platform::view reads of a list for a driver. Every reader gives the empty answer for a window
// that is not a list view.
//
// A driver learns of changes through Driver::WindowChanged: ListColumns (columns), ListItems
// (items inserted, deleted or reordered: read everything again, the selection included),
// ListSelection, Repaint (cell texts must be asked for again) and LabelEdit (the editor opened or
// closed). Clicks and the editor's end come back through platform::input.
//
// Not done yet: the hot item (the driver tracks the item under the mouse itself), the scroll
// position and the top item, item rectangles and hit testing.

#include <string>

#include "platform/win32.h"

namespace platform::core::listview {

void RegisterListViewClass();

struct ColumnInfo {
    std::string heading;
    int width = 0;  // pixels
    int format = LVCFMT_LEFT;
    int sortArrow = 0;  // HDF_SORTUP, HDF_SORTDOWN or 0, as the program set it on the heading
};

int ItemCount(HWND list);
int ColumnCount(HWND list);
ColumnInfo ColumnAt(HWND list, int column);

// The text a cell shows, column being the display position of a column. A callback text is asked
// of the parent with LVN_GETDISPINFOA, as painting the cell does.
std::string CellText(HWND list, int item, int column);

bool IsSelected(HWND list, int item);
int SelectionMark(HWND list);
int FocusedItem(HWND list);  // -1 for none
DWORD ExtendedStyle(HWND list);

struct LabelEditInfo {
    bool editing = false;
    int item = -1;
    std::string initialText;
};
LabelEditInfo LabelEdit(HWND list);

}  // namespace platform::core::listview
