// SPDX-License-Identifier: MIT

// Qt's event loop, run in steps while the program waits.

#include "platform/qt/event_pump.h"

#include <QEventLoop>

namespace platform::qt {

void EventPump::RunUntil(const std::function<bool()>& done) {
    QEventLoop loop;
    while (!quitting && !done()) {
        if (!idleHook || inIdleHook) {
            loop.processEvents(QEventLoop::WaitForMoreEvents);
            continue;
        }
        // The hook sees a settled screen.
        Drain(done);
        if (quitting || done()) {
            return;
        }
        inIdleHook = true;
        idleHook();
        inIdleHook = false;
    }
}

void EventPump::Drain(const std::function<bool()>& done) {
    QEventLoop loop;
    while (loop.processEvents(QEventLoop::AllEvents) && !done()) {
    }
}

}  // namespace platform::qt
