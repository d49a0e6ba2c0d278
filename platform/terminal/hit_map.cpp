// SPDX-License-Identifier: MIT

#include "platform/terminal/hit_map.h"

namespace platform::terminal {

bool HitMap::Act(const TerminalInput& input) const {
    for (auto area = areas.rbegin(); area != areas.rend(); ++area) {
        if (area->rect.Contains(input.line, input.column)) {
            const Action action = area->action;  // the action may redraw, and so refill the map
            action(input);
            return true;
        }
    }
    return false;
}

}  // namespace platform::terminal
