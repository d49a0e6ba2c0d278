// SPDX-License-Identifier: MIT

// Column messages. A column without LVCF_SUBITEM shows the sub-item numbered as its position.

#include "platform/core/listview/column_messages.h"

#include <algorithm>

#include "platform/core/listview/cell_text.h"

namespace platform::core::listview {

namespace {

int Position(WPARAM wParam) {
    return static_cast<int>(static_cast<std::intptr_t>(wParam));
}

const Column* ColumnAt(const ListViewState& state, WPARAM position) {
    const int index = Position(position);
    return index >= 0 && index < static_cast<int>(state.columns.size())
               ? &state.columns[static_cast<std::size_t>(index)]
               : nullptr;
}

bool Acceptable(int position, const LVCOLUMNA* request) {
    if (!request || position < 0) {
        return false;
    }
    if ((request->mask & LVCF_TEXT) && (!request->pszText || request->pszText == LPSTR_TEXTCALLBACKA)) {
        return false;
    }
    return !(request->mask & LVCF_WIDTH) || request->cx >= 0;
}

}  // namespace

LRESULT InsertColumn(HWND list, ListViewState& state, WPARAM position, const LVCOLUMNA* request) {
    const int wanted = Position(position);
    if (!Acceptable(wanted, request)) {
        return -1;
    }
    const int index = std::min(wanted, static_cast<int>(state.columns.size()));
    Column column;
    column.heading = (request->mask & LVCF_TEXT) ? request->pszText : "";
    column.width = (request->mask & LVCF_WIDTH) ? request->cx : 0;
    column.format = (request->mask & LVCF_FMT) ? request->fmt : LVCFMT_LEFT;
    column.subItem = (request->mask & LVCF_SUBITEM) ? request->iSubItem : index;
    state.columns.insert(state.columns.begin() + index, std::move(column));
    Changed(list, Change::ListColumns);
    return index;
}

LRESULT GetColumn(const ListViewState& state, WPARAM position, LVCOLUMNA* request) {
    const Column* column = ColumnAt(state, position);
    if (!column || !request) {
        return FALSE;
    }
    if (request->mask & LVCF_FMT) {
        request->fmt = column->format;
    }
    if (request->mask & LVCF_WIDTH) {
        request->cx = column->width;
    }
    if (request->mask & LVCF_TEXT) {
        CopyText(column->heading, request->pszText, request->cchTextMax);
    }
    if (request->mask & LVCF_SUBITEM) {
        request->iSubItem = column->subItem;
    }
    return TRUE;
}

LRESULT GetColumnWidth(const ListViewState& state, WPARAM position) {
    const Column* column = ColumnAt(state, position);
    return column ? column->width : 0;
}

}  // namespace platform::core::listview
