// SPDX-License-Identifier: MIT

// Answers the recipe list's notifications. Cell texts point into the rows themselves, or at one
// shared number buffer that the list copies before it asks for the next cell.

#include "ui/list_notify.h"

#include <cstdio>

#include "resources/resource_ids.h"
#include "ui/caption_and_commands.h"
#include "ui/edit_row_dialog.h"
#include "ui/list_sort.h"
#include "ui/recipe_list.h"
#include "ui/row_reference.h"
#include "ui/win_main.h"

namespace {

constexpr int NUMBER_TEXT_BYTES = 64;

char numberText[NUMBER_TEXT_BYTES];
char emptyText[] = "";
char trueText[] = "True";
char falseText[] = "False";

char* NumberText(int number) {
    std::snprintf(numberText, sizeof numberText, "%d", number);
    return numberText;
}

char* IndexText(int index) {
    return index == 0 ? emptyText : NumberText(index);
}

// The text of a cell, or null for a column the list does not have.
char* CellText(RecipeRow& row, int position, int column) {
    switch (column) {
        case 0:
            return NumberText(position + 1);
        case 1:
            return row.useItem;
        case 2:
            return IndexText(row.useIndex);
        case 3:
            return row.onItem;
        case 4:
            return IndexText(row.onIndex);
        case 5:
            return row.toProduce;
        case 6:
            return row.sellable != 0 ? trueText : falseText;
        default:
            return nullptr;
    }
}

LRESULT SupplyCellText(HWND window, UINT message, LPARAM notification) {
    auto* request = reinterpret_cast<NMLVDISPINFOA*>(notification);
    const int position = SlotOfReference(request->item.lParam);
    char* text = position < 0 ? nullptr : CellText(recipeTable[position], position, request->item.iSubItem);
    if (text == nullptr) {
        return DefWindowProcA(window, message, RECIPE_LIST_ID, notification);
    }
    request->item.pszText = text;
    return 0;
}

// The selection mark moves between LVN_ITEMCHANGING and LVN_ITEMCHANGED, so the commands are
// refreshed on both: the first keeps them current while a change is asked for, the second once the
// new row holds the mark.
LRESULT OnSelectionChange(LPARAM notification) {
    const auto* change = reinterpret_cast<const NMLISTVIEW*>(notification);
    if ((change->uNewState & LVIS_SELECTED) != 0) {
        UpdateCaptionAndCommands();
    }
    return 0;
}

LRESULT OnColumnClick(LPARAM notification) {
    const auto* click = reinterpret_cast<const NMLISTVIEW*>(notification);
    SortByColumn(click->hdr.hwndFrom, click->iSubItem);
    return 0;
}

LRESULT OnItemActivate() {
    RunDialog(IDD_EDITROW, EditRowDlgProc);
    return 0;
}

}  // namespace

LRESULT HandleListNotify(HWND window, UINT message, WPARAM controlId, LPARAM notification) {
    if (controlId != RECIPE_LIST_ID) {
        return DefWindowProcA(window, message, controlId, notification);
    }
    switch (reinterpret_cast<const NMHDR*>(notification)->code) {
        case LVN_GETDISPINFOA:
            return SupplyCellText(window, message, notification);
        case LVN_ITEMACTIVATE:
            return OnItemActivate();
        case LVN_COLUMNCLICK:
            return OnColumnClick(notification);
        case LVN_ITEMCHANGING:
        case LVN_ITEMCHANGED:
            return OnSelectionChange(notification);
        default:
            return DefWindowProcA(window, message, RECIPE_LIST_ID, notification);
    }
}
