// SPDX-License-Identifier: MIT

// The close handling every dialog of the editor shares.

#include "ui/dialog_close.h"

BOOL CloseOnOkOrCancel(HWND dialog, WORD command) {
    if (command != IDOK && command != IDCANCEL) {
        return FALSE;
    }
    EndDialog(dialog, command);
    return TRUE;
}
