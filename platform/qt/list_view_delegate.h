// SPDX-License-Identifier: MIT
#pragma once

// Paints a list view's cells as the style paints an item view's text cells, with the row under
// the mouse tinted. The style draws the cell without its text, and the text is drawn from the
// glyphs of a layout kept from an earlier repaint, so that scrolling, sorting and changing rows
// shape only the texts that were not on the screen before. A cell the style draws nothing of but
// its text (one that is not selected, hovered or focused) is painted without the style's cell at
// all.

#include <vector>

#include <QFont>
#include <QMargins>
#include <QStyledItemDelegate>

#include "platform/qt/list_view_text_layouts.h"

namespace platform::qt {

class ListViewWidget;

class ListViewDelegate : public QStyledItemDelegate {
public:
    explicit ListViewDelegate(ListViewWidget* view);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

    // The layouts kept for columns of other widths are of no more use.
    void ColumnsResized();
    size_t LayoutsKept() const { return layouts.Kept(); }

private:
    // Where the style puts the text in a cell of one size and direction, as margins within the
    // cell.
    struct TextArea {
        QSize size;
        Qt::LayoutDirection direction;
        QMargins margins;
    };
    static constexpr size_t MAX_TEXT_AREAS = 64;

    QRect TextRect(const QStyleOptionViewItem& cell, const QString& text) const;
    void PaintText(QPainter* painter, const QStyleOptionViewItem& cell, const QString& text) const;

    ListViewWidget* view;
    mutable ListViewTextLayouts layouts;
    // The text areas hold for one style and font.
    mutable const QStyle* areasStyle = nullptr;
    mutable QFont areasFont;
    mutable std::vector<TextArea> textAreas;
};

}  // namespace platform::qt
