// SPDX-License-Identifier: MIT

// MessageBoxA, shown by the driver. A box with an owner disables the owner while it is shown; a
// box without one leaves every window as it is. The answer is always one of the box's buttons.
//
// Not done yet: icons and modality flags.

#include "platform/core/message_box.h"

#include "platform/core/window_table.h"

using namespace platform::core;

namespace {
constexpr const char* DEFAULT_TITLE = "Error";
}

namespace platform::core {

bool MessageBoxHasButton(UINT type, int button) {
    if ((type & MB_TYPEMASK) == MB_YESNOCANCEL) {
        return button == IDYES || button == IDNO || button == IDCANCEL;
    }
    return button == IDOK;
}

int MessageBoxCloseAnswer(UINT type) {
    return (type & MB_TYPEMASK) == MB_YESNOCANCEL ? IDCANCEL : IDOK;
}

}  // namespace platform::core

int MessageBoxA(HWND owner, LPCSTR text, LPCSTR caption, UINT type) {
    HWND topLevel = ToHandle(TopLevelOf(FromHandle(owner)));
    const bool disableOwner = topLevel && IsWindowEnabled(topLevel);
    if (disableOwner) {
        EnableWindow(topLevel, FALSE);
    }
    const int answer = platform::CurrentDriver().MessageBox(topLevel, text ? text : "",
                                                            caption ? caption : DEFAULT_TITLE, type);
    if (disableOwner) {
        EnableWindow(topLevel, TRUE);
    }
    // A driver that cannot show the box's buttons is taken as a box closed unanswered, which
    // never chooses anything the user did not.
    return MessageBoxHasButton(type, answer) ? answer : MessageBoxCloseAnswer(type);
}
