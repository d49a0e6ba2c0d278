// SPDX-License-Identifier: MIT
#pragma once

// The tree view that draws a list view. Mouse presses on rows and headings are handed to the
// core instead of selecting anything natively; the row under the mouse is tracked for the hover
// highlight, and a cell too narrow for its text shows the whole text as a tooltip. When the core
// changes the rows, the rows that only moved are scrolled and the cells that changed are drawn.

#include <QTreeView>

#include "platform/qt/list_view_shown_rows.h"
#include "platform/win32.h"

namespace platform::qt {

class ListViewWidget : public QTreeView {
public:
    ListViewWidget(HWND list, QWidget* parent);

    int HoveredRow() const { return hoveredRow; }
    // The one height of all rows, which the view keeps once it has laid them out; 0 without rows.
    int RowHeight() const;
    // The core changed the rows' texts, and added ROWS_ADDED rows (fewer than none: removed).
    void ShowChangedRows(int rowsAdded);
    // A cell's text, as the paint under way read it for the row whose band starts at TOP, so
    // that the core is not asked twice; outside a paint, as the model has it now.
    QString CellText(const QModelIndex& index, int top) const;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;

private:
    void Hover(int row);
    void UpdateRow(int row);
    void ShowFocusChange();

    struct RowBand {
        int row;
        int top;
    };
    // The rows shown whose bands meet AREA, top to bottom.
    std::vector<RowBand> RowsIn(const QRegion& area) const;
    // The rows whose bands meet AREA, as they are drawn now.
    ListViewShownRows::Rows RowsNow(const QRegion& area) const;
    int RowsBottom() const;
    ListViewShownRows::Look LookNow() const;
    // Whether what the screen shows of the rows can be known: not while a child such as the label
    // editor covers some of them. Rows shown in another look are forgotten.
    bool CanKnowShownRows();
    // What of a paint's area does not show what it is meant to: the rows whose look changed, the
    // space below the rows, and the cells of plain rows whose text changed.
    struct Stale {
        QRegion rows;
        std::vector<QModelIndex> cells;
    };
    Stale StaleIn(const ListViewShownRows::Rows& now, const QRegion& area) const;
    // The rows below the first that changed moved by as many as were added, or fewer.
    void MoveShownRows(int rowsAdded);
    void DrawRows(const QRegion& area);
    void DrawPlainCells(const std::vector<QModelIndex>& cells);
    // Makes OPTION, the view's option for items, the option of ROW, drawn in BAND.
    void PlaceRow(QStyleOptionViewItem& option, int row, const QRect& band) const;
    // Draws the cell at INDEX from CELL, its row's option, in the cell's own STATE too.
    void DrawCell(QPainter& painter, QStyleOptionViewItem cell, const QModelIndex& index,
                  QStyle::State state) const;
    void DrawFocusFrame(QPainter& painter, const QStyleOptionViewItem& row) const;
    QBrush Background() const;
    // Moves pixels as the rows moved; false when it cannot, or when AREA, the paint's, leaves some
    // of them out.
    bool MovePixels(QPainter& painter, const ListViewShownRows::PixelMove& move, const QRegion& area);
    // Whether the band at TOP shows ROW whole after AREA was drawn: all of it was drawn, or the
    // cells that were not drawn showed what ROW has.
    bool DrawnWhole(int top, const ListViewShownRows::Row& row, const QRegion& area) const;
    // The cell of COLUMN in the band of rows that starts at TOP and is HEIGHT pixels high.
    QRect CellRect(int top, int height, int column) const;
    // What is drawn and shown again when the rows change, scroll or become current: the columns'
    // part of the viewport, top to bottom, as nothing is ever drawn beside it, or all of the
    // viewport when the columns take most of its width.
    QRect RowsArea() const;

    HWND list;
    int hoveredRow = -1;
    ListViewShownRows shownRows;
    bool drawStaleOnly = false;  // the next paint on the screen draws only what changed
    const ListViewShownRows::Rows* rowsInPaint = nullptr;  // the rows the paint under way read
};

}  // namespace platform::qt
