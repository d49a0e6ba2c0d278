// SPDX-License-Identifier: MIT
#pragma once

// The laid-out texts of a list view's cells, kept between repaints as their glyphs: shaping a
// text is most of the cost of painting a cell, and most repaints show texts that were shown
// before. A text is found by itself, the width it was fitted to and its alignment and direction;
// all of them are laid out in one font, and a change of font drops them. The number kept is
// bounded.

#include <unordered_map>

#include <QFont>
#include <QGlyphRun>
#include <QList>
#include <QSize>
#include <QString>
#include <QTextOption>

namespace platform::qt {

// A text laid out on one line: its glyphs where they go from the line's top left corner, and the
// size of the line's bounding rectangle, which the style places in the cell.
struct LaidOutText {
    QList<QGlyphRun> glyphs;
    QSize size;
};

class ListViewTextLayouts {
public:
    // Up to this many texts are kept, under 1 kB each with their glyphs; one more drops them
    // all, so that the texts of a few screens stay however many times the list is scrolled or
    // changed.
    static constexpr size_t MAX_KEPT = 2048;

    // The text laid out on one line of WIDTH pixels, elided at the right end when it is wider,
    // as an item view's style lays it out.
    const LaidOutText& Find(const QString& text, const QFont& font, const QTextOption& option, int width);
    void Clear();
    size_t Kept() const { return kept.size(); }

private:
    struct Key {
        QString text;
        int width = 0;
        int alignment = 0;
        int direction = 0;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        size_t operator()(const Key& key) const;
    };

    QFont font;
    std::unordered_map<Key, LaidOutText, KeyHash> kept;
};

}  // namespace platform::qt
