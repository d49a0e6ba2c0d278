// SPDX-License-Identifier: MIT

// The editor as Windows starts it, stopped after the first paint of its recipe list.

#include <windows.h>
// The system headers need windows.h first.
#include <commctrl.h>

#include "bench/windows/first_paint_report.h"

int main() {
    ReportFirstPaintOf(WC_LISTVIEWA);
    return WinMain(GetModuleHandleA(nullptr), nullptr, GetCommandLineA(), SW_SHOWDEFAULT);
}
