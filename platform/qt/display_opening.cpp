// SPDX-License-Identifier: MIT

// Qt's start-up without a display it can open: one line and exit status 1, never an abort.

#include "platform/qt/display_opening.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace platform::qt {

namespace {

// Qt's message handler is a plain function; this is the watch it reports to.
DisplayOpening* watching = nullptr;

// Names the display the program was given, from the variables that name one.
std::string NoDisplayLine() {
    std::string named;
    for (const char* variable : {"WAYLAND_DISPLAY", "DISPLAY"}) {
        const char* value = std::getenv(variable);
        if (value != nullptr && value[0] != '\0') {
            named += (named.empty() ? "" : ", ") + std::string(variable) + "=" + value;
        }
    }
    if (named.empty()) {
        return "quillax: no display to open: neither DISPLAY nor WAYLAND_DISPLAY is set\n";
    }
    return "quillax: cannot open the display (" + named + ")\n";
}

}  // namespace

DisplayOpening::DisplayOpening() {
    watching = this;
    previousHandler = qInstallMessageHandler(Handle);
}

void DisplayOpening::Opened() {
    qInstallMessageHandler(previousHandler);
    watching = nullptr;
    for (const HeldMessage& message : held) {
        const QMessageLogContext context(message.file, message.line, message.function, message.category);
        previousHandler(message.type, context, message.text);
    }
    held.clear();
}

void DisplayOpening::Handle(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg) {
        const std::string line = NoDisplayLine();
        std::fputs(line.c_str(), stderr);
        // Qt is half started and would abort on the way out; nothing of the program's is open yet.
        std::_Exit(1);
    }
    watching->held.push_back({type, context.category, context.file, context.line, context.function, text});
}

}  // namespace platform::qt
