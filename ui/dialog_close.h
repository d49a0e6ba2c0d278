// SPDX-License-Identifier: MIT
#pragma once

// How the editor's dialogs close: OK or Enter end them with IDOK, Esc and the close box with
// IDCANCEL. Edit Row writes its row back on OK before it closes the same way.

#include "platform/win32.h"

// Ends the dialog with the command when it is IDOK or IDCANCEL; FALSE for any other command.
BOOL CloseOnOkOrCancel(HWND dialog, WORD command);
