// SPDX-License-Identifier: MIT

// The WC_LISTVIEWA window procedure, which only dispatches, and the class registration.
//
// LVM_ENSUREVISIBLE only answers TRUE for an item: the driver keeps the focused item in view.
//
// Not done yet: LVM_GETTOPINDEX, LVM_EDITLABELA and every message not listed
// below reach DefWindowProcA; the list is always in report view, whatever its style says.

#include "platform/core/listview/column_messages.h"
#include "platform/core/listview/header.h"
#include "platform/core/listview/input.h"
#include "platform/core/listview/item_messages.h"
#include "platform/core/listview/label_edit.h"
#include "platform/core/listview/list_view_state.h"
#include "platform/core/listview/listview.h"
#include "platform/core/listview/sort.h"

namespace platform::core::listview {

namespace {

// Views lParam as a pointer to the record a message carries. No null check happens here, so the
// handler that receives the pointer has to deal with a zero lParam.
template <typename Record>
Record* RecordIn(LPARAM lParam) {
    return reinterpret_cast<Record*>(lParam);
}

// wParam 0 takes every extended style from lParam; otherwise wParam names the styles to change.
LRESULT SetExtendedStyle(HWND list, ListViewState& state, WPARAM mask, LPARAM styles) {
    const DWORD previous = state.extendedStyle;
    // A mask of 0 becomes a mask with every bit set, so the same formula below serves both forms
    // of the message.
    const DWORD changing = mask ? static_cast<DWORD>(mask) : ~DWORD{0};
    // Bits outside the mask keep their old value and bits inside it come from styles. With
    // previous 0x21, mask 0x20 and styles 0, the result is (0x21 & ~0x20) | 0 = 0x01.
    state.extendedStyle = (previous & ~changing) | (static_cast<DWORD>(styles) & changing);
    // Setting the styles the list already has asks for no repaint.
    if (state.extendedStyle != previous) {
        Changed(list, Change::Repaint);
    }
    return static_cast<LRESULT>(previous);
}

// Unpacks wParam and lParam for each message and hands them to the function that does the work,
// whose result becomes the answer. Handlers that take *state work on this window's record
// directly; the others get the window handle alone.
LRESULT CALLBACK ListViewProc(HWND list, UINT message, WPARAM wParam, LPARAM lParam) {
    ListViewState* state = AttachedState<ListViewState>(list, message);
    // Without an attached state no case below could run, since nearly all of them use it, so the
    // message gets the default handling.
    if (!state) {
        return DefWindowProcA(list, message, wParam, lParam);
    }
    switch (message) {
        case LVM_INSERTCOLUMNA:
            return InsertColumn(list, *state, wParam, RecordIn<const LVCOLUMNA>(lParam));
        case LVM_GETCOLUMNA:
            return GetColumn(*state, wParam, RecordIn<LVCOLUMNA>(lParam));
        case LVM_GETCOLUMNWIDTH:
            return GetColumnWidth(*state, wParam);
        case LVM_SETCOLUMNWIDTH:
            // The width is the low word of lParam, read as a signed 16-bit number. The cast to
            // short keeps the special negative widths: 0xFFFE becomes -2, which is
            // LVSCW_AUTOSIZE_USEHEADER, where a plain widening would give 65534 pixels.
            return SetColumnWidth(list, *state, wParam, static_cast<int>(static_cast<short>(LOWORD(lParam))));
        case LVM_INSERTITEMA:
            return InsertItem(list, *state, RecordIn<const LVITEMA>(lParam));
        case LVM_SETITEMA:
            return SetItem(list, *state, RecordIn<const LVITEMA>(lParam));
        case LVM_GETITEMA:
            return GetItem(list, *state, RecordIn<LVITEMA>(lParam));
        case LVM_SETITEMTEXTA:
            return SetItemText(list, *state, wParam, RecordIn<const LVITEMA>(lParam));
        case LVM_GETITEMTEXTA:
            return GetItemText(list, *state, wParam, RecordIn<LVITEMA>(lParam));
        case LVM_SETITEMSTATE:
            return SetItemState(list, wParam, RecordIn<const LVITEMA>(lParam));
        case LVM_GETITEMSTATE:
            return GetItemState(*state, wParam, lParam);
        case LVM_GETNEXTITEM:
            return GetNextItem(*state, wParam, lParam);
        case LVM_ENSUREVISIBLE:
            // The index goes through a signed type, so a wParam of -1 is looked up as item -1 and
            // not as a huge number.
            return state->HasItem(static_cast<int>(static_cast<std::intptr_t>(wParam))) ? TRUE : FALSE;
        case LVM_GETITEMCOUNT:
            return state->ItemCount();
        case LVM_DELETEITEM:
            return DeleteItem(list, *state, wParam);
        case LVM_DELETEALLITEMS:
            return DeleteAllItems(list, *state);
        case LVM_SORTITEMS:
            return SortItems(list, wParam, reinterpret_cast<PFNLVCOMPARE>(lParam));
        case LVM_GETSELECTIONMARK:
            return state->mark;
        case LVM_SETSELECTIONMARK:
            return SetSelectionMark(*state, lParam);
        case LVM_SETEXTENDEDLISTVIEWSTYLE:
            return SetExtendedStyle(list, *state, wParam, lParam);
        case LVM_GETEXTENDEDLISTVIEWSTYLE:
            return static_cast<LRESULT>(state->extendedStyle);
        case LVM_GETCOUNTPERPAGE:
            return RowsPerPage(list);
        case LVM_GETHEADER:
            return reinterpret_cast<LRESULT>(state->header);
        case WM_CREATE:
            // The handle kept here is the one LVM_GETHEADER later hands out.
            state->header = CreateHeader(list);
            return 0;
        case WMP_CLICKITEM:
            return ClickItem(list, wParam, lParam);
        case WMP_CLICKHEADING:
            return ClickHeading(list, wParam);
        case WMP_FITCOLUMN:
            // Fitting a column is the same work as LVM_SETCOLUMNWIDTH with the fit-to-heading
            // width.
            return SetColumnWidth(list, *state, wParam, LVSCW_AUTOSIZE_USEHEADER);
        case WMP_SIZECOLUMN:
            // Here lParam is the whole width, not a low word, so it is not cut to 16 bits.
            return SetColumnWidth(list, *state, wParam, static_cast<int>(lParam));
        case WMP_ENDLABELEDIT:
            EndLabelEdit(list, reinterpret_cast<const char*>(lParam));
            return 0;
        case WM_KEYDOWN:
            // A key that KeyDown does not take still gets the default handling; WM_CHAR below
            // follows the same rule with TypeAhead.
            return KeyDown(list, wParam) ? 0 : DefWindowProcA(list, message, wParam, lParam);
        case WM_CHAR:
            return TypeAhead(list, wParam) ? 0 : DefWindowProcA(list, message, wParam, lParam);
        case WM_KILLFOCUS:
            // Losing the focus ends a label edit with a null text, where WMP_ENDLABELEDIT passes
            // the text from its lParam.
            EndLabelEdit(list, nullptr);
            return DefWindowProcA(list, message, wParam, lParam);
        case WM_GETDLGCODE:
            // Tells a dialog that arrow keys and characters belong to the list, so they arrive as
            // WM_KEYDOWN and WM_CHAR instead of moving between controls.
            return DLGC_WANTARROWS | DLGC_WANTCHARS;
        default:
            return DefWindowProcA(list, message, wParam, lParam);
    }
}

}  // namespace

// A list makes its header while handling WM_CREATE, so both classes are registered together,
// before a program can create a list.
void RegisterListViewClass() {
    RegisterBuiltinClass(WC_LISTVIEWA, ListViewProc);
    RegisterHeaderClass();
}

}  // namespace platform::core::listview
