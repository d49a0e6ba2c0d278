// SPDX-License-Identifier: MIT

// The bar's state, its keys and its drawing.

#include "platform/terminal/menu_bar.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "platform/terminal/control_drawing.h"

namespace platform::terminal {
namespace {

// Runs the menu bar on four pieces of state: the window that has the keyboard, the highlighted
// menu, whether it is open, and the highlighted item. Key and the click actions change that state;
// DrawBar and DrawOpenMenu paint it and register those actions in the hit map. The menus are
// fetched anew from view::MenuBar instead of being kept, so an index may have to be checked
// against the present list. DrawBar has to run before DrawOpenMenu, because it records the columns
// where menus open.
char MnemonicOf(const std::string& label) {
    for (std::size_t at = 0; at + 1 < label.size(); ++at) {
        if (label[at] == '&') {
            if (label[at + 1] != '&') {
                return static_cast<char>(std::tolower(static_cast<unsigned char>(label[at + 1])));
            }
            // A doubled ampersand is a literal one and is skipped as a pair, so "A&&B &C" gives
            // 'c'.
            ++at;
        }
    }
    return 0;
}

// The label with its letter underlined.
void DrawLabel(Canvas& canvas, int line, int column, const std::string& label, Look look, Look letter) {
    // The screen column runs apart from the index, since marking ampersands take no cell.
    int at = column;
    bool marked = false;
    for (std::size_t index = 0; index < label.size(); ++index) {
        if (label[index] == '&' && index + 1 < label.size() && !marked && label[index + 1] != '&') {
            marked = true;
            canvas.Text(line, at++, label.substr(index + 1, 1), 1, letter);
            ++index;
            continue;
        }
        // Reached for a doubled ampersand, which shows as one, and for a marker after the first,
        // whose letter is drawn plain. An ampersand at the very end shows as itself.
        if (label[index] == '&' && index + 1 < label.size()) {
            ++index;
        }
        canvas.Text(line, at++, label.substr(index, 1), 1, look);
    }
}

int ItemsWidth(const view::MenuPopup& popup) {
    std::size_t labels = 0;
    std::size_t hints = 0;
    for (const view::MenuItem& entry : popup.items) {
        labels = std::max(labels, WithoutMnemonic(entry.label).size());
        hints = std::max(hints, entry.hint.size());
    }
    // Three blanks part the labels from the hints, but only if some item has a hint, and one blank
    // stands at either side. A longest label of 10 and a longest hint of 6 give 21.
    return static_cast<int>(labels + (hints > 0 ? hints + 3 : 0)) + 2;
}

}  // namespace

std::vector<view::MenuPopup> MenuBar::Popups() const {
    return window ? view::MenuBar(window) : std::vector<view::MenuPopup>{};
}

void MenuBar::EnterKeyboardMode(HWND owner) {
    // A window without menus never gets keyboard mode, as there would be nothing to walk.
    if (view::MenuBar(owner).empty()) {
        return;
    }
    window = owner;
    highlighted = 0;
    open = false;
    item = -1;
}

bool MenuBar::OpenByMnemonic(HWND owner, char mnemonic) {
    const std::vector<view::MenuPopup> popups = view::MenuBar(owner);
    const char wanted = static_cast<char>(std::tolower(static_cast<unsigned char>(mnemonic)));
    for (std::size_t popup = 0; popup < popups.size(); ++popup) {
        if (MnemonicOf(popups[popup].label) == wanted) {
            Open(owner, static_cast<int>(popup));
            return true;
        }
    }
    return false;
}

void MenuBar::Leave() {
    // A null window is what makes Active false. The highlighted index may stay, because DrawBar
    // lights a menu only for the window that has the keyboard.
    window = nullptr;
    open = false;
    item = -1;
}

void MenuBar::Open(HWND owner, int popup) {
    window = owner;
    highlighted = popup;
    open = true;
    // From -1, one step forward lands on item 0, or on the first item after it that is not a
    // separator.
    item = -1;
    MoveItem(1);
}

// The next item that is not a separator, round the menu.
void MenuBar::MoveItem(int step) {
    const std::vector<view::MenuPopup> popups = Popups();
    if (highlighted < 0 || highlighted >= static_cast<int>(popups.size())) {
        return;
    }
    const auto& items = popups[static_cast<std::size_t>(highlighted)].items;
    const int count = static_cast<int>(items.size());
    // At most count steps are tried, so a menu of separators alone ends the loop with item
    // unchanged. Adding count keeps the remainder from going negative: from item 0 of 5, a step of
    // -1 gives 4.
    for (int tried = 0, at = item; tried < count; ++tried) {
        at = (at + step + count) % count;
        if (!items[static_cast<std::size_t>(at)].separator) {
            item = at;
            return;
        }
    }
}

// A grayed item does nothing, and the menu stays open on it.
void MenuBar::Choose(int chosen) {
    const std::vector<view::MenuPopup> popups = Popups();
    const auto& items = popups[static_cast<std::size_t>(highlighted)].items;
    // An item of -1, as in a menu with nothing to highlight, ends here.
    if (chosen < 0 || chosen >= static_cast<int>(items.size())) {
        return;
    }
    const view::MenuItem& entry = items[static_cast<std::size_t>(chosen)];
    if (entry.separator || entry.grayed) {
        return;
    }
    // Leave clears window, so the owner is copied first. The menu is closed before the command
    // runs, so whatever the command does starts with the bar no longer holding the keyboard. The
    // entry stays valid, since it belongs to the local list.
    const HWND owner = window;
    Leave();
    input::ChooseMenuItem(owner, entry.command);
}

void MenuBar::Key(const TerminalInput& key) {
    const std::vector<view::MenuPopup> popups = Popups();
    const int count = static_cast<int>(popups.size());
    // The menus may have gone since the bar took the keyboard. Giving it back here also keeps the
    // remainder by count below from dividing by zero.
    if (count == 0) {
        Leave();
        return;
    }
    switch (key.virtualKey) {
        case VK_ESCAPE:
            if (open) {
                open = false;
                item = -1;
            } else {
                Leave();
            }
            return;
        case VK_F10:
            Leave();
            return;
        case VK_LEFT:
        case VK_RIGHT:
            // Going left adds count - 1 rather than subtracting 1, so from menu 0 of 4 it reaches
            // menu 3.
            highlighted = (highlighted + (key.virtualKey == VK_LEFT ? count - 1 : 1)) % count;
            if (open) {
                // Opening again puts the highlight on the first item of the new menu; the old item
                // index means nothing there.
                Open(window, highlighted);
            }
            return;
        case VK_UP:
        case VK_DOWN:
            if (!open) {
                Open(window, highlighted);
            } else {
                MoveItem(key.virtualKey == VK_UP ? -1 : 1);
            }
            return;
        case VK_RETURN:
        case VK_SPACE:
            if (!open) {
                Open(window, highlighted);
            } else {
                Choose(item);
            }
            return;
        default:
            break;
    }
    if (key.character == 0) {
        return;
    }
    const char letter = static_cast<char>(std::tolower(static_cast<unsigned char>(key.character)));
    // With the menu closed a letter names a menu on the bar; with it open, an item of that menu.
    if (!open) {
        OpenByMnemonic(window, letter);
        return;
    }
    const auto& items = popups[static_cast<std::size_t>(highlighted)].items;
    for (std::size_t at = 0; at < items.size(); ++at) {
        if (!items[at].separator && MnemonicOf(items[at].label) == letter) {
            // The highlight moves before the choice, so a grayed item, which Choose refuses, is
            // left highlighted in the open menu.
            item = static_cast<int>(at);
            Choose(item);
            return;
        }
    }
}

void MenuBar::DrawBar(Canvas& canvas, HitMap& hits, HWND owner, int line) {
    const std::vector<view::MenuPopup> popups = view::MenuBar(owner);
    canvas.Fill(CellRect{line, 0, 1, canvas.Columns()}, Look::Bar);
    starts.clear();
    int column = 1;
    for (std::size_t popup = 0; popup < popups.size(); ++popup) {
        const std::string& label = popups[popup].label;
        // One blank on each side belongs to the name and can be clicked. "&File" takes 4 + 2 cells
        // from column 1, so the next menu starts at column 7.
        const int width = static_cast<int>(WithoutMnemonic(label).size()) + 2;
        const bool lit = window == owner && highlighted == static_cast<int>(popup);
        DrawLabel(canvas, line, column + 1, label, lit ? Look::BarHighlight : Look::Bar,
                  lit ? Look::BarHighlight : Look::Mnemonic);
        if (lit) {
            canvas.Text(line, column, " ", 1, Look::BarHighlight);
            canvas.Text(line, column + width - 1, " ", 1, Look::BarHighlight);
        }
        starts.push_back(column);
        // The action runs after this method has returned, so the owner and the index are captured
        // by value. Whether the window accepts input is asked at the click, not at the drawing.
        hits.Add(CellRect{line, column, 1, width}, [this, owner, popup](const TerminalInput& input) {
            if (input.kind != TerminalInput::Kind::Click || !view::AcceptsInput(owner)) {
                return;
            }
            if (open && highlighted == static_cast<int>(popup)) {
                Leave();
            } else {
                Open(owner, static_cast<int>(popup));
            }
        });
        column += width;
    }
}

void MenuBar::DrawOpenMenu(Canvas& canvas, HitMap& hits, int line) {
    const std::vector<view::MenuPopup> popups = Popups();
    // starts dates from the last DrawBar and the menus are fetched now, so the index is checked
    // against both.
    if (!open || highlighted >= static_cast<int>(popups.size()) ||
        highlighted >= static_cast<int>(starts.size())) {
        return;
    }
    const view::MenuPopup& popup = popups[static_cast<std::size_t>(highlighted)];
    const int width = ItemsWidth(popup) + 2;
    // A menu that would pass the right edge moves left: on 80 columns, one 20 wide that starts at
    // 70 is drawn at 60. One wider than the screen starts at 0.
    const int column =
        std::max(0, std::min(starts[static_cast<std::size_t>(highlighted)], canvas.Columns() - width));
    const CellRect area{line, column, static_cast<int>(popup.items.size()) + 2, width};
    // A click beside the open menu closes it; one on the menu itself stays with it.
    hits.Add(CellRect{line, 0, canvas.Lines() - line, canvas.Columns()}, [this](const TerminalInput& input) {
        if (input.kind == TerminalInput::Kind::Click) {
            Leave();
        }
    });
    canvas.Fill(area, Look::Menu);
    canvas.Frame(area, Look::Menu, "");
    // The hit map takes the topmost area only, so the order of adding matters: the closing area
    // lies lowest, this empty action covers it under the frame and the separators, and the items'
    // rows go on top. Without it, a click on a separator would close the menu.
    hits.Add(area, [](const TerminalInput&) {});
    for (std::size_t at = 0; at < popup.items.size(); ++at) {
        const view::MenuItem& entry = popup.items[at];
        const int itemLine = line + 1 + static_cast<int>(at);
        if (entry.separator) {
            canvas.Rule(itemLine, column, width, Look::Menu);
            continue;
        }
        const bool lit = static_cast<int>(at) == item;
        const Look look = entry.grayed ? Look::Grayed : lit ? Look::MenuHighlight : Look::Menu;
        const CellRect row{itemLine, column + 1, 1, width - 2};
        canvas.Fill(row, look);
        DrawLabel(canvas, itemLine, column + 2, entry.label, look, look);
        // Hints are aligned right, ending one blank before the frame.
        canvas.Text(itemLine, column + width - 2 - static_cast<int>(entry.hint.size()), entry.hint,
                    static_cast<int>(entry.hint.size()), look);
        hits.Add(row, [this, at](const TerminalInput& input) {
            if (input.kind == TerminalInput::Kind::Click) {
                item = static_cast<int>(at);
                Choose(item);
            }
        });
    }
}

}  // namespace platform::terminal
