// SPDX-License-Identifier: MIT

// Sending and posting messages, the queue, and the loop functions a program calls.
//
// GetMessageA takes, in this order: a posted message, WM_QUIT once PostQuitMessage was called, a
// WM_PAINT for a visible window that was invalidated, and otherwise waits for the driver's input.
// When the driver reports that no input will ever come, GetMessageA answers WM_QUIT (exit code
// 0) as soon as the queue is empty, so every loop, nested dialog loops first, ends instead of
// waiting forever.

#include <algorithm>

#include "platform/core/core_state.h"
#include "platform/core/message_queue.h"
#include "platform/core/window_table.h"

namespace platform::core {

namespace {

// Tests a message against the filters of GetMessageA. A window filter lets through messages for
// that window and its descendants, and one that names no window matches nothing. The range
// includes both ends, and 0 to 0 means no range at all.
bool Matches(const MSG& message, HWND filterWindow, UINT filterMin, UINT filterMax) {
    if (filterWindow) {
        Window* filter = FromHandle(filterWindow);
        if (!filter || !IsSameOrDescendant(filter, FromHandle(message.hwnd))) {
            return false;
        }
    }
    if (filterMin == 0 && filterMax == 0) {
        return true;
    }
    return message.message >= filterMin && message.message <= filterMax;
}

// Appends one message to the queue; the public posting functions all end here. A null window is
// allowed, but a handle that names no window is refused.
bool Post(HWND window, UINT message, WPARAM wParam, LPARAM lParam, unsigned modifiers,
          std::unique_ptr<std::string> text) {
    if (window && !FromHandle(window)) {
        return false;
    }
    auto& state = State();
    QueuedMessage queued;
    // The time is a counter raised by one for each message, not a clock, so the same input gives
    // the same times on every run.
    queued.message = MSG{window, message, wParam, lParam, ++state.messageTime, POINT{0, 0}};
    queued.modifiers = modifiers;
    if (text) {
        // The text is held through a pointer, so moving the queue entry does not move the string
        // and lParam stays valid. A string stored by value could carry short text inside itself
        // and leave lParam dangling.
        queued.message.lParam = reinterpret_cast<LPARAM>(text->c_str());
        queued.text = std::move(text);
    }
    state.queue.push_back(std::move(queued));
    return true;
}

// Takes the oldest message that passes the filters and leaves the others in their order. It also
// records what came with the message: the modifiers for GetKeyState, whether Alt was the last key
// pressed, and the text for lParam.
bool TakePosted(MSG& out, HWND filterWindow, UINT filterMin, UINT filterMax) {
    auto& state = State();
    auto found = std::find_if(state.queue.begin(), state.queue.end(), [&](const QueuedMessage& queued) {
        return Matches(queued.message, filterWindow, filterMin, filterMax);
    });
    if (found == state.queue.end()) {
        return false;
    }
    out = found->message;
    state.currentModifiers = found->modifiers;
    if (out.message == WM_KEYDOWN || out.message == WM_SYSKEYDOWN) {
        // Pressing Alt sets the flag, and another key or user action after it clears it. Messages
        // that are not user actions leave it as it was.
        state.altAlone = out.wParam == VK_MENU;
    } else if (IsUserAction(out.message)) {
        state.altAlone = false;
    }
    if (found->text) {
        // The text has to outlive the queue entry erased below, because the program still holds
        // its address in lParam until it dispatches the message.
        state.dispatchedTexts.push_back(std::move(found->text));
    }
    state.queue.erase(found);
    return true;
}

// A window counts as shown only when it and each of its ancestors are visible.
bool IsShown(const Window* window) {
    for (; window; window = window->parent) {
        if (!window->visible) {
            return false;
        }
    }
    return true;
}

// The first invalidated visible window in creation order, so that painting is deterministic.
Window* NextWindowToPaint(HWND filterWindow) {
    Window* chosen = nullptr;
    for (auto& [number, window] : State().windows) {
        // A hidden window is passed over but keeps needsPaint, so it gets its WM_PAINT once it is
        // shown.
        if (window->destroyed || !window->needsPaint || !IsShown(window.get())) {
            continue;
        }
        if (filterWindow && !IsSameOrDescendant(FromHandle(filterWindow), window.get())) {
            continue;
        }
        if (!chosen || number < HandleNumber(chosen->handle)) {
            chosen = window.get();
        }
    }
    return chosen;
}

// Finds the text by address. An ordinary lParam normally matches none of them, and then nothing
// happens.
void ReleaseDispatchedText(LPARAM lParam) {
    auto& texts = State().dispatchedTexts;
    auto found = std::find_if(texts.begin(), texts.end(), [&](const std::unique_ptr<std::string>& text) {
        return reinterpret_cast<LPARAM>(text->c_str()) == lParam;
    });
    if (found != texts.end()) {
        texts.erase(found);
    }
}

}  // namespace

bool PostInput(HWND window, UINT message, WPARAM wParam, LPARAM lParam, unsigned modifiers) {
    return Post(window, message, wParam, lParam, modifiers, nullptr);
}

// The copy ends at the text's first zero byte, while PostWithBytes keeps zeros inside its bytes.
bool PostWithText(HWND window, UINT message, WPARAM wParam, const char* text) {
    return Post(window, message, wParam, 0, ModNone, text ? std::make_unique<std::string>(text) : nullptr);
}

bool PostWithBytes(HWND window, UINT message, WPARAM wParam, std::string bytes) {
    return Post(window, message, wParam, 0, ModNone, std::make_unique<std::string>(std::move(bytes)));
}

unsigned CurrentModifiers() {
    return State().currentModifiers;
}

}  // namespace platform::core

