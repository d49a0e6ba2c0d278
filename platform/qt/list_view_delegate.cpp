// SPDX-License-Identifier: MIT

// A list view's cells: the hover tint, the style's cell without text, and the kept text layout.

#include "platform/qt/list_view_delegate.h"

#include <QApplication>
#include <QPainter>

#include "platform/qt/list_view_widget.h"

namespace platform::qt {
namespace {

const QStyle* StyleOf(const QStyleOptionViewItem& cell) {
    return cell.widget ? cell.widget->style() : QApplication::style();
}

// The style's rectangle for an item's text, less the focus frame's margin that the style leaves.
QRect StyleTextRect(const QStyle* style, const QStyleOptionViewItem& cell, const QString& text) {
    QStyleOptionViewItem withText = cell;
    withText.features |= QStyleOptionViewItem::HasDisplay;
    withText.text = text;
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, cell.widget) + 1;
    return style->subElementRect(QStyle::SE_ItemViewItemText, &withText, cell.widget)
        .adjusted(margin, 0, -margin, 0);
}

}  // namespace

ListViewDelegate::ListViewDelegate(ListViewWidget* view) : QStyledItemDelegate(view), view(view) {}

void ListViewDelegate::ColumnsResized() {
    layouts.Clear();
    textAreas.clear();
}

void ListViewDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                             const QModelIndex& index) const {
    if (index.row() == view->HoveredRow() && !(option.state & QStyle::State_Selected)) {
        QColor hover = option.palette.color(QPalette::Highlight);
        hover.setAlpha(48);
        painter->fillRect(option.rect, hover);
    }
    // The list's model gives a cell its text alone: no font, colour, alignment, check box, icon or
    // background of its own. Of such a cell that is not selected, hovered, edited or focused the
    // style draws nothing but the text, so the cell is neither filled in from the model nor
    // drawn by the style; its text is the one the view read for this paint.
    constexpr QStyle::State DRAWN_STATES =
        QStyle::State_Selected | QStyle::State_MouseOver | QStyle::State_Editing | QStyle::State_HasFocus;
    if (!(option.state & DRAWN_STATES)) {
        const QString text = displayText(view->CellText(index, option.rect.top()), option.locale);
        if (!text.isEmpty()) {
            PaintText(painter, option, text);
        }
        return;
    }
    // The style fits a focus frame to the text it lays out itself, and so does a style that does
    // not show the decoration as selected with its highlight: such a cell is left to it whole.
    if ((option.state & QStyle::State_HasFocus) || !option.showDecorationSelected) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    QStyleOptionViewItem cell = option;
    initStyleOption(&cell, index);
    const QString text = cell.text;
    cell.text.clear();
    StyleOf(cell)->drawControl(QStyle::CE_ItemViewItem, &cell, painter, cell.widget);
    if (!text.isEmpty()) {
        PaintText(painter, cell, text);
    }
}

// A style that shows an item's decoration as selected gives its text the rest of the cell,
// whatever the text: what it gave for the last cell of the same size holds for this one. Another
// style fits the text's rectangle to the text, and is asked for every cell. (A view that selects
// whole rows, as the list does, always shows the decoration as selected.)
QRect ListViewDelegate::TextRect(const QStyleOptionViewItem& cell, const QString& text) const {
    const QStyle* style = StyleOf(cell);
    if (!cell.showDecorationSelected) {
        return StyleTextRect(style, cell, text);
    }
    if (style != areasStyle || cell.font != areasFont) {
        textAreas.clear();
        areasStyle = style;
        areasFont = cell.font;
    }
    for (const TextArea& area : textAreas) {
        if (area.size == cell.rect.size() && area.direction == cell.direction) {
            return cell.rect.marginsRemoved(area.margins);
        }
    }
    if (textAreas.size() >= MAX_TEXT_AREAS) {
        textAreas.clear();
    }
    const QRect textRect = StyleTextRect(style, cell, text);
    const QMargins margins(textRect.left() - cell.rect.left(), textRect.top() - cell.rect.top(),
                           cell.rect.right() - textRect.right(), cell.rect.bottom() - textRect.bottom());
    textAreas.push_back({cell.rect.size(), cell.direction, margins});
    return textRect;
}

// Where and in which colour the style draws an item's text: in the text's rectangle, centred as
// the item is aligned, clipped to the cell.
void ListViewDelegate::PaintText(QPainter* painter, const QStyleOptionViewItem& cell,
                                 const QString& text) const {
    QPalette::ColorGroup group = (cell.state & QStyle::State_Enabled) ? QPalette::Normal : QPalette::Disabled;
    if (group == QPalette::Normal && !(cell.state & QStyle::State_Active)) {
        group = QPalette::Inactive;
    }
    const bool selected = (cell.state & QStyle::State_Selected) && !(cell.state & QStyle::State_Editing);
    const QRect textRect = TextRect(cell, text);

    QTextOption option;
    option.setWrapMode(QTextOption::ManualWrap);
    option.setTextDirection(cell.direction);
    option.setAlignment(QStyle::visualAlignment(cell.direction, cell.displayAlignment));
    const LaidOutText& laidOut = layouts.Find(text, cell.font, option, textRect.width());
    const QRect placed =
        QStyle::alignedRect(Qt::LayoutDirectionAuto, cell.displayAlignment, laidOut.size, textRect);

    const QPointF origin(textRect.x(), placed.top());
    const QPen pen = painter->pen();
    painter->setPen(cell.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text));
    // Like the style, the text is clipped to its cell; but a clip for every cell costs more than
    // its text, and only a cell too small for its line (the ellipsis alone, or no room at all)
    // has text outside it.
    const bool clipped = !cell.rect.contains(QRect(origin.toPoint(), placed.size()));
    if (clipped) {
        painter->save();
        painter->setClipRect(cell.rect);
    }
    for (const QGlyphRun& glyphs : laidOut.glyphs) {
        painter->drawGlyphRun(origin, glyphs);
    }
    if (clipped) {
        painter->restore();
    }
    painter->setPen(pen);
}

}  // namespace platform::qt
