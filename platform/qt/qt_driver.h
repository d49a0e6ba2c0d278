// SPDX-License-Identifier: MIT
#pragma once

// The Qt 6 Widgets driver: one native window for each core window, text metrics in the desktop's
// fonts, message boxes and file dialogs, and the wait for input that runs Qt's event loop.

#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/driver.h"
#include "platform/qt/event_pump.h"
#include "platform/qt/focus_reporter.h"
#include "platform/qt/key_router.h"
#include "platform/qt/native_window.h"
#include "platform/qt/native_windows.h"

namespace platform::qt {

class QtDriver : public Driver, public NativeWindows {
public:
    void WindowCreated(HWND window) override;
    void WindowDestroyed(HWND window) override;
    void WindowChanged(HWND window, Change what) override;
    void DefaultKey(HWND window, UINT message, WPARAM key) override;

    RECT WorkArea() override;
    SIZE MeasureText(const FontSpec& font, const char* text, int length) override;
    SIZE AverageCharSize(const FontSpec& font) override;
    int ListRowsPerPage(HWND list) override;

    int MessageBox(HWND owner, const char* text, const char* caption, UINT type) override;
    std::optional<std::string> FileDialog(const FileDialogRequest& request) override;

    // The desktop's clipboard, text/plain, converted as all other text.
    std::optional<std::string> ClipboardText() override;
    void SetClipboardText(const std::string& text) override;

    bool WaitForInput() override;

    NativeWindow* Find(HWND window) const override;
    EventPump& Pump() { return pump; }

private:
    std::unique_ptr<NativeWindow> Make(HWND window);
    // Brings every window up to date before Qt runs its loop and may paint.
    void Settle();
    // The widget a box or file dialog of the driver's own is parented to; null for one of its own.
    QWidget* OwnerWidget(HWND owner) const;
    // Gives Qt's focus back to the core's focused window once a box or file dialog of the
    // driver's own has closed.
    void ShowCoreFocus();

    std::unordered_map<HWND, std::unique_ptr<NativeWindow>> windows;
    std::vector<std::unique_ptr<NativeWindow>> closedWindows;
    EventPump pump;
    KeyRouter keys{*this};
    FocusReporter focus;
};

}  // namespace platform::qt
