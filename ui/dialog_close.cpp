// Quillax. Licensed under the project's licence.

// The shared close handling of the dialogs that only show something.

#include "ui/dialog_close.h"

BOOL CloseOnOkOrCancel(HWND dialog, WORD command) {
    if (command != IDOK && command != IDCANCEL) {
        return FALSE;
    }
    EndDialog(dialog, command);
    return TRUE;
}
