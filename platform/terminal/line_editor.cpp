// SPDX-License-Identifier: MIT

#include "platform/terminal/line_editor.h"

#include <algorithm>

#include "platform/code_page.h"

namespace platform::terminal {

// Edits one line of wide text, with a caret and a flag for the whole text being selected. Start
// loads the text, Key applies one key and tells the caller whether to go on, and Draw paints the
// part around the caret. The caret stays between 0 and the text's length, both included, and is at
// the end while everything is selected.
void LineEditor::Start(std::wstring startText, bool onlyCodePage) {
    text = std::move(startText);
    caret = text.size();
    allSelected = !text.empty();
    codePageOnly = onlyCodePage;
}

void LineEditor::StartWithBytes(std::string_view codePageText) {
    std::wstring characters;
    for (char byte : codePageText) {
        characters.push_back(static_cast<wchar_t>(code_page::CharacterOf(static_cast<unsigned char>(byte))));
    }
    Start(std::move(characters), true);
}

std::string LineEditor::Bytes() const {
    std::string bytes;
    for (wchar_t character : text) {
        bytes.push_back(code_page::ByteOf(static_cast<char32_t>(character)).value_or('?'));
    }
    return bytes;
}

LineEditor::Outcome LineEditor::Key(const TerminalInput& key) {
    if (key.modifiers & (ModCtrl | ModAlt)) {
        return Outcome::NotTaken;
    }
    // The selection is dropped before the switch, so each key handled there ends it, while
    // replacing remembers that it was there. Keys with Ctrl or Alt have returned already and leave
    // it alone.
    const bool replacing = allSelected;
    allSelected = false;
    switch (key.virtualKey) {
        case VK_RETURN:
            return Outcome::Confirmed;
        case VK_ESCAPE:
            return Outcome::Cancelled;
        case VK_BACK:
            if (replacing) {
                text.clear();
                caret = 0;
            } else if (caret > 0) {
                text.erase(--caret, 1);
            }
            return Outcome::Editing;
        case VK_DELETE:
            if (replacing) {
                text.clear();
                caret = 0;
            } else if (caret < text.size()) {
                text.erase(caret, 1);
            }
            return Outcome::Editing;
        case VK_LEFT:
            // With everything selected, Left goes to the start of the text instead of one
            // character back.
            caret = replacing ? 0 : caret - (caret > 0 ? 1 : 0);
            return Outcome::Editing;
        case VK_RIGHT:
            caret = std::min(caret + 1, text.size());
            return Outcome::Editing;
        case VK_HOME:
            caret = 0;
            return Outcome::Editing;
        case VK_END:
            caret = text.size();
            return Outcome::Editing;
        default:
            break;
    }
    // A character of 0 with typed set marks one the code page cannot hold.
    const bool typesText = key.typed >= 0x20 && key.typed != 0x7F && (key.character != 0 || !codePageOnly);
    if (!typesText) {
        // The key was not used, so the selection comes back.
        allSelected = replacing;
        return Outcome::NotTaken;
    }
    if (replacing) {
        text.clear();
        caret = 0;
    }
    text.insert(caret++, 1, key.typed);
    return Outcome::Editing;
}

// The text scrolls sideways so that the caret stays inside the width.
void LineEditor::Draw(Canvas& canvas, int line, int column, int width, Look look, bool withCaret) const {
    if (width <= 0) {
        return;
    }
    // One cell is kept for a caret behind the last character. With width 10 and the caret at 12,
    // first is 3 and the caret lands in the tenth cell.
    const std::size_t visible = static_cast<std::size_t>(width - 1);
    const std::size_t first = caret > visible ? caret - visible : 0;
    canvas.Fill(CellRect{line, column, 1, width}, look);
    canvas.Wide(line, column, std::wstring_view(text).substr(first), width,
                allSelected ? Look::MenuHighlight : look);
    if (withCaret) {
        canvas.PlaceCaret(line, column + static_cast<int>(caret - first));
    }
}

}  // namespace platform::terminal
