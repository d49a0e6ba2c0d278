// SPDX-License-Identifier: MIT

// The Qt application that hosts the program, and the program's run inside it.

#include "platform/qt/application.h"

#include <QClipboard>
#include <QSettings>

#include "platform/program.h"
#include "platform/qt/accessible_interfaces.h"
#include "platform/qt/session_end.h"

namespace platform::qt {

Application::Application(char* programName, const char* fileName)
    : quotedFileName(fileName != nullptr ? '"' + std::string(fileName) + '"' : ""),
      arguments{programName, fileName != nullptr ? quotedFileName.data() : nullptr, nullptr},
      application(argumentCount, arguments) {
    displayOpening.Opened();
    QApplication::setApplicationName(QStringLiteral("Quillax"));
    // The desktop entry names the program on Wayland, where it also gives the window its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.quillax.Quillax"));
    // Windows live as long as the program keeps them; closing one is the program's decision.
    QApplication::setQuitOnLastWindowClosed(false);
    // The program keeps no settings, and Qt's file dialog would remember its folder in the
    // user's configuration: its settings go nowhere, and none are read.
    for (const QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat}) {
        QSettings::setPath(format, QSettings::UserScope, QStringLiteral("/dev/null"));
        QSettings::setPath(format, QSettings::SystemScope, QStringLiteral("/dev/null"));
    }
    InstallAccessibleInterfaces();
    ForwardSessionEnd(application);
    QObject::connect(&application, &QCoreApplication::aboutToQuit, [this] { driver.Pump().Quit(); });
    QObject::connect(QGuiApplication::clipboard(), &QClipboard::dataChanged,
                     [] { input::ClipboardChanged(); });
}

int Application::Run() {
    InstallDriver(&driver);
    const int exitCode = RunWinMain(arguments[1] == nullptr ? 1 : 2, arguments);
    InstallDriver(nullptr);
    return exitCode;
}

}  // namespace platform::qt
