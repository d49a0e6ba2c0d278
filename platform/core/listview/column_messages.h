// SPDX-License-Identifier: MIT
#pragma once

// The list view's column messages: inserting a column and reading one back.
//
// Not done yet: deleting columns, changing a column's heading or format after it was inserted,
// column images, the heading's own sort arrows, and the last column's fill of the list's free
// width under LVSCW_AUTOSIZE_USEHEADER.

#include "platform/core/listview/list_view_state.h"

namespace platform::core::listview {

// Inserts at the given display position; a position past the end appends. Returns the position,
// or -1 for a null record, a negative position, a null or callback heading, or a negative width.
LRESULT InsertColumn(HWND list, ListViewState& state, WPARAM position, const LVCOLUMNA* request);
LRESULT GetColumn(const ListViewState& state, WPARAM position, LVCOLUMNA* request);
LRESULT GetColumnWidth(const ListViewState& state, WPARAM position);
// A width of 0 or more, or LVSCW_AUTOSIZE (the widest cell) or LVSCW_AUTOSIZE_USEHEADER (the
// widest cell or the heading), each measured in the list's font with a cell's margin added.
LRESULT SetColumnWidth(HWND list, ListViewState& state, WPARAM position, int width);

}  // namespace platform::core::listview
