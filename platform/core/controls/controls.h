// SPDX-License-Identifier: MIT
#pragma once

// The built-in dialog controls ("BUTTON", "EDIT", "STATIC", "LISTBOX"): their registration, and
// what platform::view reads of them for a driver. Each reader returns the empty answer for a
// window that is not that kind of control.

#include <string>
#include <vector>

#include "platform/win32.h"

namespace platform::core {

void RegisterButtonClass();
void RegisterEditClass();
void RegisterStaticClass();
void RegisterListBoxClass();

bool IsCheckBox(HWND button);  // BS_CHECKBOX or BS_AUTOCHECKBOX
bool ButtonChecked(HWND button);
HICON StaticIcon(HWND staticControl);  // the icon an SS_ICON static shows
std::size_t EditLimit(HWND edit);      // the most characters the user may enter
std::vector<std::string> ListBoxLines(HWND listBox);
int ListBoxHorizontalExtent(HWND listBox);
int ListBoxCaret(HWND listBox);  // the line the keys moved to; -1 before any key moved it

}  // namespace platform::core
