// SPDX-License-Identifier: MIT

// The input a driver feeds to the core, turned into posted messages.

#include <algorithm>

#include "platform/core/message_queue.h"
#include "platform/core/window.h"

namespace platform::input {

using namespace platform::core;

namespace {

// Keys go to the window with the focus, or to the active window when no window has it.
HWND KeyTarget() {
    HWND focus = GetFocus();
    return focus ? focus : GetActiveWindow();
}

void PostClick(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    PostInput(window, WMP_FOCUS, 0, 0, ModNone);
    PostInput(window, message, wParam, lParam, ModNone);
}

}  // namespace

// A virtual key of 0 posts only the character: text typed that no key of its own stands for.
void Key(UINT virtualKey, unsigned modifiers, char character) {
    HWND target = KeyTarget();
    if (!target || !AcceptsInput(target)) {
        return;
    }
    const bool alt = (modifiers & ModAlt) != 0;
    if (virtualKey != 0) {
        const bool systemKey = alt || virtualKey == VK_F10;
        PostInput(target, systemKey ? WM_SYSKEYDOWN : WM_KEYDOWN, virtualKey, 1, modifiers);
    }
    if (character != '\0') {
        PostInput(target, alt ? WM_SYSCHAR : WM_CHAR, static_cast<unsigned char>(character), 1, modifiers);
    }
}

void KeyUp(UINT virtualKey, unsigned modifiers) {
    HWND target = KeyTarget();
    if (!target || !AcceptsInput(target)) {
        return;
    }
    const bool systemKey = (modifiers & ModAlt) != 0 || virtualKey == VK_MENU || virtualKey == VK_F10;
    PostInput(target, systemKey ? WM_SYSKEYUP : WM_KEYUP, virtualKey, 1, modifiers);
}

void ChooseMenuItem(HWND window, UINT command) {
    PostInput(window, WMP_CHOOSEMENU, command, 0, ModNone);
}

void CloseWindow(HWND window) {
    PostInput(window, WMP_CLOSE, 0, 0, ModNone);
}

void ClickButton(HWND button) {
    PostClick(button, WMP_CLICKBUTTON, 0, 0);
}

void FocusWindow(HWND window) {
    PostInput(window, WMP_FOCUS, 0, 0, ModNone);
}

void EditTextChanged(HWND edit, const char* text, int caret) {
    PostWithText(edit, WMP_EDITCHANGED, static_cast<WPARAM>(std::max(caret, 0)), text ? text : "");
}

void ClickListItem(HWND list, int item, int clickCount) {
    PostClick(list, WMP_CLICKITEM, static_cast<WPARAM>(item), clickCount);
}

void ClickListHeading(HWND list, int column) {
    PostClick(list, WMP_CLICKHEADING, static_cast<WPARAM>(column), 0);
}

void EndLabelEdit(HWND list, const char* text) {
    PostWithText(list, WMP_ENDLABELEDIT, 0, text);
}

void EndSession(HWND window, bool mayAsk) {
    PostInput(window, WMP_ENDSESSION, mayAsk ? 1 : 0, 0, ModNone);
}

void Resize(HWND window, int clientWidth, int clientHeight) {
    PostInput(window, WMP_RESIZE, static_cast<WPARAM>(clientWidth), clientHeight, ModNone);
}

void Moved(HWND window, int clientX, int clientY) {
    PostInput(window, WMP_MOVED, static_cast<WPARAM>(static_cast<std::intptr_t>(clientX)), clientY, ModNone);
}

}  // namespace platform::input
