// SPDX-License-Identifier: MIT

// Cell texts laid out once and drawn again from their glyphs.

#include "platform/qt/list_view_text_layouts.h"

#include <QFontMetrics>
#include <QHashFunctions>

namespace platform::qt {
namespace {

// The layout keeps its glyphs once it is laid out: by default a QTextLayout drops them and
// shapes its text again on every draw.
void LayOutOneLine(QTextLayout& layout, int width) {
    layout.setCacheEnabled(true);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    if (line.isValid()) {
        line.setLineWidth(width);
        line.setPosition(QPointF(0, 0));
    }
    layout.endLayout();
}

}  // namespace

size_t ListViewTextLayouts::KeyHash::operator()(const Key& key) const {
    return qHashMulti(0, key.text, key.width, key.alignment, key.direction);
}

const QTextLayout& ListViewTextLayouts::Find(const QString& text, const QFont& textFont,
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
    QTextLayout& layout = kept.try_emplace(std::move(key), text, font).first->second;
    layout.setTextOption(option);
    LayOutOneLine(layout, width);
    if (layout.lineCount() > 0 && layout.lineAt(0).naturalTextWidth() > width) {
        layout.setText(QFontMetrics(font).elidedText(text, Qt::ElideRight, width));
        LayOutOneLine(layout, width);
    }
    return layout;
}

void ListViewTextLayouts::Clear() {
    kept.clear();
}

}  // namespace platform::qt
