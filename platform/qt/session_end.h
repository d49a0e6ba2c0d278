// SPDX-License-Identifier: MIT
#pragma once

// The desktop's log-out or shut-down, passed to the program's top-level windows as the session-end
// messages, so the program can ask about unsaved work where the desktop lets it.

class QGuiApplication;

namespace platform::qt {

void ForwardSessionEnd(QGuiApplication& application);

}  // namespace platform::qt
