// SPDX-License-Identifier: MIT

// The session manager's requests, turned into WM_QUERYENDSESSION and WM_ENDSESSION.

#include "platform/qt/session_end.h"

#include <vector>

#include <QApplication>
#include <QSessionManager>

#include "platform/qt/native_window.h"

namespace platform::qt {
namespace {

std::vector<HWND> ProgramTopLevelWindows() {
    std::vector<HWND> windows;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        const NativeWindow* native = NativeWindowOf(widget);
        const std::optional<view::WindowState> record = native ? native->Record() : std::nullopt;
        if (record && !record->parent && !record->isDialog) {
            windows.push_back(native->Handle());
        }
    }
    return windows;
}

}  // namespace

void ForwardSessionEnd(QGuiApplication& application) {
    // Set once the program agreed that the session may end; the desktop then ends the application.
    static bool sessionEndAgreed = false;
    QObject::connect(&application, &QGuiApplication::commitDataRequest, [](QSessionManager& manager) {
        // Asking for interaction waits until the desktop lets this program show its question.
        const bool mayAsk = manager.allowsInteraction();
        bool ending = true;
        for (HWND window : ProgramTopLevelWindows()) {
            ending = ending && QueryEndSession(window, mayAsk);
        }
        if (mayAsk) {
            manager.release();
        }
        if (!ending) {
            manager.cancel();
        }
        sessionEndAgreed = ending;
    });
    QObject::connect(&application, &QCoreApplication::aboutToQuit, [] {
        if (!sessionEndAgreed) {
            return;
        }
        for (HWND window : ProgramTopLevelWindows()) {
            TellSessionEnds(window, true);
        }
    });
}

}  // namespace platform::qt
