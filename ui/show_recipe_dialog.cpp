// SPDX-License-Identifier: MIT

// Expands the selected row's recipe chain into the dialog's list box once, when it opens, and sets
// the box's horizontal range to the widest line.

#include "ui/show_recipe_dialog.h"

#include "recipe/recipe_chain.h"
#include "recipe/recipe_limits.h"
#include "resources/resource_ids.h"
#include "ui/dialog_close.h"
#include "ui/recipe_list.h"
#include "ui/selected_row.h"
#include "ui/text_width.h"
#include "ui/win_main.h"

std::int32_t maxStepWidth;

namespace {

// The step-line sink: appends the line and measures it, every line, repeated ones included.
void AddStepLine(HWND dialog, const char* line) {
    SendDlgItemMessageA(dialog, IDC_STEPLIST, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(line));
    const int width = MeasureTextWidth(recipeList, line);
    if (width > maxStepWidth) {
        maxStepWidth = width;
    }
}

BOOL OnInitDialog(HWND dialog) {
    const SelectedRow selected = FindSelectedRow();
    if (selected.rowIndex == -1) {
        SendDlgItemMessageA(dialog, IDC_STEPLIST, LB_ADDSTRING, 0,
                            reinterpret_cast<LPARAM>("No Recipe Selected!"));
        return TRUE;
    }
    chainBudget = CHAIN_VISIT_BUDGET;
    maxStepWidth = 0;
    ExpandRecipeChain(selected.rowIndex, [dialog](const char* line) { AddStepLine(dialog, line); });
    SendDlgItemMessageA(dialog, IDC_STEPLIST, LB_SETHORIZONTALEXTENT, static_cast<WPARAM>(maxStepWidth), 0);
    return TRUE;
}

}  // namespace

INT_PTR CALLBACK ShowRecipeDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    switch (message) {
        case WM_INITDIALOG:
            return OnInitDialog(dialog);
        case WM_COMMAND:
            return CloseOnOkOrCancel(dialog, LOWORD(wParam));
        default:
            return FALSE;
    }
}

void ShowRecipeCommand() {
    RunDialog(IDD_SHOWRECIPE, ShowRecipeDlgProc);
}
