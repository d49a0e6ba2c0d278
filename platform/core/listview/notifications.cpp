// SPDX-License-Identifier: MIT

// Building and sending the list view's notifications.

#include "platform/core/listview/notifications.h"

#include <cstring>

#include "platform/core/window.h"

namespace platform::core::listview {

namespace {

// Builds each notification record on the stack, sends it through NotifyParent and turns the
// parent's answer into a plain result. The small builders fill the fields that several messages
// share, and the functions below them add the notification code and read the answer. The caller
// passes in the item's data and states, so nothing here looks at the list's record or holds a
// pointer into it while the parent runs.
constexpr int TEXT_BUFFER_CHARS = 260;

// The answer in the list's own buffer is read no further than the buffer reaches, whatever the
// parent wrote into it.
std::string TakeAnswer(const char* answer, const char* buffer) {
    // LPSTR_TEXTCALLBACKA is a marker and not an address, so it has to be caught before anything
    // reads through the pointer.
    if (!answer || answer == LPSTR_TEXTCALLBACKA) {
        return {};
    }
    if (answer >= buffer && answer < buffer + TEXT_BUFFER_CHARS) {
        // The parent may point into the middle of the buffer: an answer starting at character 10
        // leaves room for 250, and strnlen stops there even if no terminator was written.
        const std::size_t room = static_cast<std::size_t>(buffer + TEXT_BUFFER_CHARS - answer);
        return std::string(answer, strnlen(answer, room));
    }
    // A text outside the buffer has no known length, so it is read up to its terminator.
    return std::string(answer);
}

// NMLISTVIEW and NMITEMACTIVATE describe an item's states alike.
template <typename Notification>
Notification ItemNotification(int item, LPARAM data, UINT oldState, UINT newState) {
    Notification notification{};
    notification.iItem = item;
    notification.iSubItem = 0;
    notification.uNewState = newState;
    notification.uOldState = oldState;
    notification.lParam = data;
    return notification;
}

NMLISTVIEW StateChange(int item, LPARAM data, UINT oldState, UINT newState) {
    NMLISTVIEW notification = ItemNotification<NMLISTVIEW>(item, data, oldState, newState);
    notification.uChanged = LVIF_STATE;
    return notification;
}

// A display-info record about an item's text, in the buffer given.
NMLVDISPINFOA TextNotification(UINT mask, int item, int subItem, LPARAM data, char* text, int textChars) {
    NMLVDISPINFOA notification{};
    notification.item.mask = mask;
    notification.item.iItem = item;
    notification.item.iSubItem = subItem;
    notification.item.pszText = text;
    notification.item.cchTextMax = textChars;
    notification.item.lParam = data;
    return notification;
}

NMLVDISPINFOA LabelNotification(int item, LPARAM data, char* text, int textChars) {
    return TextNotification(LVIF_TEXT | LVIF_PARAM, item, 0, data, text, textChars);
}

}  // namespace

std::string RequestCellText(HWND list, int item, int subItem, LPARAM data) {
    char buffer[TEXT_BUFFER_CHARS];
    // If the parent writes nothing, the answer is an empty text and not whatever the stack held.
    buffer[0] = '\0';
    NMLVDISPINFOA request = TextNotification(LVIF_TEXT, item, subItem, data, buffer, TEXT_BUFFER_CHARS);
    NotifyParent(list, request.hdr, LVN_GETDISPINFOA);
    return TakeAnswer(request.item.pszText, buffer);
}

bool AllowItemChange(HWND list, int item, LPARAM data, UINT oldState, UINT newState) {
    NMLISTVIEW notification = StateChange(item, data, oldState, newState);
    // A nonzero answer to LVN_ITEMCHANGING forbids the change, so zero means go ahead.
    return NotifyParent(list, notification.hdr, LVN_ITEMCHANGING) == 0;
}

void ReportItemChanged(HWND list, int item, LPARAM data, UINT oldState, UINT newState) {
    NMLISTVIEW notification = StateChange(item, data, oldState, newState);
    NotifyParent(list, notification.hdr, LVN_ITEMCHANGED);
}

void ReportActivation(HWND list, int item, LPARAM data, UINT state) {
    // Activation changes no state, so the old and new states are the same.
    NMITEMACTIVATE notification = ItemNotification<NMITEMACTIVATE>(item, data, state, state);
    NotifyParent(list, notification.hdr, LVN_ITEMACTIVATE);
}

void ReportColumnClick(HWND list, int column) {
    NMLISTVIEW notification{};
    // A heading click belongs to no item; the column travels in iSubItem.
    notification.iItem = -1;
    notification.iSubItem = column;
    NotifyParent(list, notification.hdr, LVN_COLUMNCLICK);
}

bool AllowLabelEdit(HWND list, int item, LPARAM data, const std::string& text) {
    std::string offered = text;  // the parent gets a copy it may read but cannot change ours through
    NMLVDISPINFOA notification =
        LabelNotification(item, data, offered.data(), static_cast<int>(offered.size() + 1));
    return NotifyParent(list, notification.hdr, LVN_BEGINLABELEDITA) == 0;
}

bool AcceptLabelText(HWND list, int item, LPARAM data, const char* text) {
    std::string offered = text ? text : "";
    // Null text must reach the parent as null, since that is how it knows a cancelled edit from a
    // label edited to nothing, which is sent as an empty string of size 1.
    NMLVDISPINFOA notification = LabelNotification(item, data, text ? offered.data() : nullptr,
                                                   text ? static_cast<int>(offered.size() + 1) : 0);
    // The sense is the reverse of AllowLabelEdit: here nonzero means yes.
    return NotifyParent(list, notification.hdr, LVN_ENDLABELEDITA) != 0;
}

}  // namespace platform::core::listview
