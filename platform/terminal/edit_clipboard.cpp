// SPDX-License-Identifier: MIT

#include "platform/terminal/edit_clipboard.h"

#include <strings.h>

#include <algorithm>
#include <optional>

#include "platform/driver.h"

namespace platform::terminal {
namespace {

// Turns a Ctrl key press in an edit box into a clipboard exchange, a new selection or new text.
// EditClipboardKey reads the text and selection through view, works out the result on that copy
// and hands it back through input, so it never alters the box directly. Keys it does not handle
// change nothing.
bool Held(UINT virtualKey) {
    return (GetKeyState(static_cast<int>(virtualKey)) & 0x8000) != 0;
}

}  // namespace

void EditClipboardKey(Driver& driver, HWND edit, WPARAM key) {
    const std::optional<view::WindowState> record = view::StateOf(edit);
    // Ctrl with Shift is left alone, as is a window with no record or of another class.
    if (!record || strcasecmp(record->className.c_str(), "EDIT") != 0 || !Held(VK_CONTROL) ||
        Held(VK_SHIFT)) {
        return;
    }
    const std::string& text = record->text;
    const view::Selection selection = view::EditSelection(edit);
    // The selection may run backwards, so its two ends are put in order first.
    const std::size_t start = static_cast<std::size_t>(std::min(selection.start, selection.end));
    const std::size_t end =
        std::min(static_cast<std::size_t>(std::max(selection.start, selection.end)), text.size());
    switch (key) {
        case 'A':
            input::EditSelectionMade(edit, 0, static_cast<int>(text.size()));
            return;
        case 'C':
        case 'X':
            if (end <= start) {
                return;
            }
            driver.SetClipboardText(text.substr(start, end - start));
            input::ClipboardChanged();
            if (key == 'X') {
                const std::string cut = text.substr(0, start) + text.substr(end);
                input::EditTextChangedByKey(edit, cut.c_str(), static_cast<int>(start));
            }
            return;
        case 'V': {
            // One line of the clipboard's text goes in, as much of it as the box's limit leaves
            // room for, as typing would.
            const std::string clip = driver.ClipboardText().value_or("");
            const std::string held = clip.substr(0, clip.find_first_of("\r\n"));
            // The selected text is about to be replaced, so it does not count: with a limit of 10,
            // a text of 8 and 3 of it selected, 5 stay and 5 more may go in.
            const std::size_t room =
                view::EditLimit(edit) - std::min(view::EditLimit(edit), text.size() - (end - start));
            const std::string pasted = held.substr(0, std::min(room, held.size()));
            // Returning here keeps the selected text, which an empty paste would otherwise delete.
            if (pasted.empty()) {
                return;
            }
            const std::string joined = text.substr(0, start) + pasted + text.substr(end);
            input::EditTextChangedByKey(edit, joined.c_str(), static_cast<int>(start + pasted.size()));
            return;
        }
        default:
            return;
    }
}

}  // namespace platform::terminal
