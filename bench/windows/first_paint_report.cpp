// SPDX-License-Identifier: MIT

// A hook on the thread's window procedures that watches for the first finished WM_PAINT.

#include "bench/windows/first_paint_report.h"

#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

const char* watchedClass;
HHOOK hook;

// File times count 100 ns steps from 1601; Unix time counts from 1970.
constexpr unsigned long long SECONDS_FROM_1601_TO_1970 = 11644473600ULL;

unsigned long long WallClockNanoseconds() {
    FILETIME now;
    GetSystemTimePreciseAsFileTime(&now);
    const unsigned long long steps =
        (static_cast<unsigned long long>(now.dwHighDateTime) << 32) | now.dwLowDateTime;
    return (steps - SECONDS_FROM_1601_TO_1970 * 10000000ULL) * 100ULL;
}

LRESULT CALLBACK AfterWindowProcedure(int code, WPARAM wParam, LPARAM lParam) {
    const auto* call = reinterpret_cast<const CWPRETSTRUCT*>(lParam);
    char className[64];
    if (code == HC_ACTION && call->message == WM_PAINT &&
        GetClassNameA(call->hwnd, className, sizeof className) > 0 &&
        std::strcmp(className, watchedClass) == 0) {
        std::printf("%llu\n", WallClockNanoseconds());
        std::fflush(stdout);
        std::_Exit(0);
    }
    return CallNextHookEx(hook, code, wParam, lParam);
}

}  // namespace

void ReportFirstPaintOf(const char* windowClass) {
    watchedClass = windowClass;
    hook = SetWindowsHookExA(WH_CALLWNDPROCRET, AfterWindowProcedure, nullptr, GetCurrentThreadId());
}
