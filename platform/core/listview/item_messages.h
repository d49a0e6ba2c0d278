// SPDX-License-Identifier: MIT
#pragma once

// The list view's item messages: inserting, changing, reading and deleting items, their texts
// and their states. Each handler unpacks nothing itself beyond its own record; bad positions,
// null records and unknown sub-items are refused with the message's failure result.
//
// Not done yet: LVIF_IMAGE, LVIF_INDENT, LVIF_DI_SETITEM and the item text limit of the platform
// the editor was designed for; LVNI_ABOVE, LVNI_BELOW and the other geometric LVM_GETNEXTITEM flags.

#include "platform/core/listview/list_view_state.h"

namespace platform::core::listview {

LRESULT InsertItem(HWND list, ListViewState& state, const LVITEMA* request);
LRESULT SetItem(HWND list, ListViewState& state, const LVITEMA* request);
LRESULT GetItem(HWND list, ListViewState& state, LVITEMA* request);
LRESULT SetItemText(HWND list, ListViewState& state, WPARAM item, const LVITEMA* request);
LRESULT GetItemText(HWND list, ListViewState& state, WPARAM item, LVITEMA* request);
LRESULT SetItemState(HWND list, WPARAM item, const LVITEMA* request);
LRESULT GetItemState(const ListViewState& state, WPARAM item, LPARAM mask);
LRESULT GetNextItem(const ListViewState& state, WPARAM start, LPARAM flags);
LRESULT DeleteItem(HWND list, ListViewState& state, WPARAM item);
LRESULT DeleteAllItems(HWND list, ListViewState& state);
LRESULT SetSelectionMark(ListViewState& state, LPARAM mark);

}  // namespace platform::core::listview
