// SPDX-License-Identifier: MIT

// The tree view that draws a list view: clicks to the core, the hovered row highlighted.

#include "platform/qt/list_view_widget.h"

#include <algorithm>

#include <QHeaderView>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QToolTip>

#include "platform/driver.h"
#include "platform/qt/list_view_accessible.h"
#include "platform/qt/list_view_delegate.h"
#include "platform/qt/list_view_scroll_bar.h"

namespace platform::qt {
namespace {

// Qt's item views, the list and its heading, draw all they show again when the window is
// activated or deactivated, as the colours of an inactive window may differ; the list's do not.
bool ActivationChangesNothing(const QWidget& view, const QEvent& event) {
    return (event.type() == QEvent::WindowActivate || event.type() == QEvent::WindowDeactivate) &&
           view.palette().isEqual(QPalette::Active, QPalette::Inactive);
}

// A second click that comes quickly after the first is a click of its own: every click on a
// heading sorts. A double-click on the divider between two headings asks the core to fit the
// column left of it, and a divider the user drags gives the core the column's new width; the
// widths shown are always the core's.
class Heading : public QHeaderView {
public:
    Heading(HWND list, QWidget* parent) : QHeaderView(Qt::Horizontal, parent), list(list) {
        setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    }

protected:
    void mousePressEvent(QMouseEvent* event) override {
        dragging = DividerLeftOf(event->position().toPoint()) >= 0;
        QHeaderView::mousePressEvent(event);
    }

    void mouseReleaseEvent(QMouseEvent* event) override {
        QHeaderView::mouseReleaseEvent(event);
        if (dragging) {
            dragging = false;
            ReportWidths();
        }
    }

    bool viewportEvent(QEvent* event) override {
        return ActivationChangesNothing(*this, *event) ? QAbstractScrollArea::viewportEvent(event)
                                                       : QHeaderView::viewportEvent(event);
    }

    void mouseDoubleClickEvent(QMouseEvent* event) override {
        const int column = DividerLeftOf(event->position().toPoint());
        if (column >= 0) {
            dragging = false;
            input::FitListColumn(list, column);
            event->accept();
        } else {
            mousePressEvent(event);
        }
    }

private:
    // The column whose right edge lies under the point, or -1 away from every divider.
    int DividerLeftOf(const QPoint& point) const {
        const int grip = style()->pixelMetric(QStyle::PM_HeaderGripMargin, nullptr, this);
        const int left = logicalIndexAt(point - QPoint(grip, 0));
        const int right = logicalIndexAt(point + QPoint(grip, 0));
        return left >= 0 && left != right ? left : -1;
    }

    void ReportWidths() {
        for (int column = 0; column < count(); ++column) {
            if (view::ListColumnAt(list, column).width != sectionSize(column)) {
                input::SizeListColumn(list, column, sectionSize(column));
            }
        }
    }

    HWND list;
    bool dragging = false;  // the press was on a divider, so the release ends a drag
};

// Events after which the pixels of a widget may no longer be the ones it drew.
bool MayChangePixels(const QEvent& event) {
    switch (event.type()) {
        case QEvent::Resize:
        case QEvent::Show:
        case QEvent::Hide:
        case QEvent::ChildAdded:
        case QEvent::ChildRemoved:
        case QEvent::StyleChange:
        case QEvent::PaletteChange:
        case QEvent::FontChange:
        case QEvent::LayoutDirectionChange:
        case QEvent::EnabledChange:
            return true;
        default:
            return false;
    }
}

int RowAt(const QTreeView& view, const QPoint& position) {
    const QModelIndex index = view.indexAt(position);
    return index.isValid() ? index.row() : -1;
}

// The modifiers held with a click, as the core reads them.
unsigned ModifiersOf(const QMouseEvent& event) {
    const Qt::KeyboardModifiers held = event.modifiers();
    return ((held & Qt::ShiftModifier) ? ModShift : ModNone) |
           ((held & Qt::ControlModifier) ? ModCtrl : ModNone);
}

}  // namespace

ListViewWidget::ListViewWidget(HWND list, QWidget* parent) : QTreeView(parent), list(list) {
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setUniformRowHeights(true);
    setAllColumnsShowFocus(true);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setFocusPolicy(Qt::ClickFocus);
    setMouseTracking(true);
    // The list draws its own background, so that pixels scrolled into place are not cleared.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    setVerticalScrollBar(new ListViewScrollBar(Qt::Vertical, this));
    setHorizontalScrollBar(new ListViewScrollBar(Qt::Horizontal, this));
    auto* delegate = new ListViewDelegate(this);
    setItemDelegate(delegate);
    setHeader(new Heading(list, this));
    QObject::connect(header(), &QHeaderView::sectionResized, this,
                     [delegate] { delegate->ColumnsResized(); });
    header()->setSectionsClickable(true);
    header()->setSectionsMovable(false);
    header()->setSortIndicatorShown(false);
    header()->setStretchLastSection(false);
    QObject::connect(header(), &QHeaderView::sectionClicked, this,
                     [list](int column) { input::ClickListHeading(list, column); });
    // The selection stays as visible without the focus as with it.
    QPalette colours = palette();
    colours.setColor(QPalette::Inactive, QPalette::Highlight,
                     colours.color(QPalette::Active, QPalette::Highlight));
    colours.setColor(QPalette::Inactive, QPalette::HighlightedText,
                     colours.color(QPalette::Active, QPalette::HighlightedText));
    setPalette(colours);
}

// Asked of the row at the top: the view looks a row up starting from the last one it was asked
// of, and the rows asked of next are the ones shown.
int ListViewWidget::RowHeight() const {
    if (!model() || model()->rowCount() == 0) {
        return 0;
    }
    const QModelIndex top = indexAt(QPoint(std::max(columnViewportPosition(0), 0), 0));
    return rowHeight(top.isValid() ? top : model()->index(0, 0));
}

void ListViewWidget::mousePressEvent(QMouseEvent* event) {
    setFocus(Qt::MouseFocusReason);
    if (event->button() == Qt::LeftButton) {
        input::ClickListItem(list, RowAt(*this, event->position().toPoint()), 1, ModifiersOf(*event));
    }
    event->accept();
}

void ListViewWidget::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        input::ClickListItem(list, RowAt(*this, event->position().toPoint()), 2, ModifiersOf(*event));
    }
    event->accept();
}

