// SPDX-License-Identifier: MIT
#pragma once

// Runs Qt's event loop while the program waits: for input in GetMessageA, and for the answer of a
// message box or a file dialog. Whenever Qt has nothing more to do, the idle hook runs, if one is
// set; tests drive the program from it, at the moments a user could act.

#include <functional>
#include <vector>

namespace platform::qt {

class EventPump {
public:
    // Processes Qt events until the condition holds or the application is quitting.
    void RunUntil(const std::function<bool()>& done);
    // Runs the task once, the next time RunUntil has processed every event that is ready,
    // repaints included, before it waits for more.
    void WhenIdle(std::function<void()> task) { idleTasks.push_back(std::move(task)); }

    void SetIdleHook(std::function<void()> hook) { idleHook = std::move(hook); }
    bool Quitting() const { return quitting; }
    void Quit() { quitting = true; }

private:
    std::vector<std::function<void()>> idleTasks;
    std::function<void()> idleHook;
    bool inIdleHook = false;
    bool quitting = false;
};

}  // namespace platform::qt
