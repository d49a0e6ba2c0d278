// SPDX-License-Identifier: MIT

// The yardstick for start-up on Windows: a top-level window with the editor's menu bar and an
// empty seven-column report list over its client area, as the editor has without a file, stopped
// after the list's first paint.

#include <windows.h>
// The system headers need windows.h first.
#include <commctrl.h>

#include "bench/bare_menu.h"
#include "bench/windows/first_paint_report.h"

namespace {

// Arms the paint report, creates a hidden top-level window with its menus, lays the list over its
// client area, then shows it and pumps messages. The menu bar is complete before the window takes
// it, and the columns are in the list before the window is shown, so the first paint already
// includes both. The hook set by ReportFirstPaintOf ends the process while messages are being
// handled, so the loop runs to its end only if the window is closed before the list has painted.
void AddMenu(HMENU bar, const bench::BareMenu& popup) {
    HMENU menu = CreatePopupMenu();
    // Numbering restarts at 100 in each popup, so items of different menus share numbers;
    // BareWindowProcedure handles no WM_COMMAND that would tell them apart.
    UINT command = 100;
    for (const char* item : popup.items) {
        if (item) {
            AppendMenuA(menu, MF_STRING, command++, item);
        } else {
            AppendMenuA(menu, MF_SEPARATOR, 0, nullptr);
        }
    }
    // With MF_POPUP the identifier argument carries the popup's handle, and the bar destroys the
    // popup along with itself.
    AppendMenuA(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(menu), popup.title);
}

HMENU MenuBar() {
    HMENU bar = CreateMenu();
    for (const bench::BareMenu& popup : bench::BARE_MENUS) {
        AddMenu(bar, popup);
    }
    return bar;
}

void AddList(HWND window, HINSTANCE instance) {
    RECT client;
    // A client rectangle starts at 0,0, so right and bottom serve as width and height. The list is
    // sized just this once and does not follow a resize.
    GetClientRect(window, &client);
    HWND list = CreateWindowExA(0, WC_LISTVIEWA, "", WS_CHILD | WS_VISIBLE | WS_BORDER | LVS_REPORT, 0, 0,
                                client.right, client.bottom, window, nullptr, instance, nullptr);
    const char* headings[] = {"Recipe #", "Use Item",   "Use Index", "On Item",
                              "On Index", "To Produce", "Sellable?"};
    for (int column = 0; column < 7; ++column) {
        LVCOLUMNA description{};
        description.mask = LVCF_WIDTH | LVCF_TEXT | LVCF_SUBITEM;
        // Columns 1, 3 and 5, the two items and the product, get 200 pixels and the other four 70:
        // 880 in all.
        description.cx = column % 2 == 1 ? 200 : 70;
        description.pszText = const_cast<char*>(headings[column]);
        description.iSubItem = column;
        SendMessageA(list, LVM_INSERTCOLUMNA, static_cast<WPARAM>(column),
                     reinterpret_cast<LPARAM>(&description));
    }
}

LRESULT CALLBACK BareWindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_DESTROY) {
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

}  // namespace

int main() {
    ReportFirstPaintOf(WC_LISTVIEWA);
    InitCommonControls();
    HINSTANCE instance = GetModuleHandleA(nullptr);
    WNDCLASSEXA windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = BareWindowProcedure;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    windowClass.lpszClassName = "BareWindow";
    RegisterClassExA(&windowClass);
    HWND window = CreateWindowExA(0, "BareWindow", "Bare", WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, 0,
                                  CW_USEDEFAULT, 0, nullptr, MenuBar(), instance, nullptr);
    AddList(window, instance);
    ShowWindow(window, SW_SHOWDEFAULT);
    UpdateWindow(window);
    MSG message;
    // Above 0 excludes both WM_QUIT, which gives 0, and a failure, which gives -1.
    while (GetMessageA(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
    return 0;
}
