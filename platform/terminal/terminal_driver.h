// SPDX-License-Identifier: MIT
#pragma once

// The terminal driver: the main window over the whole terminal (its menu bar on the first line,
// its client area below, its caption on the last line), dialogs as framed boxes over it, message
// boxes and the file dialog as boxes of the driver's own, and the wait for input that reads the
// terminal. Every rectangle of the core is in pixels of a character cell (cells.h).

#include <functional>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/driver.h"
#include "platform/terminal/control_drawing.h"
#include "platform/terminal/edit_clipboard.h"
#include "platform/terminal/hit_map.h"
#include "platform/terminal/menu_bar.h"
#include "platform/terminal/terminal.h"

namespace platform::terminal {

class TerminalDriver : public Driver {
public:
    explicit TerminalDriver(Terminal& terminal) : terminal(terminal) {}

    void WindowCreated(HWND window) override;
    void WindowDestroyed(HWND window) override;
    void WindowChanged(HWND window, Change what) override;
    void DefaultKey(HWND window, UINT message, WPARAM key) override;

    RECT WorkArea() override;
    SIZE MeasureText(const FontSpec&, const char*, int length) override;
    SIZE AverageCharSize(const FontSpec&) override;
    int ListRowsPerPage(HWND list) override;

    std::optional<std::string> ClipboardText() override { return clipboardText; }
    void SetClipboardText(const std::string& text) override { clipboardText = text; }

    int MessageBox(HWND owner, const char* text, const char* caption, UINT type) override;
    std::optional<std::string> FileDialog(const FileDialogRequest& request) override;

    bool WaitForInput() override;

    // A box of the driver's own over the program's windows, until it is done: draw puts it on
    // the screen drawn behind it, take acts on one input and returns true once the box is done.
    // Returns false when the program must end first (SIGTERM, SIGHUP, a terminal gone).
    // A click or the wheel goes to what draw left in the hit map before take sees it.
    bool RunModal(const std::function<void(Canvas&, HitMap&)>& draw,
                  const std::function<bool(const TerminalInput&)>& take);

private:
    void Paint();
    void PaintWindows();
    void PaintMainWindow();
    void PaintDialog(HWND dialog);
    void Take(const TerminalInput& input);
    void TakeKey(const TerminalInput& key);
    // The main window fills the terminal; false when it does already.
    bool FitMainWindow();
    void FollowLabelEdit();
    CellRect DialogPlace(const view::WindowState& dialog) const;

    Terminal& terminal;
    HWND mainWindow = nullptr;
    std::vector<HWND> topLevels;  // in the order they were made, which is the order they lie in
    MenuBar menuBar;
    HitMap hits;
    std::unordered_map<HWND, ListScroll> scrolls;
    LabelEdit labelEdit;
    // A terminal gives a program no clipboard of the system's; this one lasts for the run.
    std::optional<std::string> clipboardText;
    bool ending = false;
};

}  // namespace platform::terminal
