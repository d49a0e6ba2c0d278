// SPDX-License-Identifier: MIT
#pragma once

// The laid-out texts of a list view's cells, kept between repaints: shaping a text is most of the
// cost of painting a cell, and most repaints show texts that were shown before. A layout is found
// by its text, the width it was fitted to and the text's alignment and direction; all of them are
// laid out in one font, and a change of font drops them. The number kept is bounded.

#include <unordered_map>

#include <QFont>
#include <QString>
#include <QTextLayout>
#include <QTextOption>

namespace platform::qt {

class ListViewTextLayouts {
public:
    // Up to this many texts are kept, about 1.5 kB each with their glyphs; one more drops them
    // all, so that the texts of a few screens stay however many times the list is scrolled or
    // changed.
    static constexpr size_t MAX_KEPT = 2048;

    // The text laid out on one line of WIDTH pixels, elided at the right end when it is wider,
    // as an item view's style lays it out.
    const QTextLayout& Find(const QString& text, const QFont& font, const QTextOption& option, int width);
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
    std::unordered_map<Key, QTextLayout, KeyHash> kept;
};

}  // namespace platform::qt
