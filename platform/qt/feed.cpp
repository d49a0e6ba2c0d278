// Quillax window-system layer. Licensed under the project's licence.

// Input to the core, with the note that input is waiting.

#include "platform/qt/feed.h"

namespace platform::qt::feed {
namespace {

bool waiting = false;

}  // namespace

bool InputWaiting() {
    return waiting;
}
void ClearInputWaiting() {
    waiting = false;
}

void Key(UINT virtualKey, unsigned modifiers, char character) {
    input::Key(virtualKey, modifiers, character);
    waiting = true;
}

void ChooseMenuItem(HWND window, UINT command) {
    input::ChooseMenuItem(window, command);
    waiting = true;
}

void CloseWindow(HWND window) {
    input::CloseWindow(window);
    waiting = true;
}

void ClickButton(HWND button) {
    input::ClickButton(button);
    waiting = true;
}

void FocusWindow(HWND window) {
    input::FocusWindow(window);
    waiting = true;
}

void EditTextChanged(HWND edit, const char* text, int caret) {
    input::EditTextChanged(edit, text, caret);
    waiting = true;
}

void ClickListItem(HWND list, int item, int clickCount) {
    input::ClickListItem(list, item, clickCount);
    waiting = true;
}

void ClickListHeading(HWND list, int column) {
    input::ClickListHeading(list, column);
    waiting = true;
}

void EndLabelEdit(HWND list, const char* text) {
    input::EndLabelEdit(list, text);
    waiting = true;
}

void Resize(HWND window, int clientWidth, int clientHeight) {
    input::Resize(window, clientWidth, clientHeight);
    waiting = true;
}

}  // namespace platform::qt::feed
