// SPDX-License-Identifier: MIT
#pragma once

// The desktop program around WinMain: the Qt application and the driver, installed for the
// program's run. The command line is the program's and is not shown to Qt, so no argument
// changes how Qt runs; WinMain is given the file to open at start, if there is one.

#include <string>

#include <QApplication>

#include "platform/qt/display_opening.h"
#include "platform/qt/qt_driver.h"

namespace platform::qt {

class Application {
public:
    // The file name reaches WinMain whole, blanks and quotes included.
    explicit Application(char* programName, const char* fileName = nullptr);

    // Runs the program's WinMain with the driver installed; returns its exit code.
    int Run();

    QtDriver& Driver() { return driver; }

private:
    // WinMain reads a Windows command line, where a name with blanks comes in quotes that are not
    // part of it. Every name is quoted, so one that begins and ends with a quote itself stays whole.
    std::string quotedFileName;
    int argumentCount = 1;  // Qt sees the program's name alone
    char* arguments[3];
    DisplayOpening displayOpening;  // before the application, whose start it watches
    QApplication application;
    QtDriver driver;
};

}  // namespace platform::qt
