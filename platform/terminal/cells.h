// SPDX-License-Identifier: MIT
#pragma once

// The character cell in the core's pixels. The driver measures every text in these, so the
// program's rectangles fall on whole cells, and turns rectangles back into lines and columns.
// A terminal line stands for a text line and the space between two: dialogs place their rows of
// controls 2.5 text lines apart, which puts them on every other terminal line.

namespace platform::terminal {

constexpr int CELL_WIDTH = 8;
constexpr int TEXT_HEIGHT = 16;
constexpr int CELL_HEIGHT = 20;

// Pixels to columns, to the nearest column.
constexpr int ColumnsOf(int pixels) {
    return (pixels + CELL_WIDTH / 2) / CELL_WIDTH;
}
// The line a pixel row falls on.
constexpr int LineOf(int pixels) {
    return pixels / CELL_HEIGHT;
}
// A height in lines, to the nearest line.
constexpr int LinesOf(int pixels) {
    return (pixels + CELL_HEIGHT / 2) / CELL_HEIGHT;
}

struct CellRect {
    int line = 0;
    int column = 0;
    int lines = 0;
    int columns = 0;

    bool Contains(int atLine, int atColumn) const {
        return atLine >= line && atLine < line + lines && atColumn >= column && atColumn < column + columns;
    }
};

}  // namespace platform::terminal
