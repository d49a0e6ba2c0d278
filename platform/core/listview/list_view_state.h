// SPDX-License-Identifier: MIT
#pragma once

// The private record of one list view: its items, columns, selection, label editor and style,
// and the bookkeeping that keeps every remembered position on its item when items move.
// Only the list view's own files include this.
//
// Not done yet: any view but report view; item images, indents,
// groups and overlay states; hot-item tracking (the driver highlights the item under the mouse).

#include <string>
#include <vector>

#include "platform/core/window.h"

namespace platform::core::listview {

struct Cell {
    bool callback = false;  // the text is asked of the parent with LVN_GETDISPINFOA each time
    std::string text;       // the stored text, when it is not a callback
};

struct Item {
    LPARAM data = 0;          // the item data the program gave
    std::vector<Cell> cells;  // by sub-item number; cells[0] is the label
    bool selected = false;    // LVIS_SELECTED; with LVS_SINGLESEL on one item at most
};

struct Column {
    std::string heading;
    int width = 0;  // pixels
    int format = LVCFMT_LEFT;
    int subItem = 0;        // the sub-item whose texts the column shows
    int headingFormat = 0;  // the heading's HDF_ flags as the program set them: the sort arrow
};

class ListViewState : public ControlState {
public:
    // items and columns
    std::vector<Item> items;      // in display order
    std::vector<Column> columns;  // in display order
    // selection: positions in items, -1 for none; each item holds its own selected state
    int focused = -1;
    int mark = -1;    // the selection mark
    int anchor = -1;  // where Shift extends a range from: the last item clicked or moved to alone
    // type-ahead
    std::string typed;      // the characters typed without a pause of more than a second
    DWORD lastTypedAt = 0;  // GetTickCount when the last of them was typed
    // label editing
    int editItem = -1;      // the item whose label is being edited; -1 while no editor is open
    std::string editStart;  // the label's text when the editor opened
    // style
    DWORD extendedStyle = 0;
    HWND header = nullptr;  // the heading row's window, which holds no state of its own
    // Counts the changes to the item order. Code that has notified the parent compares it to see
    // whether the positions it holds still name the same items.
    unsigned generation = 0;

    bool HasItem(int item) const { return item >= 0 && item < ItemCount(); }
    int ItemCount() const { return static_cast<int>(items.size()); }
    bool HasSubItem(int subItem) const;               // sub-item 0, or one that a column shows
    UINT StateOf(int item) const;                     // LVIS_SELECTED and LVIS_FOCUSED
    std::vector<int> SelectedItems() const;           // in display order
    int FirstSelected() const;                        // -1 when none is
    const Cell* CellOf(int item, int subItem) const;  // null when it was never set

    // Keep the remembered positions on their items. Each counts as a change of the item order.
    void Inserted(int position);
    void Deleted(int position);
    void Cleared();
    void Reordered(const std::vector<int>& newPositionOf);  // indexed by old position

private:
    template <typename Update>
    void ForEachPosition(Update update);
};

}  // namespace platform::core::listview
