// SPDX-License-Identifier: MIT

// Column messages. A column without LVCF_SUBITEM shows the sub-item numbered as its position.

#include "platform/core/listview/column_messages.h"

#include <algorithm>

#include "platform/core/listview/cell_text.h"
#include "platform/core/window.h"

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

// The room a cell leaves on both sides of its text together, so a fitted column shows the whole
// text with the same margin as the heading and the cells are drawn with.
constexpr int CELL_MARGIN = 12;

int TextWidth(HWND list, const std::string& text) {
    const Window* window = FromHandle(list);
    const FontSpec font = window ? window->font : FontSpec{};
    return CurrentDriver().MeasureText(font, text.c_str(), static_cast<int>(text.size())).cx;
}

// The width that shows every cell of the column whole, and its heading too when asked. A callback
// text is asked of the parent, as painting the cell would; the parent may change the list while it
// answers, so the column and the items are looked up again for every cell.
int FittingWidth(HWND list, std::size_t position, bool withHeading) {
    const ListViewState* state = ControlOf<ListViewState>(list);
    int widest = withHeading ? TextWidth(list, state->columns[position].heading) : 0;
    for (int item = 0; state && item < state->ItemCount() && position < state->columns.size(); ++item) {
        const int subItem = state->columns[position].subItem;
        widest = std::max(widest, TextWidth(list, CellText(list, *state, item, subItem)));
        state = ControlOf<ListViewState>(list);
    }
    return widest + CELL_MARGIN;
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

LRESULT SetColumnWidth(HWND list, ListViewState& state, WPARAM position, int width) {
    if (!ColumnAt(state, position) || width < LVSCW_AUTOSIZE_USEHEADER) {
        return FALSE;
    }
    const auto index = static_cast<std::size_t>(Position(position));
    const int newWidth = width >= 0 ? width : FittingWidth(list, index, width == LVSCW_AUTOSIZE_USEHEADER);
    ListViewState* current = ControlOf<ListViewState>(list);
    if (!current || index >= current->columns.size()) {
        return FALSE;
    }
    if (current->columns[index].width != newWidth) {
        current->columns[index].width = newWidth;
        Changed(list, Change::ListColumns);
    }
    return TRUE;
}

}  // namespace platform::core::listview
