// SPDX-License-Identifier: MIT

// The list view's scroll bar draws its groove from a kept picture, and the rest clipped to the bar;
// the bar must come out pixel for pixel as Qt's own scroll bar, wherever the slider is and after
// the bar or the slider changes size, or the bar's state or palette changes. The tests run at the
// screen's scale of 1, and once more at 2 (QT_SCALE_FACTOR).

#include "platform/qt/list_view_scroll_bar.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPainter>

namespace {

using platform::qt::ListViewScrollBar;

struct Position {
    int maximum;
    int pageStep;
    int value;
};

// The slider at the start, in the middle and at the end of a long list, longer for a longer page,
// and a list that fits.
const Position POSITIONS[] = {{1000, 50, 0}, {1000, 50, 480}, {1000, 50, 1000}, {1000, 200, 480}, {0, 50, 0}};

QImage Painted(QScrollBar& bar) {
    return bar.grab().toImage();
}

TEST(ListViewScrollBarTest, LooksAsQtsOwnWhereverTheSliderIs) {
    for (const Qt::Orientation orientation : {Qt::Vertical, Qt::Horizontal}) {
        ListViewScrollBar kept(orientation, nullptr);
        QScrollBar plain(orientation, nullptr);
        const QSize sizes[] = {orientation == Qt::Vertical ? QSize(15, 600) : QSize(600, 15),
                               orientation == Qt::Vertical ? QSize(15, 300) : QSize(300, 15)};
        for (const QSize& size : sizes) {
            kept.resize(size);
            plain.resize(size);
            for (const bool enabled : {true, false}) {
                kept.setEnabled(enabled);
                plain.setEnabled(enabled);
                for (const Position& position : POSITIONS) {
                    SCOPED_TRACE(std::to_string(size.width()) + "x" + std::to_string(size.height()) +
                                 (enabled ? " enabled" : " disabled") + ", value " +
                                 std::to_string(position.value) + " of " + std::to_string(position.maximum));
                    for (QScrollBar* bar : {static_cast<QScrollBar*>(&kept), &plain}) {
                        bar->setRange(0, position.maximum);
                        bar->setPageStep(position.pageStep);
                        bar->setValue(position.value);
                    }
                    EXPECT_TRUE(Painted(kept) == Painted(plain));
                }
            }
        }
    }
}

TEST(ListViewScrollBarTest, AnotherPaletteDrawsTheGrooveAgain) {
    ListViewScrollBar kept(Qt::Vertical, nullptr);
    QScrollBar plain(Qt::Vertical, nullptr);
    for (QScrollBar* bar : {static_cast<QScrollBar*>(&kept), &plain}) {
        bar->resize(15, 400);
        bar->setRange(0, 100);
    }
    ASSERT_TRUE(Painted(kept) == Painted(plain));
    QPalette dark = plain.palette();
    dark.setColor(QPalette::Window, QColor(40, 40, 60));
    dark.setColor(QPalette::Button, QColor(60, 60, 90));
    kept.setPalette(dark);
    plain.setPalette(dark);
    EXPECT_TRUE(Painted(kept) == Painted(plain));
}

}  // namespace
