// SPDX-License-Identifier: MIT
#pragma once

// Drawing on the terminal through ncurses: the program's text in its code page, the driver's own
// text, fills and frames, each in one of a few looks. The looks use colours where the terminal
// has them and plain video attributes where it has not, so a monochrome terminal stays readable.
// What is drawn goes to the terminal only on Show, and ncurses sends only the cells that changed.

#include <string_view>

#include "platform/terminal/cells.h"

namespace platform::terminal {

enum class Look {
    Plain,
    Bar,            // the menu bar and the caption line
    BarHighlight,   // the highlighted menu on the bar
    Menu,           // an open menu's items, and a dialog's body
    MenuHighlight,  // the highlighted item, a focused control, a selected row
    Grayed,         // an item or control that cannot be chosen
    Heading,        // a list's heading row
    Caret,          // the focused row of a list, when it is not selected
    Field,          // an edit box
    Mnemonic,       // the underlined letter of a label, on the bar
};

class Canvas {
public:
    // Takes the screen ncurses has opened; utf8 says whether the terminal shows Unicode.
    void Open(bool utf8);

    int Lines() const;
    int Columns() const;

    void Clear();
    // The program's text (code page bytes) at the place, cut to the width; a byte the terminal
    // cannot show, or a control character, is shown as "?".
    void Text(int line, int column, std::string_view bytes, int width, Look look);
    // The driver's own text, already in the terminal's characters.
    void Wide(int line, int column, std::wstring_view text, int width, Look look);
    void Fill(const CellRect& area, Look look);
    // A line box around the area (the area includes the box), with a title in its top edge.
    void Frame(const CellRect& area, Look look, std::string_view title);
    // A line across a frame's area, joined to its sides, as between a menu's groups of items.
    void Rule(int line, int column, int columns, Look look);
    // The character the terminal shows for a code page byte.
    wchar_t Shown(unsigned char byte) const;
    bool Utf8() const { return utf8; }

    // The caret is shown at the place given last before Show, or hidden when none was.
    void PlaceCaret(int line, int column);
    void Show();

private:
    unsigned Attributes(Look look) const;

    bool utf8 = false;
    bool colours = false;
    int caretLine = -1;
    int caretColumn = -1;
};

}  // namespace platform::terminal
