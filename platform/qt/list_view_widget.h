// SPDX-License-Identifier: MIT
#pragma once

// The tree view that draws a list view. Mouse presses on rows and headings are handed to the
// core instead of selecting anything natively; the row under the mouse is tracked for the hover
// highlight, and a cell too narrow for its text shows the whole text as a tooltip.

#include <QTreeView>

#include "platform/win32.h"

namespace platform::qt {

class ListViewWidget : public QTreeView {
public:
    ListViewWidget(HWND list, QWidget* parent);

    int HoveredRow() const { return hoveredRow; }
    // The one height of all rows, which the view keeps once it has laid them out; 0 without rows.
    int RowHeight() const { return model() && model()->rowCount() > 0 ? rowHeight(model()->index(0, 0)) : 0; }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    bool viewportEvent(QEvent* event) override;

private:
    void Hover(int row);
    void UpdateRow(int row);

    HWND list;
    int hoveredRow = -1;
};

}  // namespace platform::qt
