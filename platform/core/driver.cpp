// SPDX-License-Identifier: MIT

// The installed display driver, and the null driver used until one is installed.

#include "platform/driver.h"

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

}  // namespace platform

namespace platform::core {

void Changed(HWND window, Change what) {
    if (FromHandle(window)) {
        CurrentDriver().WindowChanged(window, what);
    }
}

}  // namespace platform::core
