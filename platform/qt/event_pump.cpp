// SPDX-License-Identifier: MIT

// Qt's event loop, run in steps while the program waits.

#include "platform/qt/event_pump.h"

#include <QEventLoop>

namespace platform::qt {

namespace {

// Processes the events that are ready, repaints included, until none is left or the condition
// holds.
void Drain(QEventLoop& loop, const std::function<bool()>& done) {
    while (loop.processEvents(QEventLoop::AllEvents) && !done()) {
    }
}

}  // namespace

void EventPump::RunUntil(const std::function<bool()>& done) {
    QEventLoop loop;
    while (!quitting && !done()) {
        if (!idleTasks.empty()) {
            Drain(loop, done);
            const std::vector<std::function<void()>> tasks = std::move(idleTasks);
            idleTasks.clear();
            for (const auto& task : tasks) {
                task();
            }
            continue;
        }
        if (!idleHook || inIdleHook) {
            loop.processEvents(QEventLoop::WaitForMoreEvents);
            continue;
        }
        // The hook sees a settled screen.
        Drain(loop, done);
        if (quitting || done()) {
            return;
        }
        inIdleHook = true;
        idleHook();
        inIdleHook = false;
    }
}

}  // namespace platform::qt