// Qt makes the first row current when the view gets the focus without a current row, and a
// screen reader would hear of it; the core alone decides which item has the focus.
void ListViewWidget::focusInEvent(QFocusEvent* event) {
    event->accept();
    ShowFocusChange();
}

// Qt draws the whole list again when it loses the focus.
void ListViewWidget::focusOutEvent(QFocusEvent* event) {
    event->accept();
    ShowFocusChange();
}

// The focus shows on the current row and the frame, so only they are drawn again.
void ListViewWidget::ShowFocusChange() {
    update(QRegion(rect()).subtracted(contentsRect()));
    UpdateRow(currentIndex().row());
}

void ListViewWidget::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
}

void ListViewWidget::mouseMoveEvent(QMouseEvent* event) {
    Hover(RowAt(*this, event->position().toPoint()));
    event->accept();
}

void ListViewWidget::leaveEvent(QEvent* event) {
    Hover(-1);
    QTreeView::leaveEvent(event);
}

bool ListViewWidget::viewportEvent(QEvent* event) {
    if (MayChangePixels(*event)) {
        shownRows.Forget();
    }
    if (ActivationChangesNothing(*this, *event)) {
        return QAbstractScrollArea::viewportEvent(event);
    }
    if (event->type() != QEvent::ToolTip) {
        return QTreeView::viewportEvent(event);
    }
    const auto* help = static_cast<QHelpEvent*>(event);
    const QModelIndex cell = indexAt(help->pos());
    const QString text = cell.isValid() ? cell.data(Qt::DisplayRole).toString() : QString();
    const QRect shown = visualRect(cell);
    const int margin = style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1;
    if (text.isEmpty() || fontMetrics().horizontalAdvance(text) + 2 * margin <= shown.width()) {
        QToolTip::hideText();
    } else {
        QToolTip::showText(help->globalPos(), text, viewport(), shown);
    }
    return true;
}

void ListViewWidget::Hover(int row) {
    if (row != hoveredRow) {
        UpdateRow(hoveredRow);
        hoveredRow = row;
        UpdateRow(hoveredRow);
    }
}

void ListViewWidget::UpdateRow(int row) {
    if (row < 0 || !model() || row >= model()->rowCount()) {
        return;
    }
    const QRect cell = visualRect(model()->index(row, 0));
    const QRect rows = RowsArea();
    viewport()->update(QRect(rows.left(), cell.top(), rows.width(), cell.height()));
}

// As the tree view does, but its rows are drawn again across the columns only, as the list's
// other changes are: a row drawn across the whole width would make Qt clip the paint to a shape
// other than a rectangle, which draws text several times slower.
void ListViewWidget::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    QAbstractItemView::currentChanged(current, previous);
    UpdateRow(previous.row());
    UpdateRow(current.row());
    AnnounceCurrentCell(this, current);
}

}  // namespace platform::qt
