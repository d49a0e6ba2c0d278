// SPDX-License-Identifier: MIT

// A list view's scroll bar: the groove and the slider drawn from their kept pictures, the rest by
// the style.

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
    painter.drawPixmap(0, 0, Picture(groove, option, QStyle::SC_ScrollBarGroove, rect(), rect()));
    // A style may draw a little of the slider outside its rectangle, as an edge: the slider's
    // picture has room around it as wide as the bar.
    const QRect sliderRect =
        style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, this);
    if (!sliderRect.isEmpty()) {
        const int room = orientation() == Qt::Vertical ? width() : height();
        const QRect area = sliderRect.adjusted(-room, -room, room, room) & rect();
        painter.drawPixmap(area.topLeft(),
                           Picture(slider, option, QStyle::SC_ScrollBarSlider, area, sliderRect));
    }
    option.subControls = QStyle::SubControls(QStyle::SC_All) &
                         ~QStyle::SubControls(QStyle::SC_ScrollBarGroove | QStyle::SC_ScrollBarSlider);
    style()->drawComplexControl(QStyle::CC_ScrollBar, &option, &painter, this);
}

const QPixmap& ListViewScrollBar::Picture(KeptPicture& kept, const QStyleOptionSlider& option,
                                          QStyle::SubControl part, const QRect& area, const QRect& partRect) {
    const qreal scale = devicePixelRatio();
    const Look look{.bar = size(),
                    .area = area.size(),
                    .part = partRect.translated(-area.topLeft()),
                    .scale = scale,
                    .state = option.state,
                    .palette = option.palette.cacheKey(),
                    .direction = option.direction};
    if (look != kept.look) {
        kept.picture = QPixmap(area.size() * scale);
        kept.picture.setDevicePixelRatio(scale);
        kept.picture.fill(Qt::transparent);
        QPainter painter(&kept.picture);
        painter.translate(-area.topLeft());
        QStyleOptionSlider partOnly = option;
        partOnly.subControls = part;
        style()->drawComplexControl(QStyle::CC_ScrollBar, &partOnly, &painter, this);
        kept.look = look;
    }
    return kept.picture;
}

}  // namespace platform::qt
