// SPDX-License-Identifier: MIT

// Cell texts laid out once and drawn again from their glyphs.

#include "platform/qt/list_view_text_layouts.h"

#include <QFontMetrics>
#include <QHashFunctions>
#include <QTextLayout>

namespace platform::qt {
namespace {

// Stops after one line, so whatever would wrap onto a second is not laid out.
void LayOutOneLine(QTextLayout& layout, int width) {
    layout.beginLayout();
    QTextLine line = layout.createLine();
    if (line.isValid()) {
        line.setLineWidth(width);
        line.setPosition(QPointF(0, 0));
    }
    layout.endLayout();
}

}  // namespace

// The font is not part of the key, because Find empties the store whenever it changes.
size_t ListViewTextLayouts::KeyHash::operator()(const Key& key) const {
    return qHashMulti(0, key.text, key.width, key.alignment, key.direction);
}

// The reference returned lasts only until the store is next emptied, by Clear, another font or a
// full store; adding other texts leaves it valid.
const LaidOutText& ListViewTextLayouts::Find(const QString& text, const QFont& textFont,
                                             const QTextOption& option, int width) {
    if (textFont != font) {
        kept.clear();
        font = textFont;
    }
    Key key{text, width, static_cast<int>(option.alignment()), static_cast<int>(option.textDirection())};
    if (const auto found = kept.find(key); found != kept.end()) {
        return found->second;
    }
    if (kept.size() >= MAX_KEPT) {
        kept.clear();
    }
    QTextLayout layout(text, font);
    layout.setTextOption(option);
    LayOutOneLine(layout, width);
    // A text 120 wide in a width of 100 is shortened and laid out again. The key still holds the
    // full text, so the next lookup finds the shortened glyphs without measuring.
    if (layout.lineCount() > 0 && layout.lineAt(0).naturalTextWidth() > width) {
        layout.setText(QFontMetrics(font).elidedText(text, Qt::ElideRight, width));
        LayOutOneLine(layout, width);
    }
    LaidOutText laidOut{layout.glyphRuns(), layout.boundingRect().size().toSize()};
    return kept.try_emplace(std::move(key), std::move(laidOut)).first->second;
}

void ListViewTextLayouts::Clear() {
    kept.clear();
}

}  // namespace platform::qt
