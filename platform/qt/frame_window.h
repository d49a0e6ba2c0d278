// SPDX-License-Identifier: MIT
#pragma once

// What a top-level window and a dialog box share: a frame of their own whose close box goes to
// the core, the caption from the window's text, and activation when the core gives the focus.

#include <utility>

#include <QCloseEvent>

#include "platform/driver.h"
#include "platform/qt/native_window.h"

namespace platform::qt {

// A frame widget whose close box asks the core: the program decides whether the window closes.
template <typename Widget>
class CoreClosedFrame : public Widget {
public:
    template <typename... Arguments>
    explicit CoreClosedFrame(HWND handle, Arguments&&... arguments)
        : Widget(std::forward<Arguments>(arguments)...), handle(handle) {}

protected:
    void closeEvent(QCloseEvent* event) override {
        event->ignore();
        input::CloseWindow(handle);
    }

private:
    HWND handle;
};

class FrameWindow : public NativeWindow {
public:
    using NativeWindow::NativeWindow;

    void Update(Change what) override;

protected:
    // Places the frame from the record's rectangle.
    virtual void ShowGeometry(const view::WindowState& record) = 0;
};

}  // namespace platform::qt
