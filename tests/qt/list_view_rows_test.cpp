// SPDX-License-Identifier: MIT

// The list view draws its rows itself rather than through Qt's tree view; they must come out pixel
// for pixel as the tree view draws them, whatever the style, the rows' state, the scroll and the
// screen's scale.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include <QApplication>
#include <QHeaderView>
#include <QHoverEvent>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QProxyStyle>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QStyleFactory>
#include <QTest>

#include "platform/qt/list_view_widget.h"
#include "tests/qt/image_difference.h"

namespace {

using platform::qt::ListViewWidget;
using quillax_test::ImageDifference;

// The list, drawn either way: by itself, or by the tree view on the list's background.
class TwoWayList : public ListViewWidget {
public:
    TwoWayList() : ListViewWidget(nullptr, nullptr) {}

    // Both drawings come from the same widget, so selection, focus, hover and scroll are the same
    // for both and only the drawing code differs.
    QImage Drawn(bool byTreeView, qreal scale) {
        // Set before render(), which calls paintEvent before it returns.
        drawnByTreeView = byTreeView;
        QImage image(viewport()->size() * scale, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(scale);
        // A colour that stands out, so that a spot which only one of the two ways leaves unpainted
        // shows as a difference.
        image.fill(Qt::red);
        viewport()->render(&image);
        return image;
    }

protected:
    void paintEvent(QPaintEvent* event) override {
        if (!drawnByTreeView) {
            ListViewWidget::paintEvent(event);
            return;
        }
        // The tree view leaves the background to its viewport, so it is filled here first. The
        // painter is a temporary and ends with this statement, since the tree view opens its own
        // on the same viewport.
        QPainter(viewport())
            .fillRect(event->rect(), viewport()->palette().brush(viewport()->backgroundRole()));
        // Named in full to pass over the list's own drawing.
        QTreeView::paintEvent(event);
    }

private:
    bool drawnByTreeView = false;
};

// A style that shows in each cell's background the state and place among the columns that the view
// gives the cell, which other styles mostly leave unseen.
class StateShowingStyle : public QProxyStyle {
public:
    StateShowingStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override {
        // The base style draws first, so that the marks lie on top of its background.
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        const auto* cell = qstyleoption_cast<const QStyleOptionViewItem*>(option);
        // The cast gives null for an option of another type, which has no cell state to show.
        if (element == PE_PanelItemViewRow && cell) {
            // Two colours of 24 bits: the position in 3, the state in 32.
            const quint64 mark = quint64(uint(cell->state)) << 3 | uint(cell->viewItemPosition);
            // The low 24 bits hold the position and the state's bits 0 to 20. State 0x10001 at
            // position 1 gives the mark 0x80009, so this patch is the colour 0x080009.
            painter->fillRect(QRect(cell->rect.topLeft(), QSize(8, 3)),
                              QColor::fromRgb(QRgb(mark & 0xffffff)));
            // The rest, bits 21 to 31 of the state, goes into a second patch beside the first; in
            // the example above it is 0.
            painter->fillRect(QRect(cell->rect.topLeft() + QPoint(8, 0), QSize(8, 3)),
                              QColor::fromRgb(QRgb(mark >> 24)));
        }
    }
};

QPoint CenterOfRow(const TwoWayList& list, int row) {
    // In viewport coordinates at the present scroll, so the list must be laid out before this is
    // asked.
    return list.visualRect(list.model()->index(row, 1)).center();
}

void MovePointerTo(TwoWayList& list, int row) {
    const QPoint at = CenterOfRow(list, row);
    QMouseEvent move(QEvent::MouseMove, at, list.viewport()->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(list.viewport(), &move);
}

void SelectRows(TwoWayList& list, int first, int last, int current) {
    QAbstractItemModel& model = *list.model();
    // Selects from the first column to the last, as whole rows, and adds them to what is already
    // selected.
    list.selectionModel()->select(
        QItemSelection(model.index(first, 0), model.index(last, model.columnCount() - 1)),
        QItemSelectionModel::Select);
    // NoUpdate moves the current index without touching the selection. That is how a case can have
    // row 2 selected and row 6 current but unselected.
    list.selectionModel()->setCurrentIndex(model.index(current, 0), QItemSelectionModel::NoUpdate);
}

struct RowsCase {
    const char* name;
    // Runs once the list is shown and active, just before the two drawings.
    std::function<void(TwoWayList&)> arrange;
    // The default is slightly too narrow for the columns; 260 leaves plenty to scroll sideways,
    // and 640 leaves a blank strip on the right.
    int width = 420;  // the columns take 430 pixels
};

const RowsCase CASES[] = {
    {"plain rows", [](TwoWayList&) {}},
    {"selected rows and the current one, without the focus",
     [](TwoWayList& list) { SelectRows(list, 2, 4, 3); }},
    {"selected rows and the current one, with the focus",
     [](TwoWayList& list) {
         SelectRows(list, 2, 4, 3);
         list.setFocus();
     }},
    {"the current row unselected, with the focus",
     [](TwoWayList& list) {
         SelectRows(list, 2, 2, 6);
         list.setFocus();
     }},
    {"a row under the pointer", [](TwoWayList& list) { MovePointerTo(list, 5); }},
    {"a row under the pointer, in a style that asks for hover events",
     [](TwoWayList& list) {
         // A style may set this attribute on the viewport. The case then sends a hover event as
         // well as the mouse move, both over the same row.
         list.viewport()->setAttribute(Qt::WA_Hover);
         const QPoint at = CenterOfRow(list, 5);
         QHoverEvent hover(QEvent::HoverMove, at, list.viewport()->mapToGlobal(at), QPoint());
         QApplication::sendEvent(list.viewport(), &hover);
         MovePointerTo(list, 5);
     }},
    {"scrolled down and sideways",
     [](TwoWayList& list) {
         SelectRows(list, 9, 9, 9);
         list.setFocus();
         // Set after the row is made current, because the view may scroll by itself to show the
         // current row.
         list.verticalScrollBar()->setValue(4);
         list.horizontalScrollBar()->setValue(90);
     },
     260},
    {"blank right of the columns",
     [](TwoWayList& list) {
         SelectRows(list, 1, 1, 1);
         list.setFocus();
         // The hovered row, the selected row and the plain ones each meet the blank strip in their
         // own state.
         MovePointerTo(list, 3);
     },
     640},
};

class ListViewRowsTest : public testing::TestWithParam<qreal> {};

TEST_P(ListViewRowsTest, RowsLookAsTheTreeViewDrawsThem) {
    QStandardItemModel model(14, 4);
    for (int row = 0; row < model.rowCount(); ++row) {
        model.setData(model.index(row, 0), QStringLiteral("Apple Pie with Cream %1").arg(row));
        model.setData(model.index(row, 1), QString::number(row % 3));
        // Rows 0, 4, 8 and 12 have an empty cell here, between filled ones.
        model.setData(model.index(row, 2), row % 4 == 0 ? QString() : QStringLiteral("Whipped Cream"));
        model.setData(model.index(row, 3), row % 2 == 0 ? QStringLiteral("True") : QStringLiteral("False"));
    }
    // Declared before the lists and so destroyed after them: a list does not own the style it is
    // given.
    std::vector<std::pair<const char*, std::unique_ptr<QStyle>>> styles;
    styles.emplace_back("Fusion", QStyleFactory::create(QStringLiteral("Fusion")));
    styles.emplace_back("Windows", QStyleFactory::create(QStringLiteral("Windows")));
    styles.emplace_back("a style that shows the cells' state", new StateShowingStyle);
    for (const auto& [styleName, style] : styles) {
        ASSERT_NE(style, nullptr) << styleName;
        for (const RowsCase& rows : CASES) {
            SCOPED_TRACE(std::string(styleName) + ": " + rows.name);
            // A fresh list for each case, so that no selection, focus, hover or scroll is carried
            // over from the one before.
            TwoWayList list;
            list.setStyle(style.get());
            // The header has sections to resize only once the model has given it columns.
            list.setModel(&model);
            for (const auto& [column, width] : {std::pair{0, 180}, {1, 40}, {2, 140}, {3, 70}}) {
                list.header()->resizeSection(column, width);
            }
            list.resize(rows.width, 240);
            list.show();
            list.activateWindow();
            // Focus takes effect only in an active window. Without the wait, the cases with the
            // focus could be drawn like those without it.
            ASSERT_TRUE(QTest::qWaitForWindowActive(&list));
            rows.arrange(list);
            // The order in which the two arguments are evaluated is not fixed, but each call sets
            // the way of drawing for itself, so either order gives the same comparison.
            EXPECT_EQ(ImageDifference(list.Drawn(false, GetParam()), list.Drawn(true, GetParam())), "");
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Scales, ListViewRowsTest, testing::Values(1.0, 2.0),
                         [](const testing::TestParamInfo<qreal>& scale) {
                             // Meant for whole scales: 1.5 would be named "Scale1" like 1.0, and
                             // the names within a suite must differ.
                             return "Scale" + std::to_string(static_cast<int>(scale.param));
                         });

}  // namespace
