// SPDX-License-Identifier: MIT

// The clipboard as the program sees it: opened by one window at a time, text handed over in
// global memory, and the text itself kept by the driver, which holds the desktop's clipboard.
// Global memory is a block of bytes behind its handle; a lock gives its address.
//
// Not done yet: any format but CF_TEXT, delayed rendering, clipboard viewers and ownership
// messages.

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "platform/core/clipboard.h"
#include "platform/core/core_state.h"
#include "platform/core/message_queue.h"
#include "platform/driver.h"

namespace {

using platform::core::State;

struct GlobalBlock {
    std::vector<char> bytes;
};

GlobalBlock* BlockOf(HGLOBAL memory) {
    return static_cast<GlobalBlock*>(memory);
}

// The text of a CF_TEXT block: up to its first NUL, or the whole block.
std::string TextOf(const GlobalBlock& block) {
    const auto end = std::find(block.bytes.begin(), block.bytes.end(), '\0');
    return std::string(block.bytes.begin(), end);
}

}  // namespace

namespace platform::core {

void TellClipboardListeners() {
    for (HWND listener : State().clipboardListeners) {
        PostInput(listener, WM_CLIPBOARDUPDATE, 0, 0, ModNone);
    }
}

}  // namespace platform::core

HGLOBAL GlobalAlloc(UINT, SIZE_T bytes) {
    auto* block = new GlobalBlock;
    block->bytes.assign(bytes, '\0');
    return block;
}

LPVOID GlobalLock(HGLOBAL memory) {
    return memory ? BlockOf(memory)->bytes.data() : nullptr;
}

BOOL GlobalUnlock(HGLOBAL) {
    return FALSE;  // no lock count is kept: every block is unlocked once its lock is given back
}

HGLOBAL GlobalFree(HGLOBAL memory) {
    delete BlockOf(memory);
    return nullptr;
}

BOOL OpenClipboard(HWND newOwner) {
    auto& state = State();
    if (state.clipboardOpen) {
        return FALSE;
    }
    state.clipboardOpen = true;
    state.clipboardOpener = newOwner;
    return TRUE;
}

BOOL CloseClipboard() {
    auto& state = State();
    if (!state.clipboardOpen) {
        return FALSE;
    }
    GlobalFree(state.clipboardText);
    state.clipboardText = nullptr;
    state.clipboardOpen = false;
    state.clipboardOpener = nullptr;
    return TRUE;
}

BOOL EmptyClipboard() {
    return State().clipboardOpen ? TRUE : FALSE;
}

// The system takes the block: it is the program's no more, so it is freed here once its text is
// handed to the driver.
HANDLE SetClipboardData(UINT format, HANDLE memory) {
    if (!State().clipboardOpen || format != CF_TEXT || memory == nullptr) {
        return nullptr;
    }
    platform::CurrentDriver().SetClipboardText(TextOf(*BlockOf(memory)));
    GlobalFree(memory);
    platform::core::TellClipboardListeners();
    return memory;
}

HANDLE GetClipboardData(UINT format) {
    auto& state = State();
    if (!state.clipboardOpen || format != CF_TEXT) {
        return nullptr;
    }
    const std::optional<std::string> text = platform::CurrentDriver().ClipboardText();
    if (!text) {
        return nullptr;
    }
    GlobalFree(state.clipboardText);
    state.clipboardText = GlobalAlloc(GMEM_MOVEABLE, text->size() + 1);
    std::memcpy(GlobalLock(state.clipboardText), text->c_str(), text->size() + 1);
    return state.clipboardText;
}

BOOL IsClipboardFormatAvailable(UINT format) {
    if (format != CF_TEXT) {
        return FALSE;
    }
    const std::optional<std::string> text = platform::CurrentDriver().ClipboardText();
    return text && !text->empty() ? TRUE : FALSE;
}

BOOL AddClipboardFormatListener(HWND window) {
    auto& listeners = State().clipboardListeners;
    if (!window || std::find(listeners.begin(), listeners.end(), window) != listeners.end()) {
        return FALSE;
    }
    listeners.push_back(window);
    return TRUE;
}
