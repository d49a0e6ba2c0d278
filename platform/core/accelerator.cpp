// SPDX-License-Identifier: MIT

// TranslateAcceleratorA. A virtual-key entry matches its key with exactly its modifier keys held
// (so Ctrl+Insert does not match a plain Insert entry); a character entry matches the character
// typed, and one with FALT only when it was typed with Alt (WM_SYSCHAR). The first matching
// entry wins. An entry whose command is a grayed item of the window's menu consumes the key and
// sends nothing, so the key does not reach the focused control either.

#include "platform/core/menu.h"
#include "platform/core/message_queue.h"
#include "platform/core/resources.h"
#include "platform/core/window.h"

namespace platform::core {

namespace {

unsigned RequiredModifiers(BYTE flags) {
    return ((flags & FSHIFT) ? ModShift : ModNone) | ((flags & FCONTROL) ? ModCtrl : ModNone) |
           ((flags & FALT) ? ModAlt : ModNone);
}

bool Matches(const ACCEL& entry, const MSG& message, unsigned modifiers) {
    if (entry.fVirt & FVIRTKEY) {
        const bool keyDown = message.message == WM_KEYDOWN || message.message == WM_SYSKEYDOWN;
        return keyDown && message.wParam == entry.key && modifiers == RequiredModifiers(entry.fVirt);
    }
    if (message.message == WM_SYSCHAR) {
        return (entry.fVirt & FALT) && message.wParam == entry.key;
    }
    return message.message == WM_CHAR && !(entry.fVirt & FALT) && message.wParam == entry.key;
}

}  // namespace

}  // namespace platform::core

using namespace platform::core;

int TranslateAcceleratorA(HWND window, HACCEL table, LPMSG message) {
    const platform::res::AcceleratorTable* accelerators = AcceleratorTableOf(table);
    if (!accelerators || !message || !FromHandle(window)) {
        return 0;
    }
    const unsigned modifiers = CurrentModifiers();
    for (const ACCEL& entry : accelerators->entries) {
        if (!Matches(entry, *message, modifiers)) {
            continue;
        }
        if (!CommandGrayed(GetMenu(window), entry.cmd)) {
            SendMessageA(window, WM_COMMAND, MAKEWPARAM(entry.cmd, 1), 0);
        }
        return 1;
    }
    return 0;
}
