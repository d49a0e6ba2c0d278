// SPDX-License-Identifier: MIT
#pragma once

// A one-line editor of the driver's own, for what the core has no edit box for: a list's label
// while it is edited in place, and the name box of the file dialog. It opens with the whole text
// selected, so typing replaces it.

#include <string>
#include <string_view>

#include "platform/terminal/canvas.h"
#include "platform/terminal/key_decoding.h"

namespace platform::terminal {

class LineEditor {
public:
    enum class Outcome { Editing, Confirmed, Cancelled, NotTaken };

    // codePageOnly refuses characters the program's code page cannot hold.
    void Start(std::wstring text, bool codePageOnly);
    void StartWithBytes(std::string_view codePageText);  // a program text: its characters only

    // Enter confirms and Esc cancels; a key the editor does not use is NotTaken.
    Outcome Key(const TerminalInput& key);

    const std::wstring& Text() const { return text; }
    std::string Bytes() const;  // the text in the code page
    void Draw(Canvas& canvas, int line, int column, int width, Look look, bool withCaret) const;

private:
    std::wstring text;
    std::size_t caret = 0;
    bool allSelected = false;
    bool codePageOnly = false;
};

}  // namespace platform::terminal
