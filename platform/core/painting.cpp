// SPDX-License-Identifier: MIT

// Invalidation and painting, device contexts and text measurement. The core draws nothing: an
// invalidated window is repainted by the driver, and its WM_PAINT only validates it.

#include "platform/core/core_state.h"
#include "platform/core/fonts.h"
#include "platform/core/window_table.h"

using namespace platform::core;
using platform::Change;

namespace {

DeviceContext* FindContext(HDC dc) {
    auto& contexts = State().deviceContexts;
    auto found = contexts.find(HandleNumber(dc));
    return found == contexts.end() ? nullptr : &found->second;
}

// The context starts with no font, which SelectObject and GetTextExtentPoint32A treat as the
// default font.
HDC NewContext(HWND window) {
    HDC dc = NewHandle<HDC>();
    State().deviceContexts.emplace(HandleNumber(dc), DeviceContext{window, nullptr});
    return dc;
}

// Marks the whole window, as no rectangle is kept. needsPaint makes GetMessageA produce a
// WM_PAINT, and Changed tells the driver.
bool Invalidate(HWND handle) {
    Window* window = FromHandle(handle);
    if (!window) {
        return false;
    }
    window->needsPaint = true;
    Changed(handle, Change::Repaint);
    return true;
}

}  // namespace

HDC BeginPaint(HWND handle, LPPAINTSTRUCT paint) {
    Window* window = FromHandle(handle);
    if (!window || !paint) {
        return nullptr;
    }
    // Cleared before the program paints, so an invalidation made while painting leads to another
    // WM_PAINT.
    window->needsPaint = false;
    *paint = PAINTSTRUCT{};
    // This context lives until EndPaint erases it, so the two calls must be paired.
    paint->hdc = NewContext(handle);
    paint->fErase = FALSE;
    GetClientRect(handle, &paint->rcPaint);
    return paint->hdc;
}

// The erase reports how many contexts it removed, so a second call with the same record answers
// FALSE.
BOOL EndPaint(HWND, const PAINTSTRUCT* paint) {
    return paint && State().deviceContexts.erase(HandleNumber(paint->hdc)) ? TRUE : FALSE;
}

BOOL InvalidateRect(HWND window, const RECT*, BOOL) {
    return Invalidate(window) ? TRUE : FALSE;
}

BOOL RedrawWindow(HWND window, const RECT*, HRGN, UINT flags) {
    // Invalidating comes before the update, so that UpdateWindow finds the window already marked.
    // With neither flag the call only tells whether the window exists.
    if ((flags & RDW_INVALIDATE) && !Invalidate(window)) {
        return FALSE;
    }
    if (flags & RDW_UPDATENOW) {
        UpdateWindow(window);
    }
    return FromHandle(window) ? TRUE : FALSE;
}

// A null window is allowed and gives a context that belongs to no window.
HDC GetDC(HWND window) {
    if (window && !FromHandle(window)) {
        return nullptr;
    }
    return NewContext(window);
}

int ReleaseDC(HWND, HDC dc) {
    return State().deviceContexts.erase(HandleNumber(dc)) ? 1 : 0;
}

// Accepts fonts only; another object leaves the context as it was and answers null.
HGDIOBJ SelectObject(HDC dc, HGDIOBJ object) {
    DeviceContext* context = FindContext(dc);
    if (!context || !FontOfHandle(object)) {
        return nullptr;
    }
    // The first selection answers a handle to the default font, so a program that restores the
    // previous object later gets back to where it began.
    HGDIOBJ previous = context->font ? context->font : FontHandle(platform::FontSpec{});
    context->font = object;
    return previous;
}

BOOL GetTextExtentPoint32A(HDC dc, LPCSTR text, int length, LPSIZE size) {
    DeviceContext* context = FindContext(dc);
    // A null text is accepted when the length is 0, and is then measured as an empty string.
    if (!context || !size || length < 0 || (length > 0 && !text)) {
        return FALSE;
    }
    // A context measures in its default font until a font is selected into it, whatever font
    // its window draws with.
    const platform::FontSpec* selected = FontOfHandle(context->font);
    *size = platform::CurrentDriver().MeasureText(selected ? *selected : platform::FontSpec{},
                                                  text ? text : "", length);
    return TRUE;
}
