// SPDX-License-Identifier: MIT

// MessageBoxA, shown by the driver. A box with an owner disables the owner while it is shown; a
// box without one leaves every window as it is.
//
// Not done yet: buttons other than OK, icons, default-button and modality flags.

#include "platform/core/window_table.h"

using namespace platform::core;

namespace {
constexpr const char* DEFAULT_TITLE = "Error";
}

int MessageBoxA(HWND owner, LPCSTR text, LPCSTR caption, UINT type) {
    HWND topLevel = ToHandle(TopLevelOf(FromHandle(owner)));
    const bool disableOwner = topLevel && IsWindowEnabled(topLevel);
    if (disableOwner) {
        EnableWindow(topLevel, FALSE);
    }
    const int answer =
        platform::CurrentDriver().MessageBox(text ? text : "", caption ? caption : DEFAULT_TITLE, type);
    if (disableOwner) {
        EnableWindow(topLevel, TRUE);
    }
    return answer;
}
