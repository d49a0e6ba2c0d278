// SPDX-License-Identifier: MIT

// The input a driver feeds to the core, turned into posted messages.

#include <algorithm>

#include "platform/core/clipboard.h"
#include "platform/core/core_state.h"
#include "platform/core/message_queue.h"
#include "platform/core/window.h"

namespace platform::input {

using namespace platform::core;

namespace {

// Called by the posting functions below even when a key then finds no window to go to.
void NoteInput() {
    State().inputGiven = true;
}

// Keys go to the window with the focus, or to the active window when no window has it.
HWND KeyTarget() {
    HWND focus = GetFocus();
    return focus ? focus : GetActiveWindow();
}

// The focus request is posted ahead of the click, so that the clicked control can have the focus
// by the time the click is handled.
void PostClick(HWND window, UINT message, WPARAM wParam, LPARAM lParam, unsigned modifiers = ModNone) {
    NoteInput();
    PostInput(window, WMP_FOCUS, 0, 0, ModNone);
    PostInput(window, message, wParam, lParam, modifiers);
}

}  // namespace

// A virtual key of 0 posts only the character: text typed that no key of its own stands for.
void Key(UINT virtualKey, unsigned modifiers, char character) {
    NoteInput();
    HWND target = KeyTarget();
    if (!target || !AcceptsInput(target)) {
        return;
    }
    const bool alt = (modifiers & ModAlt) != 0;
    if (virtualKey != 0) {
        // Alt with F posts WM_SYSKEYDOWN and, with a character, WM_SYSCHAR. F10 is a system key
        // even without Alt.
        const bool systemKey = alt || virtualKey == VK_F10;
        PostInput(target, systemKey ? WM_SYSKEYDOWN : WM_KEYDOWN, virtualKey, 1, modifiers);
    }
    if (character != '\0') {
        // Made unsigned first: where char is signed, a byte such as 0xE9 would otherwise be
        // sign-extended into a huge WPARAM instead of 233.
        PostInput(target, alt ? WM_SYSCHAR : WM_CHAR, static_cast<unsigned char>(character), 1, modifiers);
    }
}

void KeyUp(UINT virtualKey, unsigned modifiers) {
    NoteInput();
    HWND target = KeyTarget();
    if (!target || !AcceptsInput(target)) {
        return;
    }
    // VK_MENU is Alt itself, named here because the modifiers may no longer include Alt when that
    // key is released.
    const bool systemKey = (modifiers & ModAlt) != 0 || virtualKey == VK_MENU || virtualKey == VK_F10;
    PostInput(target, systemKey ? WM_SYSKEYUP : WM_KEYUP, virtualKey, 1, modifiers);
}

void ChooseMenuItem(HWND window, UINT command) {
    NoteInput();
    PostInput(window, WMP_CHOOSEMENU, command, 0, ModNone);
}

void CloseWindow(HWND window) {
    NoteInput();
    PostInput(window, WMP_CLOSE, 0, 0, ModNone);
}

void ClickButton(HWND button) {
    PostClick(button, WMP_CLICKBUTTON, 0, 0);
}

void FocusWindow(HWND window) {
    NoteInput();
    PostInput(window, WMP_FOCUS, 0, 0, ModNone);
}

void EditTextChanged(HWND edit, const char* text, int caret) {
    NoteInput();
    // A caret below 0 becomes 0, since WPARAM is unsigned and would turn -1 into a huge position.
    PostWithText(edit, WMP_EDITCHANGED, static_cast<WPARAM>(std::max(caret, 0)), text ? text : "");
}

void ClipboardChanged() {
    NoteInput();
    TellClipboardListeners();
}

void ClickListItem(HWND list, int item, int clickCount, unsigned modifiers) {
    PostClick(list, WMP_CLICKITEM, static_cast<WPARAM>(item), clickCount, modifiers);
}

void ClickListHeading(HWND list, int column) {
    PostClick(list, WMP_CLICKHEADING, static_cast<WPARAM>(column), 0);
}

void Maximized(HWND window, bool maximized, const RECT& normal) {
    NoteInput();
    // The rectangle travels as raw bytes, because the caller's RECT may be gone when the message
    // is handled. It can contain zero bytes, so it cannot be posted as text.
    PostWithBytes(window, WMP_MAXIMIZED, maximized ? 1 : 0,
                  std::string(reinterpret_cast<const char*>(&normal), sizeof normal));
}

void DropFiles(HWND window, const std::vector<std::string>& paths) {
    NoteInput();
    // Each path is followed by a NUL and the count goes in wParam: "/a" and "/bc" pack into 7
    // bytes with a count of 2. DeliverDroppedFiles walks such a block by the NULs and relies on
    // the count to stop.
    std::string packed;
    for (const std::string& path : paths) {
        packed += path;
        packed += '\0';
    }
    PostWithBytes(window, WMP_DROPFILES, paths.size(), std::move(packed));
}

void FitListColumn(HWND list, int column) {
    NoteInput();
    PostInput(list, WMP_FITCOLUMN, static_cast<WPARAM>(column), 0, ModNone);
}

void SizeListColumn(HWND list, int column, int width) {
    NoteInput();
    PostInput(list, WMP_SIZECOLUMN, static_cast<WPARAM>(column), std::max(width, 0), ModNone);
}

void EndLabelEdit(HWND list, const char* text) {
    NoteInput();
    // Unlike EditTextChanged, a null text is handed on as null and not replaced by an empty
    // string.
    PostWithText(list, WMP_ENDLABELEDIT, 0, text);
}

void EndSession(HWND window, bool mayAsk) {
    NoteInput();
    PostInput(window, WMP_ENDSESSION, mayAsk ? 1 : 0, 0, ModNone);
}

void Resize(HWND window, int clientWidth, int clientHeight) {
    NoteInput();
    PostInput(window, WMP_RESIZE, static_cast<WPARAM>(clientWidth), clientHeight, ModNone);
}

void Moved(HWND window, int clientX, int clientY) {
    NoteInput();
    // A window may lie left of the origin: -10 becomes a large unsigned value here and is -10
    // again once converted back to int.
    PostInput(window, WMP_MOVED, static_cast<WPARAM>(static_cast<std::intptr_t>(clientX)), clientY, ModNone);
}

// Sent and not posted, so the edit has handled the new text before this returns and the text need
// only live that long. The input flag is left as it was.
void EditTextChangedByKey(HWND edit, const char* text, int caret) {
    SendMessageA(edit, WMP_EDITCHANGED, static_cast<WPARAM>(std::max(caret, 0)),
                 reinterpret_cast<LPARAM>(text ? text : ""));
}

void EditSelectionMade(HWND edit, int anchor, int caret) {
    SendMessageA(edit, EM_SETSEL, static_cast<WPARAM>(anchor), static_cast<LPARAM>(caret));
}

// Stays true from the first noted input until ClearInputGiven, so it covers everything since the
// last clearing.
bool InputGiven() {
    return State().inputGiven;
}

void ClearInputGiven() {
    State().inputGiven = false;
}

}  // namespace platform::input
