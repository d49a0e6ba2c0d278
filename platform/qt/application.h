// SPDX-License-Identifier: MIT
#pragma once

// The desktop program around WinMain: the Qt application and the driver, installed for the
// program's run. The command line is the program's and is not shown to Qt, so no argument
// changes how the program runs.

#include <QApplication>

#include "platform/qt/qt_driver.h"

namespace platform::qt {

class Application {
public:
    explicit Application(char* programName);

    // Runs the program's WinMain with the driver installed; returns its exit code.
    int Run();

    QtDriver& Driver() { return driver; }

private:
    int argumentCount = 1;
    char* arguments[2];
    QApplication application;
    QtDriver driver;
};

}  // namespace platform::qt
