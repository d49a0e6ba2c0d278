// SPDX-License-Identifier: MIT

// The driver's entry points: what it keeps of the windows, the screen drawn from them, and the
// wait for input.

#include "platform/terminal/terminal_driver.h"

#include <curses.h>
#include <strings.h>

#include <algorithm>

#include "platform/terminal/cells.h"
#include "platform/terminal/file_dialog.h"
#include "platform/terminal/message_box.h"

namespace platform::terminal {
namespace {

constexpr int MENU_LINE = 0;
constexpr int CLIENT_LINE = 1;
constexpr int LINES_BESIDE_CLIENT = 2;  // the menu bar and the caption line
constexpr int SIDEWAYS_STEP = 4;        // columns a list box's lines move for Left or Right

}  // namespace

void TerminalDriver::WindowCreated(HWND window) {
    if (view::Parent(window)) {
        return;
    }
    topLevels.push_back(window);
    if (!mainWindow && !view::IsDialog(window)) {
        mainWindow = window;
    }
}

void TerminalDriver::WindowDestroyed(HWND window) {
    std::erase(topLevels, window);
    scrolls.erase(window);
    if (window == mainWindow) {
        mainWindow = nullptr;
        menuBar.Leave();
    }
    if (window == labelEdit.list) {
        labelEdit.list = nullptr;
    }
}

void TerminalDriver::WindowChanged(HWND window, Change what) {
    if (what == Change::LabelEdit && window == labelEdit.list && !view::ListLabelEditOpen(window)) {
        labelEdit.list = nullptr;
    }
}

// Alt with a letter opens that menu of the window's top-level window; F10 gives its bar the
// keyboard; Left and Right scroll a list box's lines sideways; another key down may be an edit
// box's clipboard key. Other keys do nothing here.
void TerminalDriver::DefaultKey(HWND window, UINT message, WPARAM key) {
    if (message == WM_KEYDOWN && (key == VK_LEFT || key == VK_RIGHT) &&
        strcasecmp(view::ClassName(window).c_str(), "LISTBOX") == 0) {
        // The lines scroll sideways as a list box's scroll bar would move them.
        scrolls[window].left += key == VK_LEFT ? -SIDEWAYS_STEP : SIDEWAYS_STEP;
        return;
    }
    if (message == WM_KEYDOWN) {
        EditClipboardKey(*this, window, key);
        return;
    }
    const HWND topLevel = view::TopLevel(window);
    if (topLevel != mainWindow || !mainWindow) {
        return;
    }
    if (message == WM_SYSCHAR && key > ' ') {
        menuBar.OpenByMnemonic(mainWindow, static_cast<char>(key));
    } else if ((message == WM_SYSKEYDOWN && key == VK_F10) || (message == WM_SYSKEYUP && key == VK_MENU)) {
        menuBar.EnterKeyboardMode(mainWindow);
    }
}

RECT TerminalDriver::WorkArea() {
    const int columns = terminal.IsOpen() ? terminal.Screen().Columns() : 80;
    const int lines = terminal.IsOpen() ? terminal.Screen().Lines() : 24;
    return RECT{0, 0, columns * CELL_WIDTH, std::max(lines - LINES_BESIDE_CLIENT, 1) * CELL_HEIGHT};
}

SIZE TerminalDriver::MeasureText(const FontSpec&, const char*, int length) {
    return SIZE{CELL_WIDTH * length, TEXT_HEIGHT};
}

SIZE TerminalDriver::AverageCharSize(const FontSpec&) {
    return SIZE{CELL_WIDTH, TEXT_HEIGHT};
}

int TerminalDriver::ListRowsPerPage(HWND list) {
    return VisibleRows(list);
}

int TerminalDriver::MessageBox(HWND, const char* text, const char* caption, UINT type) {
    return RunMessageBox(*this, text, caption, type);
}

std::optional<std::string> TerminalDriver::FileDialog(const FileDialogRequest& request) {
    return RunFileDialog(*this, request);
}

bool TerminalDriver::WaitForInput() {
    input::ClearInputGiven();
    while (!ending && !input::InputGiven()) {
        if (FitMainWindow()) {
            break;
        }
        FollowLabelEdit();
        Paint();
        Take(terminal.Next());
    }
    return !ending;
}

bool TerminalDriver::RunModal(const std::function<void(Canvas&, HitMap&)>& draw,
                              const std::function<bool(const TerminalInput&)>& take) {
    while (!ending) {
        terminal.Screen().Clear();
        hits.Clear();
        PaintWindows();
        // Nothing behind the box takes a click while it is shown.
        hits.Clear();
        hits.Add(CellRect{0, 0, terminal.Screen().Lines(), terminal.Screen().Columns()},
                 [](const TerminalInput&) {});
        draw(terminal.Screen(), hits);
        terminal.Screen().Show();
        const TerminalInput input = terminal.Next();
        if (input.kind == TerminalInput::Kind::Ended) {
            ending = true;
            break;
        }
        if (input.kind == TerminalInput::Kind::Resize) {
            FitMainWindow();
            continue;
        }
        if (input.kind == TerminalInput::Kind::Click || input.kind == TerminalInput::Kind::Wheel) {
            hits.Act(input);
        }
        if (take(input)) {
            return true;
        }
    }
    return false;
}

bool TerminalDriver::FitMainWindow() {
    const std::optional<view::WindowState> record = view::StateOf(mainWindow);
    if (!record || !record->visible) {
        return false;
    }
    const RECT wanted = WorkArea();
    if (record->rect.right - record->rect.left == wanted.right &&
        record->rect.bottom - record->rect.top == wanted.bottom) {
        return false;
    }
    input::Resize(mainWindow, wanted.right, wanted.bottom);
    return true;
}

// The core opens a list's label editor on F2 or a click on the selected item; the driver's own
// editor then takes the keys until Enter or Esc.
void TerminalDriver::FollowLabelEdit() {
    const HWND focused = GetFocus();
    if (labelEdit.list == nullptr && focused && view::ListLabelEditOpen(focused)) {
        labelEdit.list = focused;
        labelEdit.editor.StartWithBytes(view::ListLabelEditText(focused));
    }
}

void TerminalDriver::Paint() {
    terminal.Screen().Clear();
    hits.Clear();
    PaintWindows();
    menuBar.DrawOpenMenu(terminal.Screen(), hits, MENU_LINE + 1);
    terminal.Screen().Show();
}

void TerminalDriver::PaintWindows() {
    PaintMainWindow();
    for (HWND window : topLevels) {
        if (window != mainWindow) {
            PaintDialog(window);
        }
    }
}

void TerminalDriver::PaintMainWindow() {
    const std::optional<view::WindowState> record = view::StateOf(mainWindow);
    if (!record || !record->visible) {
        return;
    }
    Canvas& canvas = terminal.Screen();
    menuBar.DrawBar(canvas, hits, mainWindow, MENU_LINE);
    DrawContext context{canvas, hits, scrolls, labelEdit};
    DrawChildren(context, mainWindow, CLIENT_LINE, 0, Look::Plain);
    const int captionLine = canvas.Lines() - 1;
    canvas.Fill(CellRect{captionLine, 0, 1, canvas.Columns()}, Look::Bar);
    const int width = std::min(static_cast<int>(record->text.size()), canvas.Columns() - 8);
    canvas.Text(captionLine, (canvas.Columns() - width) / 2, record->text, width, Look::Bar);
    // The window's close box, at the caption's end as on the desktop; the program asks first.
    const CellRect closeBox{captionLine, canvas.Columns() - 3, 1, 3};
    canvas.Text(closeBox.line, closeBox.column, "[x]", 3, Look::Bar);
    hits.Add(closeBox, [window = mainWindow](const TerminalInput& input) {
        if (input.kind == TerminalInput::Kind::Click && view::AcceptsInput(window)) {
            input::CloseWindow(window);
        }
    });
}

// A dialog is drawn in the middle of the terminal, in a frame with its caption, whatever place
// the core gave it over its owner.
CellRect TerminalDriver::DialogPlace(const view::WindowState& dialog) const {
    const int columns = ColumnsOf(dialog.rect.right - dialog.rect.left) + 2;
    const int lines = LinesOf(dialog.rect.bottom - dialog.rect.top) + 2;
    const Canvas& canvas = terminal.Screen();
    return CellRect{std::max(0, (canvas.Lines() - lines) / 2), std::max(0, (canvas.Columns() - columns) / 2),
                    lines, columns};
}

void TerminalDriver::PaintDialog(HWND dialog) {
    const std::optional<view::WindowState> record = view::StateOf(dialog);
    if (!record || !record->visible) {
        return;
    }
    Canvas& canvas = terminal.Screen();
    const CellRect frame = DialogPlace(*record);
    // Clicks beside a dialog go nowhere while it is shown.
    hits.Add(CellRect{0, 0, canvas.Lines(), canvas.Columns()}, [](const TerminalInput&) {});
    canvas.Fill(frame, Look::Menu);
    canvas.Frame(frame, Look::Menu, record->text);
    if (record->style & WS_SYSMENU) {
        const CellRect closeBox{frame.line, frame.column + frame.columns - 4, 1, 3};
        canvas.Text(closeBox.line, closeBox.column, "[x]", 3, Look::Menu);
        hits.Add(closeBox, [dialog](const TerminalInput& input) {
            if (input.kind == TerminalInput::Kind::Click) {
                input::CloseWindow(dialog);
            }
        });
    }
    DrawContext context{canvas, hits, scrolls, labelEdit};
    DrawChildren(context, dialog, frame.line + 1, frame.column + 1, Look::Menu);
}

void TerminalDriver::Take(const TerminalInput& input) {
    switch (input.kind) {
        case TerminalInput::Kind::Ended:
            ending = true;
            return;
        case TerminalInput::Kind::Key:
            TakeKey(input);
            return;
        case TerminalInput::Kind::Click:
            if (!hits.Act(input) && menuBar.Active()) {
                menuBar.Leave();
            }
            return;
        case TerminalInput::Kind::Wheel:
            hits.Act(input);
            return;
        case TerminalInput::Kind::Resize:
        case TerminalInput::Kind::Nothing:
            return;
    }
}

void TerminalDriver::TakeKey(const TerminalInput& key) {
    if (menuBar.Active()) {
        menuBar.Key(key);
        return;
    }
    if (labelEdit.list) {
        const HWND list = labelEdit.list;
        switch (labelEdit.editor.Key(key)) {
            case LineEditor::Outcome::Confirmed:
                labelEdit.list = nullptr;
                input::EndLabelEdit(list, labelEdit.editor.Bytes().c_str());
                return;
            case LineEditor::Outcome::Cancelled:
                labelEdit.list = nullptr;
                input::EndLabelEdit(list, nullptr);
                return;
            default:
                return;
        }
    }
    if (key.virtualKey == 0 && key.character == 0) {
        beep();  // a character the program's code page cannot hold types nothing
        return;
    }
    input::Key(key.virtualKey, key.modifiers, key.character);
}

}  // namespace platform::terminal
