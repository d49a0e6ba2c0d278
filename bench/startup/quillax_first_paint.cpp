// SPDX-License-Identifier: MIT

// The editor as the desktop program starts it, stopped by the probe after its first paint.

#include "bench/startup/first_paint_probe.h"
#include "platform/qt/application.h"

int main(int, char** argv) {
    platform::qt::Application application(argv[0]);
    FirstPaintProbe probe;
    return application.Run();
}
