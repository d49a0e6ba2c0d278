// SPDX-License-Identifier: MIT

// Input to the core, with the note that input is waiting.

#include "platform/qt/feed.h"

namespace platform::qt::feed {
namespace {

// One flag for the calls below, not a count: after three inputs a single ClearInputWaiting makes
// it false.
bool waiting = false;

// Every call gives the input to the core and notes that input waits.
template <typename... Parameters, typename... Arguments>
void Give(void (*post)(Parameters...), Arguments... arguments) {
    // The parameter types come from the posting function and the argument types from the call,
    // deduced separately, so ordinary conversions still apply here.
    post(arguments...);
    waiting = true;
}

}  // namespace

bool InputWaiting() {
    return waiting;
}
// Resets the note alone; input already posted to the core is not withdrawn.
void ClearInputWaiting() {
    waiting = false;
}

void Key(UINT virtualKey, unsigned modifiers, char character) {
    Give(input::Key, virtualKey, modifiers, character);
}

void KeyUp(UINT virtualKey, unsigned modifiers) {
    Give(input::KeyUp, virtualKey, modifiers);
}

void ChooseMenuItem(HWND window, UINT command) {
    Give(input::ChooseMenuItem, window, command);
}

void CloseWindow(HWND window) {
    Give(input::CloseWindow, window);
}

void ClickButton(HWND button) {
    Give(input::ClickButton, button);
}

void FocusWindow(HWND window) {
    Give(input::FocusWindow, window);
}

// The text is handed on as a bare pointer, so it must stay valid until this call returns.
void EditTextChanged(HWND edit, const char* text, int caret) {
    Give(input::EditTextChanged, edit, text, caret);
}

void ClickListItem(HWND list, int item, int clickCount) {
    Give(input::ClickListItem, list, item, clickCount);
}

void ClickListHeading(HWND list, int column) {
    Give(input::ClickListHeading, list, column);
}

void EndLabelEdit(HWND list, const char* text) {
    Give(input::EndLabelEdit, list, text);
}

void Resize(HWND window, int clientWidth, int clientHeight) {
    Give(input::Resize, window, clientWidth, clientHeight);
}

// Position and size are separate inputs: a window that changed both needs Resize as well, and the
// one flag covers the two.
void Moved(HWND window, int clientX, int clientY) {
    Give(input::Moved, window, clientX, clientY);
}

}  // namespace platform::qt::feed
