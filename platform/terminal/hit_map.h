// SPDX-License-Identifier: MIT
#pragma once

// Where the mouse may act on the screen as drawn last: each drawn part that takes a click or the
// wheel leaves its area and what a click there does. What is drawn later lies on top.

#include <functional>
#include <vector>

#include "platform/terminal/cells.h"
#include "platform/terminal/key_decoding.h"

namespace platform::terminal {

class HitMap {
public:
    using Action = std::function<void(const TerminalInput&)>;

    void Clear() { areas.clear(); }
    void Add(const CellRect& area, Action action) { areas.push_back({area, std::move(action)}); }
    // Runs the action of the topmost area under the click or wheel; false when none is there.
    bool Act(const TerminalInput& input) const;

private:
    struct Area {
        CellRect rect;
        Action action;
    };
    std::vector<Area> areas;
};

}  // namespace platform::terminal
