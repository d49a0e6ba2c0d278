// SPDX-License-Identifier: MIT
#pragma once

// Paints a list view's cells as the style paints an item view's text cells, with the row under
// the mouse tinted. The style draws the cell without its text, and the text is drawn from a
// layout kept from an earlier repaint, so that scrolling, sorting and changing rows shape only
// the texts that were not on the screen before.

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
    void ColumnsResized() { layouts.Clear(); }
    size_t LayoutsKept() const { return layouts.Kept(); }

private:
    void PaintText(QPainter* painter, const QStyleOptionViewItem& cell, const QString& text) const;

    ListViewWidget* view;
    mutable ListViewTextLayouts layouts;
};

}  // namespace platform::qt
