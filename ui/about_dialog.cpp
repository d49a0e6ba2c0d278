// SPDX-License-Identifier: MIT

// The About box's procedure: it only closes the box.

#include "ui/about_dialog.h"

#include "resources/resource_ids.h"
#include "ui/dialog_close.h"
#include "ui/win_main.h"

INT_PTR CALLBACK AboutDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    switch (message) {
        case WM_INITDIALOG:
            return TRUE;
        case WM_COMMAND:
            return CloseOnOkOrCancel(dialog, LOWORD(wParam));
        default:
            return FALSE;
    }
}

void ShowAboutCommand() {
    RunDialog(IDD_ABOUT, AboutDlgProc);
}
