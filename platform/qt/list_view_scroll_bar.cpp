// SPDX-License-Identifier: MIT

// A list view's scroll bar: the groove drawn from its kept picture, the rest by the style.

#include "platform/qt/list_view_scroll_bar.h"

#include <QGuiApplication>
#include <QPainter>
#include <QStyleOptionSlider>

namespace platform::qt {

void ListViewScrollBar::paintEvent(QPaintEvent* event) {
    if (underMouse() || isSliderDown() || QGuiApplication::mouseButtons() != Qt::NoButton) {
        QScrollBar::paintEvent(event);
        return;
    }
    QStyleOptionSlider option;
    initStyleOption(&option);
    option.activeSubControls = QStyle::SC_None;
    QPainter painter(this);
    // Unclipped, Qt's raster engine hands the slider's fill to worker threads, as it does any fill
    // with many spans, and waiting for them to wake took a quarter of a millisecond of a scroll;
    // clipped to the bar, it blends the pixels itself. At a scale of 2 some of the slider's
    // drawing still goes to the threads.
    painter.setClipRect(rect());
    painter.drawPixmap(0, 0, Groove(option));
    option.subControls =
        QStyle::SubControls(QStyle::SC_All) & ~QStyle::SubControls(QStyle::SC_ScrollBarGroove);
    style()->drawComplexControl(QStyle::CC_ScrollBar, &option, &painter, this);
}

const QPixmap& ListViewScrollBar::Groove(const QStyleOptionSlider& option) {
    const qreal scale = devicePixelRatio();
    const GrooveLook look{size(), scale, option.state, option.palette.cacheKey(), option.direction};
    if (look != grooveLook) {
        groove = QPixmap(size() * scale);
        groove.setDevicePixelRatio(scale);
        groove.fill(Qt::transparent);
        QPainter painter(&groove);
        QStyleOptionSlider grooveOnly = option;
        grooveOnly.subControls = QStyle::SC_ScrollBarGroove;
        style()->drawComplexControl(QStyle::CC_ScrollBar, &grooveOnly, &painter, this);
        grooveLook = look;
    }
    return groove;
}

}  // namespace platform::qt
