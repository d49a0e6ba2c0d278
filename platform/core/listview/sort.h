// SPDX-License-Identifier: MIT
#pragma once

// LVM_SORTITEMS: reordering the items by the program's comparison of their item data.
//
// Not done yet: LVM_SORTITEMSEX (comparing by position), LVS_SORTASCENDING and LVS_SORTDESCENDING.

#include "platform/core/listview/list_view_state.h"

namespace platform::core::listview {

// A stable sort. The selection, the focus, the mark and an open editor stay on their items.
// FALSE for a null comparison, or when the comparison changed the items while they were sorted.
LRESULT SortItems(HWND list, WPARAM sortParameter, PFNLVCOMPARE compare);

}  // namespace platform::core::listview
