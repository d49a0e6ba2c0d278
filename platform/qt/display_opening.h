// SPDX-License-Identifier: MIT
#pragma once

// Watches Qt's start-up. When Qt cannot open a display it ends the program itself, with an abort
// and several lines about plug-ins; while this watches, that becomes one line saying so and exit
// status 1. Whatever else Qt says meanwhile is held and passed on once the display is open.

#include <QString>
#include <QtGlobal>
#include <vector>

namespace platform::qt {

class DisplayOpening {
public:
    DisplayOpening();
    DisplayOpening(const DisplayOpening&) = delete;
    DisplayOpening& operator=(const DisplayOpening&) = delete;

    // The display is open: Qt's messages go where they went before, the held ones first.
    void Opened();

private:
    struct HeldMessage {
        QtMsgType type;
        const char* category;  // Qt's categories and source places are static texts
        const char* file;
        int line;
        const char* function;
        QString text;
    };

    static void Handle(QtMsgType type, const QMessageLogContext& context, const QString& text);

    QtMessageHandler previousHandler;
    std::vector<HeldMessage> held;
};

}  // namespace platform::qt
