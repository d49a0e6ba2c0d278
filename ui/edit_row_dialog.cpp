// SPDX-License-Identifier: MIT

// Shows the selected row in the Edit Row dialog and writes the boxes back into it on OK. An empty
// box keeps its field, so no name can be made empty here; blanks are kept as typed.

#include "ui/edit_row_dialog.h"

#include <cstring>

#include "recipe/recipe_table.h"
#include "recipe/undo_history.h"
#include "resources/resource_ids.h"
#include "ui/caption_and_commands.h"
#include "ui/dialog_close.h"
#include "ui/recipe_list.h"
#include "ui/selected_row.h"
#include "ui/win_main.h"

namespace {

constexpr int NAME_BOXES[] = {IDC_USEITEM, IDC_ONITEM, IDC_TOPRODUCE};

void SetBoxText(HWND dialog, int box, const char* text) {
    SendDlgItemMessageA(dialog, box, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text));
}

BOOL OnInitDialog(HWND dialog) {
    for (int box : NAME_BOXES) {
        SendDlgItemMessageA(dialog, box, EM_LIMITTEXT, NAME_MAX_CHARS, 0);
    }
    const SelectedRow selected = FindSelectedRow();
    if (selected.rowIndex == -1) {
        SetBoxText(dialog, IDC_USEITEM, "No Row Selected!");
        return TRUE;
    }
    const RecipeRow& row = recipeTable[selected.rowIndex];
    SetBoxText(dialog, IDC_USEITEM, row.useItem);
    SetBoxText(dialog, IDC_ONITEM, row.onItem);
    SetBoxText(dialog, IDC_TOPRODUCE, row.toProduce);
    SendDlgItemMessageA(dialog, IDC_SELLABLE, BM_SETCHECK, row.sellable != 0 ? BST_CHECKED : BST_UNCHECKED,
                        0);
    return TRUE;
}

// Replaces the field with the box's text, at most NAME_MAX_CHARS characters; an empty box keeps it.
void ReadNameBox(HWND dialog, int box, char (&field)[NAME_FIELD_BYTES]) {
    if (SendDlgItemMessageA(dialog, box, EM_LINELENGTH, 0, 0) == 0) {
        return;
    }
    char text[NAME_FIELD_BYTES] = {};
    const WORD capacity = NAME_MAX_CHARS;
    std::memcpy(text, &capacity, sizeof capacity);
    const LRESULT copied = SendDlgItemMessageA(dialog, box, EM_GETLINE, 0, reinterpret_cast<LPARAM>(text));
    if (copied <= 0 || copied > NAME_MAX_CHARS) {
        return;
    }
    text[copied] = '\0';
    std::memcpy(field, text, static_cast<std::size_t>(copied) + 1);
}

void WriteBoxesToRow(HWND dialog, RecipeRow& row) {
    ReadNameBox(dialog, IDC_USEITEM, row.useItem);
    ReadNameBox(dialog, IDC_ONITEM, row.onItem);
    ReadNameBox(dialog, IDC_TOPRODUCE, row.toProduce);
    row.sellable = SendDlgItemMessageA(dialog, IDC_SELLABLE, BM_GETCHECK, 0, 0) == BST_CHECKED ? 1 : 0;
}

// OK changes the row only while one is selected; with none it closes the dialog all the same.
void WriteBackToSelectedRow(HWND dialog) {
    const SelectedRow selected = FindSelectedRow();
    if (selected.rowIndex == -1) {
        return;
    }
    const int edited[] = {selected.rowIndex};
    BeginUndoStep();
    RecordRemovedRows(edited);
    WriteBoxesToRow(dialog, recipeTable[selected.rowIndex]);
    ReindexRecipes();
    isDirty = 1;
    RecordInsertedRows(edited);
    EndUndoStep();
    UpdateCaptionAndCommands();
    RedrawRecipeList();
}

BOOL OnCommand(HWND dialog, WORD command) {
    if (command == IDOK) {
        WriteBackToSelectedRow(dialog);
    }
    return CloseOnOkOrCancel(dialog, command);
}

}  // namespace

INT_PTR CALLBACK EditRowDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    switch (message) {
        case WM_INITDIALOG:
            return OnInitDialog(dialog);
        case WM_COMMAND:
            return OnCommand(dialog, LOWORD(wParam));
        default:
            return FALSE;
    }
}

void EditRowCommand() {
    RunDialog(IDD_EDITROW, EditRowDlgProc);
}
