// SPDX-License-Identifier: MIT

// CreateWindowExA and DestroyWindow.

#include <algorithm>

#include "platform/core/core_state.h"
#include "platform/core/focus.h"
#include "platform/core/menu.h"
#include "platform/core/window_class.h"
#include "platform/core/window_table.h"

namespace platform::core {

namespace {

// A top-level window left to the default size gets three quarters of the work area's width and
// height; left to the default place, it stands an eighth of the work area in from its top left
// corner, which leaves room above the client area for the frame, the caption and the menu bar.
RECT InitialRect(bool child, int x, int y, int width, int height) {
    const RECT work = child ? RECT{} : CurrentDriver().WorkArea();
    const int workWidth = work.right - work.left;
    const int workHeight = work.bottom - work.top;
    if (x == CW_USEDEFAULT) {
        x = work.left + workWidth / 8;
        y = work.top + workHeight / 8;
    }
    if (width == CW_USEDEFAULT) {
        width = workWidth * 3 / 4;
        height = workHeight * 3 / 4;
    }
    return RECT{x, y, x + std::max(width, 0), y + std::max(height, 0)};
}

// Frees the record of a window whose creation was refused, without WM_DESTROY.
void AbandonCreation(Window& window) {
    if (window.parent) {
        std::erase(window.parent->children, &window);
    }
    window.destroyed = true;
    RetireWindowRecord(window);
}

void DestroyOwnedWindows(Window& owner) {
    std::vector<HWND> owned;
    for (auto& [number, candidate] : State().windows) {
        if (candidate->owner == &owner && !candidate->destroyed) {
            owned.push_back(candidate->handle);
        }
    }
    std::sort(owned.begin(), owned.end());
    for (HWND handle : owned) {
        DestroyWindow(handle);
    }
}

// WM_DESTROY reaches a window before its children, so each window can still talk to its
// children while it handles it; the records are then freed children first, each with
// WM_NCDESTROY.
void SendDestroy(Window& window) {
    CallWindowProcedure(window, WM_DESTROY, 0, 0);
    std::vector<HWND> children;
    for (Window* child : window.children) {
        children.push_back(child->handle);
    }
    for (HWND child : children) {
        if (Window* record = FromHandle(child)) {
            SendDestroy(*record);
        }
    }
}

void FreeTree(Window& window) {
    std::vector<Window*> children = window.children;
    for (Window* child : children) {
        if (!child->destroyed) {
            FreeTree(*child);
        }
    }
    CallWindowProcedure(window, WM_NCDESTROY, 0, 0);
    CurrentDriver().WindowDestroyed(window.handle);
    window.destroyed = true;
    if (window.parent) {
        std::erase(window.parent->children, &window);
    }
    RetireWindowRecord(window);
}

void DestroyTree(Window& window) {
    ForgetFocusWithin(window);
    ForgetActivation(window);
    if (window.visible && !window.parent) {
        window.visible = false;
        Changed(window.handle, Change::Visibility);
    }
    SendDestroy(window);
    FreeTree(window);
}

}  // namespace
}  // namespace platform::core

using namespace platform::core;

HWND CreateWindowExA(DWORD exStyle, LPCSTR className, LPCSTR windowName, DWORD style, int x, int y, int width,
                     int height, HWND parent, HMENU menu, HINSTANCE instance, LPVOID param) {
    const WindowClass* windowClass = FindWindowClass(className);
    if (!windowClass) {
        return nullptr;
    }
    const bool child = (style & WS_CHILD) != 0;
    Window* parentRecord = FromHandle(parent);
    if (child && !parentRecord) {
        return nullptr;
    }
    Window& window = NewWindowRecord();
    window.className = windowClass->name;
    window.procedure = windowClass->procedure;
    window.instance = instance;
    window.style = style;
    window.exStyle = exStyle;
    window.rect = InitialRect(child, x, y, width, height);
    if (windowName && !IS_INTRESOURCE(windowName)) {
        window.text = windowName;
    }
    window.enabled = (style & WS_DISABLED) == 0;
    window.visible = (style & WS_VISIBLE) != 0;
    window.needsPaint = window.visible;
    if (child) {
        window.parent = parentRecord;
        window.controlId = static_cast<int>(reinterpret_cast<std::intptr_t>(menu));
        window.font = parentRecord->font;
        parentRecord->children.push_back(&window);
    } else {
        window.owner = TopLevelOf(parentRecord);
        window.menu = menu ? menu : CreateMenuFromResource(windowClass->menuId, window.handle);
        window.controlId = static_cast<int>(HandleNumber(window.menu));
    }
    HWND handle = window.handle;

    CREATESTRUCTA create{param, instance, child ? menu : window.menu, parent,     height,    width,
                         y,     x,        static_cast<LONG>(style),   windowName, className, exStyle};
    if (!CallWindowProcedure(window, WM_NCCREATE, 0, reinterpret_cast<LPARAM>(&create))) {
        AbandonCreation(window);
        return nullptr;
    }
    platform::CurrentDriver().WindowCreated(handle);
    if (CallWindowProcedure(window, WM_CREATE, 0, reinterpret_cast<LPARAM>(&create)) == -1) {
        DestroyWindow(handle);
        return nullptr;
    }
    if (Window* created = FromHandle(handle)) {
        const LONG clientWidth = created->rect.right - created->rect.left;
        const LONG clientHeight = created->rect.bottom - created->rect.top;
        CallWindowProcedure(*created, WM_SIZE, 0,
                            MAKELPARAM(static_cast<WORD>(clientWidth), static_cast<WORD>(clientHeight)));
        if (created->visible && !created->parent) {
            Activate(handle);
        }
    }
    return handle;
}

BOOL DestroyWindow(HWND handle) {
    // A window procedure may call DestroyWindow again while its window is being destroyed.
    static std::vector<HWND> beingDestroyed;
    Window* window = FromHandle(handle);
    if (!window || std::find(beingDestroyed.begin(), beingDestroyed.end(), handle) != beingDestroyed.end()) {
        return FALSE;
    }
    beingDestroyed.push_back(handle);
    DestroyOwnedWindows(*window);
    if ((window = FromHandle(handle))) {
        DestroyTree(*window);
    }
    std::erase(beingDestroyed, handle);
    return TRUE;
}
