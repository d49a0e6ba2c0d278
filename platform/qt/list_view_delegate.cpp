// SPDX-License-Identifier: MIT

// A list view's cells: the hover tint, the style's cell without text, and the kept text layout.

#include "platform/qt/list_view_delegate.h"

#include <QApplication>
#include <QPainter>

#include "platform/qt/list_view_widget.h"

namespace platform::qt {
namespace {

// Of a cell that is not selected, hovered or edited, has no background, check box or icon, the
// style draws nothing but the text.
bool DrawsOnlyText(const QStyleOptionViewItem& cell) {
    constexpr QStyle::State DRAWN_STATES =
        QStyle::State_Selected | QStyle::State_MouseOver | QStyle::State_Editing | QStyle::State_HasFocus;
    constexpr QStyleOptionViewItem::ViewItemFeatures DRAWN_FEATURES =
        QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDecoration;
    return !(cell.state & DRAWN_STATES) && !(cell.features & DRAWN_FEATURES) &&
           cell.backgroundBrush.style() == Qt::NoBrush;
}

}  // namespace

ListViewDelegate::ListViewDelegate(ListViewWidget* view) : QStyledItemDelegate(view), view(view) {}

void ListViewDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                             const QModelIndex& index) const {
    if (index.row() == view->HoveredRow() && !(option.state & QStyle::State_Selected)) {
        QColor hover = option.palette.color(QPalette::Highlight);
        hover.setAlpha(48);
        painter->fillRect(option.rect, hover);
    }
    // The style fits a focus frame to the text it lays out itself: the focused cell, one at most,
    // is left to it whole.
    if (option.state & QStyle::State_HasFocus) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    QStyleOptionViewItem cell = option;
    initStyleOption(&cell, index);
    const QString text = cell.text;
    cell.text.clear();
    if (!DrawsOnlyText(cell)) {
        const QWidget* widget = cell.widget;
        const QStyle* style = widget ? widget->style() : QApplication::style();
        style->drawControl(QStyle::CE_ItemViewItem, &cell, painter, widget);
    }
    if (!text.isEmpty()) {
        PaintText(painter, cell, text);
    }
}

// Where and in which colour the style draws an item's text: in the text's rectangle less the
// focus frame's margin, centred as the item is aligned, clipped to the cell.
void ListViewDelegate::PaintText(QPainter* painter, const QStyleOptionViewItem& cell,
                                 const QString& text) const {
    const QWidget* widget = cell.widget;
    const QStyle* style = widget ? widget->style() : QApplication::style();
    QPalette::ColorGroup group = (cell.state & QStyle::State_Enabled) ? QPalette::Normal : QPalette::Disabled;
    if (group == QPalette::Normal && !(cell.state & QStyle::State_Active)) {
        group = QPalette::Inactive;
    }
    const bool selected = (cell.state & QStyle::State_Selected) && !(cell.state & QStyle::State_Editing);
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
    const QRect textRect =
        style->subElementRect(QStyle::SE_ItemViewItemText, &cell, widget).adjusted(margin, 0, -margin, 0);

    QTextOption option;
    option.setWrapMode(QTextOption::ManualWrap);
    option.setTextDirection(cell.direction);
    option.setAlignment(QStyle::visualAlignment(cell.direction, cell.displayAlignment));
    const QTextLayout& layout = layouts.Find(text, cell.font, option, textRect.width());
    const QRect placed = QStyle::alignedRect(Qt::LayoutDirectionAuto, cell.displayAlignment,
                                             layout.boundingRect().size().toSize(), textRect);

    const QPointF origin(textRect.x(), placed.top());
    const QPen pen = painter->pen();
    painter->setPen(cell.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text));
    // Like the style, the text is clipped to its cell; but a clip for every cell costs more than
    // its text, and only a cell too small for its line (the ellipsis alone, or no room at all)
    // has text outside it.
    if (cell.rect.contains(QRect(origin.toPoint(), placed.size()))) {
        layout.draw(painter, origin);
    } else {
        painter->save();
        painter->setClipRect(cell.rect);
        layout.draw(painter, origin);
        painter->restore();
    }
    painter->setPen(pen);
}

}  // namespace platform::qt
