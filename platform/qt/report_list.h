// SPDX-License-Identifier: MIT
#pragma once

// The report list view: a heading row whose clicks go to the core, one row per item with the
// core's selection shown across the whole row (also while the list has no focus), the row under
// the mouse highlighted, and the in-place editor on the first column while the core has it open.
// Clicks go to the core, which decides selection, activation and label editing.

#include "platform/qt/native_window.h"

namespace platform::qt {

class LabelEditor;
class ReportModel;
class ReportView;

class ReportList : public NativeWindow {
public:
    ReportList(HWND handle, QWidget* parent);

    void Update(Change what) override;
    // Shows the rows, columns and selection the core changed since the last settle. Items change
    // many times while a program fills a list; the view catches up once, before Qt next paints.
    void Settle() override;
    // The rows fully visible in the viewport; 0 before the list has rows to measure.
    int RowsPerPage() const;

private:
    void ShowColumns();
    void ShowSelection();
    void ShowSortArrow();
    void ShowLabelEditor();

    ReportView* view;
    ReportModel* model;
    bool columnsChanged = true;
    bool rowsChanged = true;
    bool selectionChanged = true;
    bool labelEditChanged = false;
    QPointer<LabelEditor> editor;  // while the core has the label editor open
};

}  // namespace platform::qt
