// SPDX-License-Identifier: MIT

// The list's painting: when the core changed the rows, the rows that only moved keep their pixels,
// moved into place, and only what changed is drawn again.

#include "platform/qt/list_view_widget.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>

#include <QBackingStore>
#include <QHeaderView>
#include <QImage>
#include <QPaintEngine>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyleOption>

namespace platform::qt {
namespace {

// Whether the painter paints the window's own pixels, the ones on the screen, rather than a picture
// taken of the widget.
bool PaintsTheScreen(const QWidget& widget, QPainter& painter) {
    QBackingStore* screen = widget.backingStore();
    return screen && painter.paintEngine() && painter.paintEngine()->paintDevice() == screen->paintDevice();
}

}  // namespace

void ListViewWidget::ShowChangedRows(int rowsAdded) {
    executeDelayedItemsLayout();
    if (CanKnowShownRows() && !shownRows.Empty()) {
        // Rows move only when some were added or removed; then the rows above the first that
        // changed stay where they are, and those below may have moved.
        if (rowsAdded != 0) {
            MoveShownRows(rowsAdded);
        }
        drawStaleOnly = true;
    }
    viewport()->update(RowsArea());
}

void ListViewWidget::MoveShownRows(int rowsAdded) {
    const ListViewShownRows::Rows now = RowsNow(viewport()->rect());
    const auto changed = std::find_if(now.begin(), now.end(), [this](const auto& row) {
        const ListViewShownRows::Row* before = shownRows.At(row.first);
        return !before || before->texts != row.second.texts;
    });
    if (changed == now.end()) {
        return;
    }
    const int from = changed->first;
    const int maxRows = std::min(std::abs(rowsAdded), static_cast<int>(now.size()));
    const int distance = shownRows.Moved(now, from, maxRows);
    if (distance != 0) {
        shownRows.Move(from, distance, viewport()->height());
    }
}

void ListViewWidget::paintEvent(QPaintEvent* event) {
    executeDelayedItemsLayout();
    QPainter painter(viewport());
    const bool onScreen = PaintsTheScreen(*viewport(), painter);
    bool staleOnly = false;
    if (onScreen) {
        staleOnly = drawStaleOnly && CanKnowShownRows() && !shownRows.Empty();
        drawStaleOnly = false;
        const std::optional<ListViewShownRows::PixelMove> move = shownRows.TakePixelMove();
        if (move && !(staleOnly && MovePixels(painter, *move, event->region()))) {
            shownRows.Forget();
            staleOnly = false;
        }
    }
    ListViewShownRows::Rows now = onScreen ? RowsNow(event->region()) : ListViewShownRows::Rows();
    const Stale stale = staleOnly ? StaleIn(now, event->region()) : Stale{event->region(), {}};
    // Each row and cell is filled as it is drawn, while its pixels are fresh in the processor's
    // cache: filling all of them first, then drawing text over pixels long evicted, made a
    // whole repaint a sixth slower. Only the space below the rows is filled here.
    const QRegion belowRows = stale.rows & QRect(0, RowsBottom(), viewport()->width(), viewport()->height());
    for (const QRect& rect : belowRows) {
        painter.fillRect(rect, Background());
    }
    painter.end();
    rowsInPaint = &now;
    DrawRows(stale.rows);
    DrawPlainCells(stale.cells);
    rowsInPaint = nullptr;
    // All of the paint's area now shows what it is meant to.
    const QRegion& area = event->region();
    if (!onScreen || !CanKnowShownRows()) {
        return;
    }
    // A row cut off at an edge would not be whole once scrolled further in, so it is not kept.
    const int height = RowHeight();
    for (auto& [top, row] : now) {
        const QRect band(0, top, viewport()->width(), height);
        if (!viewport()->rect().contains(band) || !area.intersects(band)) {
            continue;
        }
        if (DrawnWhole(top, row, area)) {
            shownRows.Shows(top, std::move(row));
        } else {
            shownRows.Unknown(top);
        }
    }
    shownRows.NoRowsBelow(RowsBottom());
}

// The rows that moved are moved in the window's own picture, which is what reaches the screen: the
// display server's copy of it is not always the same, so the widget's own scrolling would not do.
// They move by strips no taller than the distance, starting at the end they move towards, so that
// a strip is never drawn over pixels still to be moved.
bool ListViewWidget::MovePixels(QPainter& painter, const ListViewShownRows::PixelMove& move,
                                const QRegion& area) {
    const QRect rows = RowsArea();
    const QRect moving(rows.left(), move.from, rows.width(), viewport()->height() - move.from);
    QPaintDevice* window = painter.paintEngine()->paintDevice();
    const qreal scale = viewport()->devicePixelRatioF();
    if (window->devType() != QInternal::Image || scale != std::floor(scale) ||
        !(QRegion(moving) - area).isEmpty()) {
        return false;
    }
    const QImage& pixels = *static_cast<QImage*>(window);
    const QRect target = moving & moving.translated(0, move.distance);
    const int step = std::abs(move.distance);
    painter.save();
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    for (int done = 0; done < target.height(); done += step) {
        const int height = std::min(step, target.height() - done);
        const int top = move.distance > 0 ? target.bottom() + 1 - done - height : target.top() + done;
        const QRect strip(target.left(), top, target.width(), height);
        painter.drawImage(QRectF(strip), pixels,
                          QRectF(painter.deviceTransform().mapRect(strip.translated(0, -move.distance))));
    }
    painter.restore();
    return true;
}

QBrush ListViewWidget::Background() const {
    return viewport()->palette().brush(viewport()->backgroundRole());
}

QString ListViewWidget::CellText(const QModelIndex& index, int top) const {
    if (rowsInPaint) {
        const auto row = rowsInPaint->find(top);
        if (row != rowsInPaint->end() && index.column() < row->second.texts.size()) {
            return row->second.texts[index.column()];
        }
    }
    return index.data(Qt::DisplayRole).toString();
}

// A scroll moves the rows as an insert or a delete does, and the rows are moved and drawn the
// same way: Qt's own scroll would move the display server's copy of the pixels only, across the
// whole width, and draw every row scrolled into view, even where it shows what the row before it
// showed. A child over the rows moves with them, and only Qt's scroll moves it.
void ListViewWidget::scrollContentsBy(int dx, int dy) {
    const int distance = verticalScrollMode() == QAbstractItemView::ScrollPerItem ? dy * RowHeight() : dy;
    if (dx != 0 || distance == 0 || !CanKnowShownRows()) {
        shownRows.Forget();
        QTreeView::scrollContentsBy(dx, dy);
        return;
    }
    // Scrolled by a page or more, few cells show what they showed before.
    if (std::abs(distance) < viewport()->height()) {
        shownRows.Move(0, distance, viewport()->height());
        drawStaleOnly = true;
    } else {
        shownRows.Forget();
    }
    viewport()->update(RowsArea());
}

std::vector<ListViewWidget::RowBand> ListViewWidget::RowsIn(const QRegion& area) const {
    std::vector<RowBand> rows;
    const int height = RowHeight();
    if (height <= 0 || area.isEmpty()) {
        return rows;
    }
    const int scrolled = verticalScrollBar()->value();
    const int first = verticalScrollMode() == QAbstractItemView::ScrollPerItem ? scrolled : scrolled / height;
    for (int row = std::max(first, 0); row < model()->rowCount(); ++row) {
        const int top = visualRect(model()->index(row, 0)).top();
        if (top >= viewport()->height()) {
            break;
        }
        if (area.intersects(QRect(0, top, viewport()->width(), height))) {
            rows.push_back({row, top});
        }
    }
    return rows;
}

ListViewShownRows::Rows ListViewWidget::RowsNow(const QRegion& area) const {
    ListViewShownRows::Rows rows;
    const QModelIndex current = currentIndex();
    for (const auto [row, top] : RowsIn(area)) {
        ListViewShownRows::Row shown;
        for (int column = 0; column < model()->columnCount(); ++column) {
            shown.texts.push_back(model()->index(row, column).data(Qt::DisplayRole).toString());
        }
        shown.selected = selectionModel()->isRowSelected(row, QModelIndex());
        shown.framed = hasFocus() && current.row() == row;
        shown.hovered = row == hoveredRow;
        rows.emplace(top, std::move(shown));
    }
    return rows;
}

int ListViewWidget::RowsBottom() const {
    const int rows = model() ? model()->rowCount() : 0;
    return rows > 0 ? visualRect(model()->index(rows - 1, 0)).bottom() + 1 : 0;
}

ListViewShownRows::Look ListViewWidget::LookNow() const {
    ListViewShownRows::Look look;
    look.viewport = viewport()->size();
    look.scale = viewport()->devicePixelRatioF();
    look.headingOffset = header()->offset();
    for (int column = 0; column < header()->count(); ++column) {
        look.columnWidths.push_back(header()->sectionSize(column));
    }
    look.rowHeight = RowHeight();
    // The list's colours are the same in an inactive window unless the theme's differ.
    look.active = isActiveWindow() || palette().isEqual(QPalette::Active, QPalette::Inactive);
    look.font = font();
    look.palette = palette().cacheKey();
    return look;
}

bool ListViewWidget::CanKnowShownRows() {
    const QObjectList& children = viewport()->children();
    if (std::any_of(children.begin(), children.end(), [](const QObject* child) {
            return child->isWidgetType() && static_cast<const QWidget*>(child)->isVisible();
        })) {
        shownRows.Forget();
        return false;
    }
    shownRows.KeepFor(LookNow());
    return true;
}

ListViewWidget::Stale ListViewWidget::StaleIn(const ListViewShownRows::Rows& now, const QRegion& area) const {
    Stale stale;
    const int width = viewport()->width();
    const int height = RowHeight();
    stale.rows = QRect(0, RowsBottom(), width, viewport()->height());
    for (const auto& [top, row] : now) {
        const ListViewShownRows::Row* before = shownRows.At(top);
        if (before && *before == row) {
            continue;
        }
        if (!row.UpdatedByCellsFrom(before)) {
            stale.rows += QRect(0, top, width, height);
            continue;
        }
        for (int column = 0; column < row.texts.size(); ++column) {
            const QRect cell = CellRect(top, height, column);
            if (row.texts[column] != before->texts[column] && area.intersects(cell)) {
                stale.cells.push_back(indexAt(cell.center()));
            }
        }
    }
    stale.rows &= area;
    return stale;
}

// The rows that meet AREA, each on the list's background, as Qt's tree view draws them; but the
// tree view asks the display server where the pointer is on every paint, to show a branch under
// it hovered, and that round trip is a quarter of a millisecond of every key. The list has no
// branches, so it draws its rows itself.
void ListViewWidget::DrawRows(const QRegion& area) {
    const std::vector<RowBand> rows = RowsIn(area);
    if (rows.empty()) {
        return;
    }
    QPainter painter(viewport());
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    const int height = RowHeight();
    const QModelIndex current = currentIndex();
    // Qt marks the row under the pointer as hovered when the style asks for hover events.
    const bool styleHovers = viewport()->testAttribute(Qt::WA_Hover);
    for (const auto [row, top] : rows) {
        PlaceRow(option, row, QRect(0, top, viewport()->width(), height));
        painter.fillRect(option.rect, Background());
        for (int column = 0; column < header()->count(); ++column) {
            if (!area.intersects(CellRect(top, height, column) & option.rect)) {
                continue;
            }
            const QModelIndex index = model()->index(row, column);
            QStyle::State state = QStyle::State_None;
            state.setFlag(QStyle::State_Selected, selectionModel()->isSelected(index));
            state.setFlag(QStyle::State_MouseOver, styleHovers && row == hoveredRow);
            DrawCell(painter, option, index, state);
        }
        if (hasFocus() && current.row() == row) {
            DrawFocusFrame(painter, option);
        }
    }
}

// The cells of rows that are neither selected, current nor under the mouse, each on the list's
// background.
void ListViewWidget::DrawPlainCells(const std::vector<QModelIndex>& cells) {
    if (cells.empty()) {
        return;
    }
    QPainter painter(viewport());
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    const int height = RowHeight();
    for (const QModelIndex& index : cells) {
        const int top = visualRect(index).top();
        PlaceRow(option, index.row(), QRect(0, top, viewport()->width(), height));
        painter.fillRect(CellRect(top, height, index.column()), Background());
        DrawCell(painter, option, index, QStyle::State_None);
    }
}

// As the tree view gives a row's band and state to its cells: whether other rows follow.
void ListViewWidget::PlaceRow(QStyleOptionViewItem& option, int row, const QRect& band) const {
    option.rect = band;
    option.state.setFlag(QStyle::State_Sibling, row < model()->rowCount() - 1);
}

// As the tree view draws a cell of a row that selects whole rows: the style's row background,
// which never shows the selection, then the cell in the row's state and its own. Every item of
// the list is enabled.
void ListViewWidget::DrawCell(QPainter& painter, QStyleOptionViewItem cell, const QModelIndex& index,
                              QStyle::State state) const {
    cell.showDecorationSelected = true;
    cell.rect = CellRect(cell.rect.top(), cell.rect.height(), index.column());
    const int position = header()->visualIndex(index.column());
    const int last = header()->count() - 1;
    cell.viewItemPosition = last == 0          ? QStyleOptionViewItem::OnlyOne
                            : position == 0    ? QStyleOptionViewItem::Beginning
                            : position == last ? QStyleOptionViewItem::End
                                               : QStyleOptionViewItem::Middle;
    if (cell.state & QStyle::State_Enabled) {
        cell.palette.setCurrentColorGroup((cell.state & QStyle::State_Active) ? QPalette::Active
                                                                              : QPalette::Inactive);
    }
    cell.state |= state & ~QStyle::State_Selected;
    style()->drawPrimitive(QStyle::PE_PanelItemViewRow, &cell, &painter, this);
    cell.state |= state;
    itemDelegateForIndex(index)->paint(&painter, cell, index);
}

// As the tree view frames the current row when the list has the focus: across all columns, on the
// colour of the row's background.
void ListViewWidget::DrawFocusFrame(QPainter& painter, const QStyleOptionViewItem& row) const {
    QStyleOptionFocusRect frame;
    frame.QStyleOption::operator=(row);
    frame.state |= QStyle::State_KeyboardFocusChange;
    const QPalette::ColorGroup group =
        (row.state & QStyle::State_Enabled) ? QPalette::Normal : QPalette::Disabled;
    const bool selected = selectionModel()->isSelected(model()->index(currentIndex().row(), 0));
    frame.backgroundColor = row.palette.color(group, selected ? QPalette::Highlight : QPalette::Window);
    const int left = row.showDecorationSelected ? 0 : header()->sectionPosition(0);
    const QRect rect(left - header()->offset(), row.rect.top(), header()->length() - left, row.rect.height());
    frame.rect = style()->visualRect(layoutDirection(), viewport()->rect(), rect);
    // Unclipped, Qt's raster engine hands the frame's few pixels to worker threads, as it does any
    // fill with many spans, and waiting for them to wake took a millisecond of a key; clipped to
    // the row, it blends them itself.
    painter.save();
    painter.setClipRect(row.rect, Qt::IntersectClip);
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &frame, &painter);
    painter.restore();
}

