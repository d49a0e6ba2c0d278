// SPDX-License-Identifier: MIT

// The canvas over ncurses' standard screen.

#include "platform/terminal/canvas.h"

#include <curses.h>

#include <algorithm>
#include <string>

#include "platform/code_page.h"

namespace platform::terminal {
namespace {

// Draws cells into ncurses' screen buffer, which goes to the terminal when Show calls refresh.
// Text turns code page bytes into wide characters and hands them to Wide, which clips them to the
// screen; Fill and a frame's title take the same path, while lines and corners go straight to
// ncurses. Open comes first, since it settles the colours and the character set used afterwards.
// Clear starts a new picture and forgets the caret. The colour pairs count from 1 because ncurses
// keeps pair 0 for the default colours.
enum Pair : short { BAR_PAIR = 1, HIGHLIGHT_PAIR, MENU_PAIR, FIELD_PAIR, GRAYED_PAIR };

// Control characters would move the terminal's cursor or start an escape sequence: a name read
// from a file must never do that.
bool IsControl(char32_t character) {
    // The second range is DEL and the C1 controls, 0x7F to 0x9F.
    return character < 0x20 || (character >= 0x7F && character < 0xA0);
}

}  // namespace

void Canvas::Open(bool showsUnicode) {
    utf8 = showsUnicode;
    // The order of the tests matters: COLORS has its value only once start_color has succeeded.
    // With fewer than 8 colours no pair is set up, and Attributes falls back to bold, reverse, dim
    // and underline.
    colours = has_colors() && start_color() == OK && COLORS >= 8;
    if (colours) {
        // Plain text keeps the terminal's own colours.
        use_default_colors();
        init_pair(BAR_PAIR, COLOR_BLACK, COLOR_CYAN);
        init_pair(HIGHLIGHT_PAIR, COLOR_WHITE, COLOR_BLUE);
        init_pair(MENU_PAIR, COLOR_BLACK, COLOR_WHITE);
        init_pair(FIELD_PAIR, COLOR_BLACK, COLOR_CYAN);
        init_pair(GRAYED_PAIR, COLOR_BLUE, COLOR_WHITE);
    }
}

int Canvas::Lines() const {
    return LINES;
}

int Canvas::Columns() const {
    return COLS;
}

unsigned Canvas::Attributes(Look look) const {
    switch (look) {
        case Look::Plain:
            return A_NORMAL;
        case Look::Bar:
            return colours ? COLOR_PAIR(BAR_PAIR) : A_REVERSE;
        case Look::BarHighlight:
            return colours ? COLOR_PAIR(HIGHLIGHT_PAIR) | A_BOLD : A_BOLD;
        case Look::Menu:
            return colours ? COLOR_PAIR(MENU_PAIR) : A_NORMAL;
        case Look::MenuHighlight:
            return colours ? COLOR_PAIR(HIGHLIGHT_PAIR) | A_BOLD : A_REVERSE;
        case Look::Grayed:
            return colours ? COLOR_PAIR(GRAYED_PAIR) : A_DIM;
        case Look::Heading:
        case Look::Caret:
            return A_BOLD | A_UNDERLINE;
        case Look::Field:
            return colours ? COLOR_PAIR(FIELD_PAIR) : A_UNDERLINE;
        case Look::Mnemonic:
            return (colours ? COLOR_PAIR(BAR_PAIR) : A_REVERSE) | A_UNDERLINE;
    }
    return A_NORMAL;
}

void Canvas::Clear() {
    attrset(A_NORMAL);
    erase();
    caretLine = caretColumn = -1;
}

wchar_t Canvas::Shown(unsigned char byte) const {
    const char32_t character = code_page::CharacterOf(byte);
    if (IsControl(character) || (!utf8 && character > 0x7E)) {
        return L'?';
    }
    return static_cast<wchar_t>(character);
}

void Canvas::Text(int line, int column, std::string_view bytes, int width, Look look) {
    std::wstring shown;
    // Each byte becomes one character, so the width counts bytes and cells alike. A negative width
    // is raised to 0 first, as the cast would turn it into a huge count.
    for (char byte : bytes.substr(0, static_cast<std::size_t>(std::max(width, 0)))) {
        shown.push_back(Shown(static_cast<unsigned char>(byte)));
    }
    Wide(line, column, shown, width, look);
}

void Canvas::Wide(int line, int column, std::wstring_view text, int width, Look look) {
    if (line < 0 || line >= LINES || width <= 0) {
        return;
    }
    // Text starting left of the screen loses its hidden part: at column -2 with width 10, two
    // characters are dropped and 8 cells remain from column 0.
    if (column < 0) {
        text.remove_prefix(std::min<std::size_t>(text.size(), static_cast<std::size_t>(-column)));
        width += column;
        column = 0;
    }
    width = std::min(width, COLS - column);
    if (width <= 0) {
        return;
    }
    std::wstring cut(text.substr(0, static_cast<std::size_t>(width)));
    for (wchar_t& character : cut) {
        if (IsControl(static_cast<char32_t>(character)) || (!utf8 && character > 0x7E)) {
            character = L'?';
        }
    }
    attrset(Attributes(look));
    mvaddnwstr(line, column, cut.c_str(), static_cast<int>(cut.size()));
    attrset(A_NORMAL);
}

void Canvas::Fill(const CellRect& area, Look look) {
    const std::wstring blanks(static_cast<std::size_t>(std::max(area.columns, 0)), L' ');
    for (int line = area.line; line < area.line + area.lines; ++line) {
        Wide(line, area.column, blanks, area.columns, look);
    }
}

void Canvas::Frame(const CellRect& area, Look look, std::string_view title) {
    if (area.lines < 2 || area.columns < 2) {
        return;
    }
    attrset(Attributes(look));
    const int bottom = area.line + area.lines - 1;
    const int right = area.column + area.columns - 1;
    mvhline(area.line, area.column + 1, ACS_HLINE, area.columns - 2);
    mvhline(bottom, area.column + 1, ACS_HLINE, area.columns - 2);
    mvvline(area.line + 1, area.column, ACS_VLINE, area.lines - 2);
    mvvline(area.line + 1, right, ACS_VLINE, area.lines - 2);
    mvaddch(area.line, area.column, ACS_ULCORNER);
    mvaddch(area.line, right, ACS_URCORNER);
    mvaddch(bottom, area.column, ACS_LLCORNER);
    mvaddch(bottom, right, ACS_LRCORNER);
    attrset(A_NORMAL);
    if (!title.empty() && area.columns > 4) {
        // The title gets a blank on either side and leaves at least two cells of the edge at each
        // end. In 20 columns a title of 5 takes 7 cells, starting 6 cells in.
        const int width = std::min(static_cast<int>(title.size()) + 2, area.columns - 4);
        const int start = area.column + (area.columns - width) / 2;
        Text(area.line, start, " " + std::string(title) + " ", width, look);
    }
}

void Canvas::Rule(int line, int column, int columns, Look look) {
    if (columns < 2) {
        return;
    }
    attrset(Attributes(look));
    // The joints replace cells of the frame's sides, so column and columns have to be those of the
    // frame.
    mvaddch(line, column, ACS_LTEE);
    mvhline(line, column + 1, ACS_HLINE, columns - 2);
    mvaddch(line, column + columns - 1, ACS_RTEE);
    attrset(A_NORMAL);
}

void Canvas::PlaceCaret(int line, int column) {
    caretLine = line;
    caretColumn = column;
}

void Canvas::Show() {
    if (caretLine >= 0 && caretLine < LINES && caretColumn >= 0 && caretColumn < COLS) {
        // refresh leaves the terminal's cursor where the last move put it, so this has to follow
        // all drawing.
        move(caretLine, caretColumn);
        curs_set(1);
    } else {
        curs_set(0);
    }
    refresh();
}

}  // namespace platform::terminal
