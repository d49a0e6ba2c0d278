// SPDX-License-Identifier: MIT
#pragma once

// Resource numbers of the small resource set the platform tests run against.

#include "platform/win32.h"

namespace platform_test {

constexpr WORD MENU_MAIN = 1;
constexpr WORD ACCEL_MAIN = 1;
constexpr WORD ICON_BOOK = 7;
constexpr UINT STRING_GREETING = 3;

constexpr UINT CMD_NEW = 100;
constexpr UINT CMD_SAVE = 101;
constexpr UINT CMD_DELETE = 102;
constexpr UINT CMD_INSERT = 103;
constexpr UINT CMD_ABOUT = 104;
constexpr UINT CMD_UNDO = 105;  // in the menu, but no accelerator

// A form: three edit boxes, a check box, OK (default) and Cancel, then labels.
constexpr WORD DIALOG_FORM = 20;
constexpr int ID_FIRST_EDIT = 1001;
constexpr int ID_SECOND_EDIT = 1002;
constexpr int ID_THIRD_EDIT = 1003;
constexpr int ID_CHECK = 1004;

// A list box and an OK button, and no Cancel button.
constexpr WORD DIALOG_LINES = 21;
constexpr int ID_LINES = 1000;

// An icon whose number is IDCANCEL, and an OK button.
constexpr WORD DIALOG_ICON = 22;

}  // namespace platform_test
