// SPDX-License-Identifier: MIT

// The desktop program's entry: the program's WinMain in Qt windows.

#include "platform/qt/application.h"

int main(int, char** argv) {
    platform::qt::Application application(argv[0]);
    return application.Run();
}
