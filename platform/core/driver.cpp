// SPDX-License-Identifier: MIT

// The installed display driver, the null driver used until one is installed, and the clock that
// a driver gives unless it keeps its own.

#include "platform/driver.h"

#include <chrono>

#include "platform/core/window.h"

namespace platform {

namespace {
Driver nullDriver;
Driver* installedDriver = &nullDriver;
}  // namespace

Driver& CurrentDriver() {
    return *installedDriver;
}

void InstallDriver(Driver* driver) {
    installedDriver = driver ? driver : &nullDriver;
}

DWORD Driver::TickCount() {
    const auto elapsed = std::chrono::steady_clock::now().time_since_epoch();
    return static_cast<DWORD>(std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count());
}

}  // namespace platform

namespace platform::core {

void Changed(HWND window, Change what) {
    if (FromHandle(window)) {
        CurrentDriver().WindowChanged(window, what);
    }
}

}  // namespace platform::core

DWORD GetTickCount() {
    return platform::CurrentDriver().TickCount();
}
