// SPDX-License-Identifier: MIT
#pragma once

// The driver's way into the core's input: each call posts through platform::input and records
// that input is waiting, which is what ends the driver's wait for input.

#include "platform/driver.h"

namespace platform::qt::feed {

bool InputWaiting();
void ClearInputWaiting();

void Key(UINT virtualKey, unsigned modifiers, char character);
void KeyUp(UINT virtualKey, unsigned modifiers);
void ChooseMenuItem(HWND window, UINT command);
void CloseWindow(HWND window);
void ClickButton(HWND button);
void FocusWindow(HWND window);
void EditTextChanged(HWND edit, const char* text, int caret);
void ClickListItem(HWND list, int item, int clickCount);
void ClickListHeading(HWND list, int column);
void EndLabelEdit(HWND list, const char* text);
void Resize(HWND window, int clientWidth, int clientHeight);
void Moved(HWND window, int clientX, int clientY);

}  // namespace platform::qt::feed
