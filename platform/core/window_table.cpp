// SPDX-License-Identifier: MIT

// The table of window records behind the window handles.

#include "platform/core/window_table.h"

#include <algorithm>

#include "platform/core/core_state.h"

namespace platform::core {

// A record marked destroyed counts as missing even while it is still in the table, so callers get
// null for it as for an unknown handle.
Window* FromHandle(HWND window) {
    auto& windows = State().windows;
    auto found = windows.find(HandleNumber(window));
    if (found == windows.end() || found->second->destroyed) {
        return nullptr;
    }
    return found->second.get();
}

HWND ToHandle(Window* window) {
    return window ? window->handle : nullptr;
}

// The table owns the record through a unique pointer. Moving that pointer into the table, or later
// into the retired list, does not move the record, so the returned reference stays valid until the
// record is freed.
Window& NewWindowRecord() {
    auto record = std::make_unique<Window>();
    record->handle = NewHandle<HWND>();
    Window& window = *record;
    State().windows.emplace(HandleNumber(window.handle), std::move(record));
    return window;
}

void RetireWindowRecord(Window& window) {
    auto& state = State();
    auto found = state.windows.find(HandleNumber(window.handle));
    if (found == state.windows.end()) {
        return;
    }
    state.retired.push_back(std::move(found->second));
    state.windows.erase(found);
}

void FreeRetiredWindows() {
    // Procedures nest: when one leads to a call of another the depth is 2, and the outer one may
    // still hold a retired record after the inner one returns. Only depth 0 allows the clearing.
    if (State().procedureDepth == 0) {
        State().retired.clear();
    }
}

Window* TopLevelOf(Window* window) {
    while (window && window->parent) {
        window = window->parent;
    }
    return window;
}

bool IsSameOrDescendant(const Window* ancestor, const Window* window) {
    for (; window; window = window->parent) {
        if (window == ancestor) {
            return true;
        }
    }
    return false;
}

// The handle must name a live window; after that, one disabled window on the parent chain is
// enough to refuse.
bool AcceptsInput(HWND handle) {
    Window* window = FromHandle(handle);
    if (!window) {
        return false;
    }
    for (; window; window = window->parent) {
        if (!window->enabled) {
            return false;
        }
    }
    return true;
}

LRESULT CallWindowProcedure(Window& window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (!window.procedure) {
        return 0;
    }
    auto& depth = State().procedureDepth;
    ++depth;
    LRESULT result = window.procedure(window.handle, message, wParam, lParam);
    --depth;
    return result;
}

}  // namespace platform::core
