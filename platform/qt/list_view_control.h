// SPDX-License-Identifier: MIT
#pragma once

// A list view as the user sees it: a heading row whose clicks go to the core, one row per item
// with the core's selection shown across the whole row (also while the list has no focus), the
// row under the mouse highlighted, and the in-place editor on the first column while the core has
// it open. Clicks go to the core, which decides selection, activation and label editing.

#include "platform/qt/native_window.h"

namespace platform::qt {

class LabelEditor;
class ListViewModel;
class ListViewWidget;

class ListViewControl : public NativeWindow {
public:
    ListViewControl(HWND handle, QWidget* parent);

    void Update(Change what) override;
    // Shows the rows, columns and selection the core changed since the last settle. Items change
    // many times while a program fills a list; the view catches up once, before Qt next paints.
    void Settle() override;
    // The rows fully visible in the viewport; 0 before the list has rows to measure.
    int RowsPerPage() const;

private:
    void ShowName();
    void ShowColumns();
    void ShowSelection();
    void ShowSortArrow();
    void ShowLabelEditor();

    ListViewWidget* view;
    ListViewModel* model;
    bool columnsChanged = true;
    bool rowsChanged = true;
    bool selectionChanged = true;
    bool labelEditChanged = false;
    bool textsChanged = false;     // the program repainted: what a screen reader read may be stale
    QPointer<LabelEditor> editor;  // while the core has the label editor open
};

}  // namespace platform::qt
