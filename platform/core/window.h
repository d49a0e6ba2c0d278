// SPDX-License-Identifier: MIT
#pragma once

// The core's record of one window, and what the built-in controls need to attach their state to
// a window and talk to its parent. Knows no toolkit.

#include <memory>
#include <string>
#include <vector>

#include "platform/driver.h"
#include "platform/win32.h"

namespace platform::core {

// A control's private state, attached to its window for the window's life.
class ControlState {
public:
    virtual ~ControlState() = default;
};

struct Window {
    // identity
    HWND handle = nullptr;
    std::string className;
    WNDPROC procedure = nullptr;
    HINSTANCE instance = nullptr;
    int controlId = 0;  // the child identifier, or the menu handle's number for a top-level window
    // hierarchy
    Window* parent = nullptr;       // children only
    Window* owner = nullptr;        // dialogs: the window disabled while they run
    std::vector<Window*> children;  // creation order, which is a dialog's tab order
    // appearance
    DWORD style = 0;
    DWORD exStyle = 0;
    RECT rect{};             // relative to the parent's client area (to the screen for top-level windows)
    bool maximized = false;  // top-level windows: filling the work area
    RECT normalRect{};       // while maximized: the rectangle it is restored to
    std::string text;
    FontSpec font;
    HMENU menu = nullptr;
    bool visible = false;
    bool enabled = true;
    bool destroyed = false;
    bool needsPaint = false;  // invalidated and not yet painted
    // behaviour
    std::unique_ptr<ControlState> control;
    bool isDialog = false;
};

Window* FromHandle(HWND window);  // null for a handle that names no live window
HWND ToHandle(Window* window);

template <typename State>
State* ControlOf(HWND window) {
    Window* record = FromHandle(window);
    return record ? dynamic_cast<State*>(record->control.get()) : nullptr;
}

// A built-in control's state: made and attached on WM_NCCREATE, found again for every later
// message. Null before WM_NCCREATE; the control leaves such a message to DefWindowProcA.
template <typename State>
State* AttachedState(HWND window, UINT message) {
    Window* record = FromHandle(window);
    if (record && message == WM_NCCREATE) {
        record->control = std::make_unique<State>();
    }
    return ControlOf<State>(window);
}

// Built-in window classes ("BUTTON", "EDIT", "STATIC", "LISTBOX", WC_LISTVIEWA, the dialog class)
// are registered by the core before the program runs. A built-in control attaches its state on
// WM_NCCREATE, so the state exists before the driver hears of the window (Driver::WindowCreated
// comes between WM_NCCREATE and WM_CREATE).
void RegisterBuiltinClass(const char* className, WNDPROC procedure);

// Sends WM_NOTIFY to the control's parent with the header filled in (hwndFrom, idFrom, code).
LRESULT NotifyParent(HWND control, NMHDR& header, UINT code);

// Tells the installed driver that a window changed.
void Changed(HWND window, Change what);

// Layer-private messages that carry a driver's input through the queue to the window it is for.
// Strings they carry are kept by the queue until the message has been dispatched.
constexpr UINT WMP_CLICKITEM = 0x0300;     // list view or list box: wParam the item, lParam the click count
constexpr UINT WMP_CLICKHEADING = 0x0301;  // list view: wParam the column
constexpr UINT WMP_ENDLABELEDIT = 0x0302;  // list view: lParam the text, 0 when cancelled
constexpr UINT WMP_CLICKBUTTON = 0x0303;   // button
constexpr UINT WMP_EDITCHANGED = 0x0304;  // edit: lParam the text a native editor now holds, wParam its caret
constexpr UINT WMP_RESIZE = 0x0305;       // top-level window: wParam width, lParam height
constexpr UINT WMP_FOCUS = 0x0306;        // the user clicked into this window
constexpr UINT WMP_CHOOSEMENU = 0x0307;   // top-level window: wParam the command
constexpr UINT WMP_CLOSE = 0x0308;        // the close box of a top-level window
constexpr UINT WMP_ENDSESSION = 0x0309;   // top-level window: the session ends; wParam 1 when it may ask
constexpr UINT WMP_MOVED = 0x030A;        // top-level window: wParam x, lParam y of its client area
constexpr UINT WMP_FITCOLUMN = 0x030B;  // list view: wParam the column whose right divider was double-clicked
constexpr UINT WMP_MAXIMIZED = 0x030D;  // top-level window: wParam 1 when maximized, lParam its normal RECT
constexpr UINT WMP_SIZECOLUMN = 0x030C;
constexpr UINT WMP_DROPFILES = 0x030E;  // top-level window: lParam the paths, each ended by a NUL  // list
                                        // view: wParam the column, lParam the width it was dragged to

// True for the private messages that stand for a user's click or choice; they are dropped when
// their window, or a window it sits in, is disabled by the time they are dispatched.
constexpr bool IsUserAction(UINT message) {
    return message == WMP_CLICKITEM || message == WMP_CLICKHEADING || message == WMP_CLICKBUTTON ||
           message == WMP_FOCUS || message == WMP_CHOOSEMENU || message == WMP_CLOSE ||
           message == WMP_FITCOLUMN || message == WMP_SIZECOLUMN;
}

// True when the window and every window it sits in are enabled (a modal dialog disables its owner).
bool AcceptsInput(HWND window);

}  // namespace platform::core
