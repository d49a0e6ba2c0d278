// SPDX-License-Identifier: MIT

// The main window's procedure: it only unpacks each message and hands it to a named handler.

#include "ui/main_window.h"

#include "ui/caption_and_commands.h"
#include "ui/command_table.h"
#include "ui/file_drop.h"
#include "ui/list_notify.h"
#include "ui/recipe_list.h"
#include "ui/unsaved_changes.h"
#include "ui/user_message.h"
#include "ui/win_main.h"
#include "ui/window_layout.h"

namespace {

// Paste is offered only while the clipboard holds text, which any program may change.
LRESULT OnCreate(HWND window) {
    if (CreateRecipeList(window) == nullptr) {
        ShowUserMessage("Listview not created!");
    }
    AddClipboardFormatListener(window);
    return 0;
}

LRESULT OnClipboardUpdate() {
    if (mainWindow != nullptr) {
        UpdatePasteCommand();
    }
    return 0;
}

LRESULT OnSize(int clientWidth, int clientHeight) {
    if (recipeList != nullptr) {
        MoveWindow(recipeList, 0, 0, clientWidth, clientHeight, TRUE);
    }
    return 0;
}

LRESULT OnPaint(HWND window) {
    PAINTSTRUCT paint{};
    BeginPaint(window, &paint);
    EndPaint(window, &paint);
    return 0;
}

LRESULT OnCommand(HWND window, WPARAM wParam, LPARAM lParam) {
    if (RunCommand(LOWORD(wParam))) {
        return 0;
    }
    return DefWindowProcA(window, WM_COMMAND, wParam, lParam);
}

// The close box, the system menu's Close, Alt+F4 and Exit all arrive here.
LRESULT OnClose(HWND window) {
    if (SaveChangesIfWanted()) {
        StoreWindowLayout(window);
        DestroyWindow(window);
    }
    return 0;
}

// The list is the window's one control, so the keyboard goes on to it whenever the window gets
// it: at start-up, after a dialog or message box, and when the user comes back to the window.
LRESULT OnSetFocus() {
    if (recipeList != nullptr) {
        SetFocus(recipeList);
    }
    return 0;
}

// The desktop's session is about to end: TRUE lets it end. When the desktop forces the end, no
// question can be answered, so nothing is asked and nothing is written.
LRESULT OnQueryEndSession(LPARAM reasons) {
    if ((reasons & ENDSESSION_CRITICAL) != 0) {
        return TRUE;
    }
    return SaveChangesIfWanted() ? TRUE : FALSE;
}

// The window's layout is kept while it is still shown; the session's end may stop the process
// without closing the window.
LRESULT OnEndSession(HWND window, WPARAM ending) {
    if (ending != 0) {
        StoreWindowLayout(window);
    }
    return 0;
}

LRESULT OnDestroy() {
    PostQuitMessage(0);
    return 0;
}

}  // namespace

LRESULT CALLBACK MainWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_CREATE:
            return OnCreate(window);
        case WM_SIZE:
            return OnSize(LOWORD(static_cast<WPARAM>(lParam)), HIWORD(static_cast<WPARAM>(lParam)));
        case WM_PAINT:
            return OnPaint(window);
        case WM_NOTIFY:
            return HandleListNotify(window, message, wParam, lParam);
        case WM_COMMAND:
            return OnCommand(window, wParam, lParam);
        case WM_DROPFILES:
            OpenDroppedFiles(reinterpret_cast<HDROP>(wParam));
            return 0;
        case WM_CLOSE:
            return OnClose(window);
        case WM_QUERYENDSESSION:
            return OnQueryEndSession(lParam);
        case WM_CLIPBOARDUPDATE:
            return OnClipboardUpdate();
        case WM_SETFOCUS:
            return OnSetFocus();
        case WM_ENDSESSION:
            return OnEndSession(window, wParam);
        case WM_DESTROY:
            return OnDestroy();
        default:
            return DefWindowProcA(window, message, wParam, lParam);
    }
}