using namespace platform::core;

// Calls the window procedure at once, without the queue, so a sent message overtakes the posted
// ones. A handle that names no window answers 0.
LRESULT SendMessageA(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    Window* record = FromHandle(window);
    return record ? CallWindowProcedure(*record, message, wParam, lParam) : 0;
}

BOOL PostMessageA(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return PostInput(window, message, wParam, lParam, platform::ModNone) ? TRUE : FALSE;
}

// Sets a flag instead of queuing a message, so messages already posted are delivered first. A
// second call before the quit is taken replaces the exit code.
void PostQuitMessage(int exitCode) {
    State().quitPosted = true;
    State().quitCode = exitCode;
}

BOOL GetMessageA(LPMSG message, HWND window, UINT filterMin, UINT filterMax) {
    auto& state = State();
    // At depth 0 no window procedure is running, so nothing on the stack can still use a destroyed
    // window or a dispatched text. A loop nested inside a procedure has to leave both alone.
    if (state.procedureDepth == 0) {
        FreeRetiredWindows();
        state.dispatchedTexts.clear();
    }
    for (;;) {
        if (TakePosted(*message, window, filterMin, filterMax)) {
            return TRUE;
        }
        if (state.quitPosted) {
            // Each PostQuitMessage ends one loop; the flag is cleared so that an outer loop goes
            // on.
            state.quitPosted = false;
            *message =
                MSG{nullptr, WM_QUIT, static_cast<WPARAM>(state.quitCode), 0, ++state.messageTime, {0, 0}};
            return FALSE;
        }
        if (Window* toPaint = NextWindowToPaint(window)) {
            toPaint->needsPaint = false;  // one WM_PAINT per invalidation, even if it is not validated
            *message = MSG{toPaint->handle, WM_PAINT, 0, 0, ++state.messageTime, {0, 0}};
            return TRUE;
        }
        if (state.inputEnded) {
            // inputEnded stays set, so after this quit ends a nested loop, the next one out gets
            // its own quit when it runs dry.
            PostQuitMessage(0);
            continue;
        }
        if (!platform::CurrentDriver().WaitForInput()) {
            // Goes round once more before quitting, so anything queued during the wait is still
            // delivered.
            state.inputEnded = true;
        }
    }
}

BOOL TranslateMessage(const MSG* message) {
    // Input::Key posts the character message together with the key, so nothing is left to do.
    return message && (message->message == WM_KEYDOWN || message->message == WM_SYSKEYDOWN);
}

LRESULT DispatchMessageA(const MSG* message) {
    if (!message) {
        return 0;
    }
    Window* window = FromHandle(message->hwnd);
    LRESULT result = 0;
    // Whether a window accepts input is asked at dispatch, not when the message was posted, so a
    // click queued before its window stopped accepting input is dropped.
    if (window && (!IsUserAction(message->message) || AcceptsInput(message->hwnd))) {
        result = CallWindowProcedure(*window, message->message, message->wParam, message->lParam);
    }
    // Runs after the procedure, which may still read the text, and also when the message was
    // dropped.
    ReleaseDispatchedText(message->lParam);
    return result;
}

// Answers from the modifiers stored with the last message taken, not from the keyboard as it is
// now, so a handler sees the keys as they were when the input was given. The high bit means held
// down; keys other than Shift, Ctrl and Alt answer 0.
SHORT GetKeyState(int virtualKey) {
    unsigned modifier = virtualKey == static_cast<int>(VK_SHIFT)     ? platform::ModShift
                        : virtualKey == static_cast<int>(VK_CONTROL) ? platform::ModCtrl
                        : virtualKey == static_cast<int>(VK_MENU)    ? platform::ModAlt
                                                                     : platform::ModNone;
    return (modifier != platform::ModNone && (CurrentModifiers() & modifier)) ? static_cast<SHORT>(0x8000)
                                                                              : 0;
}
