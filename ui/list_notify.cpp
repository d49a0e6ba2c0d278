// SPDX-License-Identifier: MIT

// Answers the recipe list's notifications. The list copies each cell's text before it asks for
// the next.

#include "ui/list_notify.h"

#include "resources/resource_ids.h"
#include "ui/caption_and_commands.h"
#include "ui/cell_text.h"
#include "ui/edit_row_dialog.h"
#include "ui/list_sort.h"
#include "ui/recipe_list.h"
#include "ui/row_reference.h"
#include "ui/win_main.h"

namespace {

LRESULT SupplyCellText(HWND window, UINT message, LPARAM notification) {
    auto* request = reinterpret_cast<NMLVDISPINFOA*>(notification);
    const int position = SlotOfReference(request->item.lParam);
    char* text =
        position < 0 ? nullptr : RecipeCellText(recipeTable[position], position, request->item.iSubItem);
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
