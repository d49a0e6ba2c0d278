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
    switch (type & MB_TYPEMASK) {
        case MB_YESNOCANCEL:
            return button == IDYES || button == IDNO || button == IDCANCEL;
        case MB_YESNO:
            return button == IDYES || button == IDNO;
        default:
            return button == IDOK;
    }
}

// A Yes/No box has no Cancel; closing it unanswered is taken as No, which changes nothing.
int MessageBoxCloseAnswer(UINT type) {
    switch (type & MB_TYPEMASK) {
        case MB_YESNOCANCEL:
            return IDCANCEL;
        case MB_YESNO:
            return IDNO;
        default:
            return IDOK;
    }
}

int MessageBoxDefaultButton(UINT type) {
    const int place = (type & MB_DEFMASK) == MB_DEFBUTTON3 ? 2 : (type & MB_DEFMASK) == MB_DEFBUTTON2 ? 1 : 0;
    int first = IDOK;
    int counted = 0;
    for (int button : {IDOK, IDYES, IDNO, IDCANCEL}) {
        if (!MessageBoxHasButton(type, button)) {
            continue;
        }
        if (counted == 0) {
            first = button;
        }
        if (counted++ == place) {
            return button;
        }
    }
    return first;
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
