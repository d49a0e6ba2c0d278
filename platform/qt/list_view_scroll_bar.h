// SPDX-License-Identifier: MIT
#pragma once

// A list view's scroll bar that keeps the picture of its groove. The groove runs the whole length
// of the list and the style fills it with a gradient, which costs more than the rest of the scroll
// bar together (a fill that tall is spread over worker threads, which must be woken); yet only the
// slider moves when the list scrolls. The picture is drawn again when the bar's size, scale,
// state or palette changes. Under the mouse, or while a button is held, the bar paints as Qt's
// own does: only that knows which part is hovered or pressed.

#include <QPixmap>
#include <QScrollBar>
#include <QStyle>

namespace platform::qt {

class ListViewScrollBar : public QScrollBar {
public:
    ListViewScrollBar(Qt::Orientation orientation, QWidget* parent) : QScrollBar(orientation, parent) {}

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    struct GrooveLook {
        QSize size;
        qreal scale = 0;  // 0 until the first picture is drawn
        QStyle::State state;
        qint64 palette = 0;
        Qt::LayoutDirection direction = Qt::LeftToRight;
        bool operator==(const GrooveLook&) const = default;
    };

    const QPixmap& Groove(const QStyleOptionSlider& option);

    GrooveLook grooveLook;
    QPixmap groove;
};

}  // namespace platform::qt
