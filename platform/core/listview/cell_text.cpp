// SPDX-License-Identifier: MIT

// Cell texts and copying texts out.

#include "platform/core/listview/cell_text.h"

#include <algorithm>
#include <cstring>

#include "platform/core/listview/notifications.h"

namespace platform::core::listview {

// Reads a cell as text, stored or asked of the parent, and copies texts into callers' buffers, cut
// to fit.
std::string CellText(HWND list, const ListViewState& state, int item, int subItem) {
    const Cell* cell = state.CellOf(item, subItem);
    if (!cell) {
        return {};
    }
    if (!cell->callback) {
        return cell->text;
    }
    return RequestCellText(list, item, subItem, state.items[static_cast<std::size_t>(item)].data);
}

int CopyText(const std::string& text, char* buffer, int bufferChars) {
    if (!buffer || buffer == LPSTR_TEXTCALLBACKA || bufferChars <= 0) {
        return 0;
    }
    // bufferChars is at least 1 here, so the subtraction cannot wrap. "Name" into a buffer of 3
    // copies "Na", puts the NUL at index 2 and returns 2.
    const std::size_t copied = std::min(text.size(), static_cast<std::size_t>(bufferChars) - 1);
    std::memcpy(buffer, text.data(), copied);
    buffer[copied] = '\0';
    return static_cast<int>(copied);
}

}  // namespace platform::core::listview
