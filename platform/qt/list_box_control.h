// SPDX-License-Identifier: MIT
#pragma once

// The LISTBOX control: the core's lines, in its order; the caret line the core's keys move is
// marked and kept in view, and shown selected without LBS_NOSEL, where a click on a line goes to
// the core, and the wheel scrolls as in any list. The
// horizontal scroll bar appears only once the program has set a horizontal extent wider than the box.
// A list box whose lines cannot be selected is text to read: screen readers read its lines as the
// description of its window when the window opens, as they would a dialog's message.

#include "platform/qt/native_window.h"

class QListWidget;

namespace platform::qt {

class ListBoxControl : public NativeWindow {
public:
    ListBoxControl(HWND handle, QWidget* parent);

    void Update(Change what) override;
    // The lines fully visible; 0 before there are lines to measure.
    int RowsPerPage() const;

private:
    void ShowLines();
    void ShowExtent();
    void ShowCaret();

    QListWidget* list;
    bool selects = false;  // the style lacks LBS_NOSEL
};

}  // namespace platform::qt
