// SPDX-License-Identifier: MIT

// The Find dialog: the text, the column to look in and the case rule, kept for Find Next. Find
// Next in the dialog closes it once a row is found; when none is, the dialog stays for another try.

#include "ui/find_dialog.h"

#include <string>

#include "recipe/recipe_limits.h"
#include "resources/resource_ids.h"
#include "ui/recipe_list.h"
#include "ui/row_search.h"
#include "ui/win_main.h"

namespace {

// The list's columns that Find offers, after "Any column": the names and the numbers.
constexpr int SEARCHED_COLUMNS = 6;

BOOL OnInitDialog(HWND dialog) {
    SendDlgItemMessageA(dialog, IDC_FINDTEXT, EM_LIMITTEXT, NAME_MAX_CHARS, 0);
    SendDlgItemMessageA(dialog, IDC_FINDTEXT, WM_SETTEXT, 0,
                        reinterpret_cast<LPARAM>(findSettings.text.c_str()));
    SendDlgItemMessageA(dialog, IDC_FINDCOLUMN, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>("Any column"));
    for (int column = 0; column < SEARCHED_COLUMNS; ++column) {
        char heading[TEXT_BUFFER_BYTES] = {};
        LoadStringA(appInstance, IDS_COLUMN_FIRST + column, heading, sizeof heading);
        SendDlgItemMessageA(dialog, IDC_FINDCOLUMN, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(heading));
    }
    SendDlgItemMessageA(dialog, IDC_FINDCOLUMN, LB_SETCURSEL, static_cast<WPARAM>(findSettings.column + 1),
                        0);
    SendDlgItemMessageA(dialog, IDC_MATCHCASE, BM_SETCHECK,
                        findSettings.matchCase ? BST_CHECKED : BST_UNCHECKED, 0);
    return TRUE;
}

FindSettings ReadSettings(HWND dialog) {
    char text[NAME_FIELD_BYTES] = {};
    SendDlgItemMessageA(dialog, IDC_FINDTEXT, WM_GETTEXT, NAME_MAX_CHARS + 1, reinterpret_cast<LPARAM>(text));
    const LRESULT line = SendDlgItemMessageA(dialog, IDC_FINDCOLUMN, LB_GETCURSEL, 0, 0);
    FindSettings settings;
    settings.text = text;
    settings.matchCase = SendDlgItemMessageA(dialog, IDC_MATCHCASE, BM_GETCHECK, 0, 0) == BST_CHECKED;
    settings.column = line == LB_ERR ? -1 : static_cast<int>(line) - 1;
    return settings;
}

// Selects and shows the next row that holds the text; when there is none, says so over owner and
// changes nothing. True when a row was found.
bool FindAndShow(HWND owner, bool forward) {
    const int focused =
        static_cast<int>(SendMessageA(recipeList, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_FOCUSED));
    const int found = FindMatchingItem(findSettings, focused, forward);
    if (found == -1) {
        char title[TEXT_BUFFER_BYTES];
        LoadStringA(appInstance, IDS_APPTITLE, title, sizeof title);
        const std::string text = "Cannot find \"" + findSettings.text + "\".";
        MessageBoxA(owner, text.c_str(), title, MB_OK | MB_ICONINFORMATION);
        return false;
    }
    SelectListItem(found);
    SendMessageA(recipeList, LVM_ENSUREVISIBLE, static_cast<WPARAM>(found), FALSE);
    return true;
}

BOOL OnCommand(HWND dialog, WORD command) {
    switch (command) {
        case IDOK:
            findSettings = ReadSettings(dialog);
            if (!findSettings.text.empty() && FindAndShow(dialog, true)) {
                EndDialog(dialog, IDOK);
            }
            return TRUE;
        case IDCANCEL:
            EndDialog(dialog, IDCANCEL);
            return TRUE;
        default:
            return FALSE;
    }
}

void FindAgain(bool forward) {
    if (findSettings.text.empty()) {
        RunDialog(IDD_FIND, FindDlgProc);
        return;
    }
    FindAndShow(mainWindow, forward);
}

}  // namespace

INT_PTR CALLBACK FindDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    switch (message) {
        case WM_INITDIALOG:
            return OnInitDialog(dialog);
        case WM_COMMAND:
            return OnCommand(dialog, LOWORD(wParam));
        default:
            return FALSE;
    }
}

void FindNextCommand() {
    FindAgain(true);
}

void FindPreviousCommand() {
    FindAgain(false);
}

void FindCommand() {
    RunDialog(IDD_FIND, FindDlgProc);
}
