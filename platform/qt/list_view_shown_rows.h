// SPDX-License-Identifier: MIT
#pragma once

// What the row bands of a list view's viewport show on the screen, kept from the paints that drew
// them. When the core changes the rows, the rows that only moved are scrolled on the screen, and
// only the cells whose text or look changed are drawn again: a screen of rows costs as much to
// draw as a frame lasts, and inserting or deleting a row changes few of them.

#include <map>
#include <optional>
#include <vector>

#include <QFont>
#include <QSize>
#include <QStringList>

namespace platform::qt {

class ListViewShownRows {
public:
    // One row as it is drawn.
    struct Row {
        QStringList texts;  // by column
        bool selected = false;
        bool framed = false;  // the focus frame is drawn around it
        bool hovered = false;
        bool operator==(const Row&) const = default;

        // A row drawn plain can be drawn again a cell at a time: the style draws each of its cells
        // alone, as nothing is drawn across them.
        bool Plain() const { return !selected && !framed && !hovered; }
        // Whether this row, shown where BEFORE was, can be brought up to date by drawing again
        // only the cells whose text changed.
        bool UpdatedByCellsFrom(const Row* before) const {
            return before && before->Plain() && Plain() && before->texts.size() == texts.size();
        }
    };

    // All else that the rows' pixels depend on; when it changes, no row shown is known any more.
    struct Look {
        QSize viewport;
        double scale = 1;
        int headingOffset = 0;
        std::vector<int> columnWidths;
        int rowHeight = 0;
        bool active = false;
        QFont font;
        qint64 palette = 0;
        bool operator==(const Look&) const = default;
    };

    // The rows shown now, by the top of their band.
    using Rows = std::map<int, Row>;

    // Nothing shown is known any more, and no pixels are to move.
    void Forget();
    // The rows drawn in another look are forgotten.
    void KeepFor(const Look& look);
    bool Empty() const { return shown.empty(); }
    const Row* At(int top) const;

    // The band at TOP shows ROW now, or what it shows is not known.
    void Shows(int top, Row row);
    void Unknown(int top);
    // Below BOTTOM there are no rows.
    void NoRowsBelow(int bottom);

    // The rows that only moved when the rows became NOW, taken from those whose band top is at or
    // below FROM: the distance in pixels that most of their cells moved by, trying moves of up to
    // MAX_ROWS rows; 0 when nothing moved.
    int Moved(const Rows& now, int from, int maxRows) const;
    // The bands at or below FROM are to move by DISTANCE; those that leave the area between FROM
    // and the viewport's HEIGHT, whole or in part, are forgotten. What is kept is what the screen
    // shows once the pixels have moved too, at the next paint. A move while another is still to
    // be made forgets all.
    void Move(int from, int distance, int height);

    struct PixelMove {
        int from = 0;
        int distance = 0;
    };
    // The move of pixels still to be made, taken once.
    std::optional<PixelMove> TakePixelMove();

private:
    Look look;
    Rows shown;
    std::optional<PixelMove> pixelMove;
};

}  // namespace platform::qt
