// SPDX-License-Identifier: MIT

// The rows a list view shows on the screen, and how far they moved when the rows changed.

#include "platform/qt/list_view_shown_rows.h"

namespace platform::qt {
namespace {

// Only texts count, so a row whose selection or hover changed is still recognised; columns past
// the end of the shorter row are ignored.
int EqualCells(const ListViewShownRows::Row& one, const ListViewShownRows::Row& other) {
    int equal = 0;
    for (qsizetype column = 0; column < one.texts.size() && column < other.texts.size(); ++column) {
        equal += one.texts[column] == other.texts[column] ? 1 : 0;
    }
    return equal;
}

}  // namespace

void ListViewShownRows::Forget() {
    shown.clear();
    pixelMove.reset();
}

void ListViewShownRows::KeepFor(const Look& now) {
    // Moved and Move take the row height from this look, so it must be current before they run.
    if (now != look) {
        Forget();
        look = now;
    }
}

const ListViewShownRows::Row* ListViewShownRows::At(int top) const {
    const auto found = shown.find(top);
    return found == shown.end() ? nullptr : &found->second;
}

void ListViewShownRows::Shows(int top, Row row) {
    shown.insert_or_assign(top, std::move(row));
}

void ListViewShownRows::Unknown(int top) {
    shown.erase(top);
}

void ListViewShownRows::NoRowsBelow(int bottom) {
    shown.erase(shown.lower_bound(bottom), shown.end());
}

int ListViewShownRows::Moved(const Rows& now, int from, int maxRows) const {
    int best = 0;
    int bestEqual = 0;
    for (int rows = -maxRows; rows <= maxRows; ++rows) {
        const int distance = rows * look.rowHeight;
        int equal = 0;
        for (auto row = now.lower_bound(from); row != now.end(); ++row) {
            // With rows 20 high, a row now at 40 is compared at distance 20 with the one shown at
            // 20. Bands above FROM are left out, as Move does not move them.
            if (const Row* before = At(row->first - distance); before && row->first - distance >= from) {
                equal += EqualCells(row->second, *before);
            }
        }
        // On a tie, staying put wins; between two moves, the first tried, furthest up, wins.
        if (equal > bestEqual || (equal == bestEqual && distance == 0)) {
            best = distance;
            bestEqual = equal;
        }
    }
    return best;
}

void ListViewShownRows::Move(int from, int distance, int height) {
    // Two moves before the pixels are moved cannot be made as one.
    if (pixelMove) {
        Forget();
        return;
    }
    Rows moved(shown.begin(), shown.lower_bound(from));
    for (auto row = shown.lower_bound(from); row != shown.end(); ++row) {
        const int top = row->first + distance;
        // At a height of 100, with rows 20 high moved by 20, the one at 60 ends at 100 and is
        // kept, while the one at 80 would end at 120 and is dropped.
        if (top >= from && top + look.rowHeight <= height) {
            moved.emplace(top, std::move(row->second));
        }
    }
    shown = std::move(moved);
    pixelMove = PixelMove{from, distance};
}

std::optional<ListViewShownRows::PixelMove> ListViewShownRows::TakePixelMove() {
    // Until the move is taken here or dropped by Forget, another Move forgets everything.
    std::optional<PixelMove> taken = pixelMove;
    pixelMove.reset();
    return taken;
}

}  // namespace platform::qt
