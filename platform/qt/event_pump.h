// SPDX-License-Identifier: MIT
#pragma once

// Runs Qt's event loop while the program waits: for input in GetMessageA, and for the answer of a
// message box or a file dialog. Whenever Qt has nothing more to do, the idle hook runs, if one is
// set; tests drive the program from it, at the moments a user could act.

#include <functional>

namespace platform::qt {

class EventPump {
public:
    // Processes Qt events until the condition holds or the application is quitting.
    void RunUntil(const std::function<bool()>& done);
    // Processes the events that are ready, repaints included, until none is left or the condition
    // holds; it does not wait for more.
    static void Drain(const std::function<bool()>& done);

    void SetIdleHook(std::function<void()> hook) { idleHook = std::move(hook); }
    bool Quitting() const { return quitting; }
    void Quit() { quitting = true; }

private:
    std::function<void()> idleHook;
    bool inIdleHook = false;
    bool quitting = false;
};

}  // namespace platform::qt
