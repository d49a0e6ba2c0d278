// SPDX-License-Identifier: MIT

// The heading row of a list view, WC_HEADERA, as LVM_GETHEADER hands it to a program. Its items
// are the list's columns; what a program sets on them is kept with the columns, so the driver
// reads the whole heading from the list.
//
// Not done yet: every HDM_ message but HDM_GETITEMA and HDM_SETITEMA, and of HDITEMA only the
// format; a heading of its own outside a list view; header notifications.

#include "platform/core/listview/header.h"

#include "platform/core/listview/list_view_state.h"

namespace platform::core::listview {

namespace {

Column* HeadingItem(HWND header, WPARAM index) {
    Window* window = FromHandle(header);
    ListViewState* list =
        window && window->parent ? ControlOf<ListViewState>(window->parent->handle) : nullptr;
    const auto position = static_cast<std::size_t>(index);
    return list && position < list->columns.size() ? &list->columns[position] : nullptr;
}

LRESULT GetHeadingItem(HWND header, WPARAM index, HDITEMA* item) {
    const Column* column = HeadingItem(header, index);
    if (!column || !item) {
        return FALSE;
    }
    if (item->mask & HDI_FORMAT) {
        item->fmt = column->headingFormat;
    }
    return TRUE;
}

LRESULT SetHeadingItem(HWND header, WPARAM index, const HDITEMA* item) {
    Column* column = HeadingItem(header, index);
    if (!column || !item) {
        return FALSE;
    }
    if ((item->mask & HDI_FORMAT) && column->headingFormat != item->fmt) {
        column->headingFormat = item->fmt;
        Changed(FromHandle(header)->parent->handle, Change::ListColumns);
    }
    return TRUE;
}

LRESULT CALLBACK HeaderProc(HWND header, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case HDM_GETITEMA:
            return GetHeadingItem(header, wParam, reinterpret_cast<HDITEMA*>(lParam));
        case HDM_SETITEMA:
            return SetHeadingItem(header, wParam, reinterpret_cast<const HDITEMA*>(lParam));
        default:
            return DefWindowProcA(header, message, wParam, lParam);
    }
}

}  // namespace

void RegisterHeaderClass() {
    RegisterBuiltinClass(WC_HEADERA, HeaderProc);
}

HWND CreateHeader(HWND list) {
    Window* window = FromHandle(list);
    return CreateWindowExA(0, WC_HEADERA, "", WS_CHILD, 0, 0, 0, 0, list, nullptr,
                           window ? window->instance : nullptr, nullptr);
}

}  // namespace platform::core::listview
