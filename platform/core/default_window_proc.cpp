// SPDX-License-Identifier: MIT

// DefWindowProcA: the default answer to every message, and the end of the road for the driver's
// input messages that no control consumed.

#include <algorithm>
#include <cstring>

#include "platform/core/core_state.h"
#include "platform/core/file_drop.h"
#include "platform/core/fonts.h"
#include "platform/core/menu.h"
#include "platform/core/window_placement.h"
#include "platform/core/window_table.h"

using namespace platform::core;
using platform::Change;

namespace {

LRESULT SetText(Window& window, LPARAM lParam) {
    const char* text = reinterpret_cast<const char*>(lParam);
    window.text = text ? text : "";
    Changed(window.handle, Change::Text);
    return TRUE;
}

LRESULT GetText(const Window& window, WPARAM bufferSize, LPARAM lParam) {
    char* buffer = reinterpret_cast<char*>(lParam);
    if (!buffer || bufferSize == 0) {
        return 0;
    }
    const std::size_t copied = std::min<std::size_t>(window.text.size(), bufferSize - 1);
    std::memcpy(buffer, window.text.data(), copied);
    buffer[copied] = '\0';
    return static_cast<LRESULT>(copied);
}

LRESULT Paint(HWND window) {
    PAINTSTRUCT paint;
    BeginPaint(window, &paint);
    EndPaint(window, &paint);
    return 0;
}

// A menu item the user chose arrives as a posted WM_COMMAND, as it does from a real menu bar; a
// grayed item does nothing.
LRESULT ChooseMenuItem(const Window& window, WPARAM command) {
    const UINT number = static_cast<UINT>(command);
    if (GetMenuState(window.menu, number, MF_BYCOMMAND) == static_cast<UINT>(-1) ||
        CommandGrayed(window.menu, number)) {
        return 0;
    }
    PostMessageA(window.handle, WM_COMMAND, MAKEWPARAM(static_cast<WORD>(number), 0), 0);
    return 0;
}

// Alt+F4 closes the top-level window that holds the focused one, the same way as its close box.
void CloseTopLevelWindow(Window& window) {
    if (Window* topLevel = TopLevelOf(&window)) {
        PostMessageA(topLevel->handle, WM_SYSCOMMAND, SC_CLOSE, 0);
    }
}

// The system ends the process once the session ends; here the program's loop ends instead, and
// nothing else happens to its windows.
LRESULT EndSession(HWND handle, bool mayAsk) {
    const bool ending = platform::QueryEndSession(handle, mayAsk);
    platform::TellSessionEnds(handle, ending);
    if (ending) {
        PostQuitMessage(0);
    }
    return 0;
}

// The native window is where the user put it already; the record follows without telling the driver.
LRESULT Moved(Window& window, WPARAM x, LPARAM y) {
    const LONG width = window.rect.right - window.rect.left;
    const LONG height = window.rect.bottom - window.rect.top;
    const LONG left = static_cast<LONG>(static_cast<std::intptr_t>(x));
    const LONG top = static_cast<LONG>(y);
    window.rect = RECT{left, top, left + width, top + height};
    return 0;
}

LRESULT Resize(Window& window, WPARAM width, LPARAM height) {
    MoveWindow(window.handle, window.rect.left, window.rect.top, static_cast<int>(width),
               static_cast<int>(height), TRUE);
    return 0;
}

}  // namespace

LRESULT DefWindowProcA(HWND handle, UINT message, WPARAM wParam, LPARAM lParam) {
    Window* window = FromHandle(handle);
    if (!window) {
        return 0;
    }
    switch (message) {
        case WM_NCCREATE:
            return TRUE;
        case WM_SETTEXT:
            return SetText(*window, lParam);
        case WM_GETTEXT:
            return GetText(*window, wParam, lParam);
        case WM_GETTEXTLENGTH:
            return static_cast<LRESULT>(window->text.size());
        case WM_SETFONT:
            if (const platform::FontSpec* font = FontOfHandle(reinterpret_cast<HGDIOBJ>(wParam))) {
                window->font = *font;
            }
            return 0;
        case WM_GETFONT:
            return reinterpret_cast<LRESULT>(FontHandle(window->font));
        case WM_PAINT:
            return Paint(handle);
        case WM_SYSCOMMAND:
            if ((wParam & 0xFFF0) == SC_CLOSE) {
                SendMessageA(handle, WM_CLOSE, 0, 0);
            }
            return 0;
        case WM_CLOSE:
            DestroyWindow(handle);
            return 0;
        case WM_QUERYENDSESSION:
            // The session may end: nothing here stands in its way.
            return TRUE;
        case WM_ENDSESSION:
            return 0;
        case WMP_CLOSE:
            return SendMessageA(handle, WM_SYSCOMMAND, SC_CLOSE, 0);
        case WMP_ENDSESSION:
            return EndSession(handle, wParam != 0);
        case WMP_CHOOSEMENU:
            return ChooseMenuItem(*window, wParam);
        case WMP_FOCUS:
            SetFocus(handle);
            return 0;
        case WMP_RESIZE:
            return Resize(*window, wParam, lParam);
        case WMP_MOVED:
            return window->parent ? 0 : Moved(*window, wParam, lParam);
        case WMP_MAXIMIZED:
            return MaximizedByUser(*window, wParam, lParam);
        case WMP_DROPFILES:
            return DeliverDroppedFiles(*window, wParam, lParam);
        case WM_SYSKEYDOWN:
            if (wParam == VK_F4) {
                CloseTopLevelWindow(*window);
                return 0;
            }
            platform::CurrentDriver().DefaultKey(handle, message, wParam);
            return 0;
        case WM_KEYDOWN:
        case WM_CHAR:
        case WM_SYSCHAR:
            platform::CurrentDriver().DefaultKey(handle, message, wParam);
            return 0;
        case WM_SYSKEYUP:
            // Alt pressed and released with no other key between is the menu bar's key.
            if (wParam == VK_MENU && State().altAlone) {
                State().altAlone = false;
                platform::CurrentDriver().DefaultKey(handle, message, wParam);
            }
            return 0;
        default:
            return 0;
    }
}
