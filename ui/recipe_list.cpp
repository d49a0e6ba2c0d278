// SPDX-License-Identifier: MIT

// Creating the recipe list, its columns and its items.

#include "ui/recipe_list.h"

#include <algorithm>

#include "recipe/recipe_table.h"
#include "resources/resource_ids.h"
#include "ui/list_sort.h"
#include "ui/row_reference.h"
#include "ui/text_width.h"
#include "ui/win_main.h"

// Builds the report list and keeps its items in step with the recipe table. CreateRecipeList must
// run first, since the other functions send their messages to the window it stores in recipeList.
// Each item carries a slot reference in lParam and callback cells, so a changed table calls for
// new references or a repaint rather than new text. FillRecipeList makes the items afresh, while
// ShowTableOrder reuses those it can.
HWND recipeList;

namespace {

constexpr int HEADING_BUFFER_CHARS = 260;
constexpr int NAME_COLUMN_WIDTH = 200;
constexpr int HEADING_PADDING = 15;
// A list view shows no window text; screen readers call the list by it.
constexpr const char* LIST_NAME = "Recipes";

bool IsNameColumn(int column) {
    return column == 1 || column == 3 || column == 5;
}

bool InsertColumn(int column) {
    char heading[HEADING_BUFFER_CHARS] = {};
    // The heading strings need consecutive resource ids, with column 0 at IDS_COLUMN_FIRST.
    LoadStringA(appInstance, IDS_COLUMN_FIRST + column, heading, HEADING_BUFFER_CHARS);
    LVCOLUMNA description{};
    description.mask = LVCF_FMT | LVCF_WIDTH | LVCF_TEXT | LVCF_SUBITEM;
    description.fmt = LVCFMT_LEFT;
    // Columns 1, 3 and 5 are 200 wide whatever their heading; in another column a heading that
    // measures 40 gives 55. The measuring uses recipeList, so the window must exist by now.
    description.cx =
        IsNameColumn(column) ? NAME_COLUMN_WIDTH : MeasureTextWidth(recipeList, heading) + HEADING_PADDING;
    description.pszText = heading;
    description.iSubItem = column;
    return SendMessageA(recipeList, LVM_INSERTCOLUMNA, column, reinterpret_cast<LPARAM>(&description)) != -1;
}

}  // namespace

HWND CreateRecipeList(HWND parent) {
    // Registers the list view's window class, which the window creation below depends on.
    InitCommonControls();
    RECT client{};
    GetClientRect(parent, &client);
    recipeList = CreateWindowExA(
        0, WC_LISTVIEWA, LIST_NAME,
        WS_CHILD | WS_VISIBLE | WS_BORDER | LVS_REPORT | LVS_SHOWSELALWAYS | LVS_EDITLABELS, 0, 0,
        client.right - client.left, client.bottom - client.top, parent,
        reinterpret_cast<HMENU>(static_cast<std::intptr_t>(RECIPE_LIST_ID)), appInstance, nullptr);
    SendMessageA(recipeList, LVM_SETEXTENDEDLISTVIEWSTYLE, 0, LVS_EX_FULLROWSELECT | LVS_EX_TWOCLICKACTIVATE);
    if (recipeList == nullptr) {
        return nullptr;
    }
    for (int column = 0; column < RECIPE_COLUMN_COUNT; ++column) {
        if (!InsertColumn(column)) {
            return nullptr;
        }
    }
    return recipeList;
}

bool InsertRowItem(int listPosition, int rowIndex) {
    LVITEMA item{};
    item.mask = LVIF_TEXT | LVIF_PARAM | LVIF_STATE;
    item.iItem = listPosition;
    item.iSubItem = 0;
    // The callback marker makes the list ask its parent for the text when it needs it, so no copy
    // here can go stale.
    item.pszText = LPSTR_TEXTCALLBACKA;
    item.cchTextMax = NAME_FIELD_BYTES;
    item.lParam = ReferenceToSlot(rowIndex);
    if (SendMessageA(recipeList, LVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&item)) == -1) {
        return false;
    }
    // An insert sets only the item's own cell, so the other six get their callback marker one by
    // one.
    for (int subItem = 1; subItem < RECIPE_COLUMN_COUNT; ++subItem) {
        LVITEMA text{};
        text.iSubItem = subItem;
        text.pszText = LPSTR_TEXTCALLBACKA;
        SendMessageA(recipeList, LVM_SETITEMTEXTA, listPosition, reinterpret_cast<LPARAM>(&text));
    }
    return true;
}

void FillRecipeList() {
    SendMessageA(recipeList, LVM_DELETEALLITEMS, 0, 0);
    ShowSortArrow(recipeList, -1);
    for (int position = 0; position < rowCount; ++position) {
        if (!InsertRowItem(position, position)) {
            return;
        }
    }
}

// The items are kept rather than made again: making 1024 items of seven cells each was most of
// what an Undo took.
void ShowTableOrder() {
    ShowSortArrow(recipeList, -1);
    const int items = static_cast<int>(SendMessageA(recipeList, LVM_GETITEMCOUNT, 0, 0));
    // Counting down keeps the positions still to go valid: with 5 items and 3 rows, items 4 and 3
    // go and 0 to 2 stay.
    for (int position = items - 1; position >= rowCount; --position) {
        SendMessageA(recipeList, LVM_DELETEITEM, static_cast<WPARAM>(position), 0);
    }
    const int kept = std::min(items, rowCount);
    // After a sort an item may refer to a slot other than its position, so each kept one is
    // pointed back. The cells' callback markers stay as they are, and the row commands follow with
    // RedrawRecipeList to paint the new rows.
    for (int position = 0; position < kept; ++position) {
        LVITEMA item{};
        item.mask = LVIF_PARAM;
        item.iItem = position;
        item.lParam = ReferenceToSlot(position);
        SendMessageA(recipeList, LVM_SETITEMA, 0, reinterpret_cast<LPARAM>(&item));
    }
    for (int position = kept; position < rowCount; ++position) {
        if (!InsertRowItem(position, position)) {
            return;
        }
    }
}

namespace {

// Changes just the bits in mask; position -1 applies the change to all items.
void SetItemState(int listPosition, UINT state, UINT mask) {
    LVITEMA change{};
    change.stateMask = mask;
    change.state = state;
    SendMessageA(recipeList, LVM_SETITEMSTATE, static_cast<WPARAM>(listPosition),
                 reinterpret_cast<LPARAM>(&change));
}

}  // namespace

void SelectListItem(int listPosition) {
    const int positions[] = {listPosition};
    SelectListItems(positions);
}

void SelectListItems(std::span<const int> listPositions) {
    SetItemState(-1, 0, LVIS_SELECTED | LVIS_FOCUSED);
    // Everything is deselected by now, and subspan(1) below needs at least one element.
    if (listPositions.empty()) {
        return;
    }
    for (const int position : listPositions.subspan(1)) {
        SetItemState(position, LVIS_SELECTED, LVIS_SELECTED);
    }
    SetItemState(listPositions.front(), LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    // The selection mark is where a Shift+click range starts.
    SendMessageA(recipeList, LVM_SETSELECTIONMARK, 0, listPositions.front());
}

void RedrawRecipeList() {
    RedrawWindow(recipeList, nullptr, nullptr, RDW_INVALIDATE);
}
