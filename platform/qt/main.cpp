// SPDX-License-Identifier: MIT

// The desktop program's entry: the program's WinMain in Qt windows.

#include <csignal>

#include "platform/qt/application.h"

int main(int, char** argv) {
    // A write over the file-size limit then fails with EFBIG, which a save reports, instead of
    // ending the program with every unsaved edit in it.
    std::signal(SIGXFSZ, SIG_IGN);
    platform::qt::Application application(argv[0]);
    return application.Run();
}
