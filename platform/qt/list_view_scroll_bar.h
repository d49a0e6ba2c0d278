// SPDX-License-Identifier: MIT
#pragma once

// A list view's scroll bar that keeps pictures of its groove and its slider. The style fills both
// with gradients and outlines them, and they cost more than the rest of the bar together: the
// groove runs the whole length of the list; the slider's fill is handed to worker threads, which
// must be woken, and at a scale of 2 its outline is drawn as a shape; either took a quarter to half
// a millisecond of every scroll. Yet the slider only moves. A picture is drawn again when the
// bar's size, scale, state or palette changes, or the slider's size. Under the mouse, or while a
// button is held, the bar paints as Qt's own does: only that knows which part is hovered or
// pressed.

#include <QPixmap>
#include <QScrollBar>
#include <QStyle>

class QStyleOptionSlider;

namespace platform::qt {

class ListViewScrollBar : public QScrollBar {
public:
    ListViewScrollBar(Qt::Orientation orientation, QWidget* parent) : QScrollBar(orientation, parent) {}

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // What a part's picture shows: the part drawn alone in an area of the bar, where it lies in
    // that area, and how the bar looks.
    struct Look {
        QSize bar;
        QSize area;
        QRect part;       // within the area
        qreal scale = 0;  // 0 until the first picture is drawn
        QStyle::State state;
        qint64 palette = 0;
        Qt::LayoutDirection direction = Qt::LeftToRight;
        bool operator==(const Look&) const = default;
    };
    struct KeptPicture {
        Look look;
        QPixmap picture;
    };

    // The picture of PART alone, drawn from OPTION over AREA of the bar, and PART_RECT where the
    // style puts the part, both in the bar's coordinates.
    const QPixmap& Picture(KeptPicture& kept, const QStyleOptionSlider& option, QStyle::SubControl part,
                           const QRect& area, const QRect& partRect);

    KeptPicture groove;
    KeptPicture slider;
};

}  // namespace platform::qt