bool ListViewWidget::DrawnWhole(int top, const ListViewShownRows::Row& row, const QRegion& area) const {
    const auto drawn = [&area](const QRect& rect) { return (QRegion(rect) - area).isEmpty(); };
    const int height = RowHeight();
    const QRect rows = RowsArea();
    if (drawn(QRect(rows.left(), top, rows.width(), height))) {
        return true;
    }
    const ListViewShownRows::Row* before = shownRows.At(top);
    if (!row.UpdatedByCellsFrom(before)) {
        return false;
    }
    for (int column = 0; column < row.texts.size(); ++column) {
        if (row.texts[column] != before->texts[column] && !drawn(CellRect(top, height, column))) {
            return false;
        }
    }
    return true;
}

QRect ListViewWidget::CellRect(int top, int height, int column) const {
    return QRect(columnViewportPosition(column), top, columnWidth(column), height);
}

// Filling part of every line of the window's picture costs about twice as much for each pixel as
// filling whole lines, so the columns are drawn alone only when they leave much of the width blank.
QRect ListViewWidget::RowsArea() const {
    QRect columns;
    for (int column = 0; column < header()->count(); ++column) {
        columns |= QRect(columnViewportPosition(column), 0, columnWidth(column), viewport()->height());
    }
    columns &= viewport()->rect();
    return columns.width() * 4 <= viewport()->width() * 3 ? columns : viewport()->rect();
}

}  // namespace platform::qt
