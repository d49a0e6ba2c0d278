// SPDX-License-Identifier: MIT
#pragma once

// The editor's menu bar as the benchmarks' bare windows show it: each pop-up's title and item
// texts, a null item being a separator.

#include <span>

namespace bench {

inline constexpr const char* FILE_ITEMS[] = {
    "&New...\tCtrl+N", "&Open...\tCtrl+O", "&Save\tCtrl+S", "Save &As...", nullptr, "E&xit"};
inline constexpr const char* EDIT_ITEMS[] = {"&Undo\tCtrl+Z", nullptr, "&Insert Row\tIns", "&Delete Row\tDel",
                                             "&Edit Row...\tCtrl+E"};
inline constexpr const char* TOOLS_ITEMS[] = {"Show &Recipe...\tCtrl+R", "Re-Index Recipes"};
inline constexpr const char* HELP_ITEMS[] = {"&About..."};

struct BareMenu {
    const char* title;
    std::span<const char* const> items;
};

inline constexpr BareMenu BARE_MENUS[] = {
    {"&File", FILE_ITEMS},
    {"&Edit", EDIT_ITEMS},
    {"&Tools", TOOLS_ITEMS},
    {"&Help", HELP_ITEMS},
};

}  // namespace bench
