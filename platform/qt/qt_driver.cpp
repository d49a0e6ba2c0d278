// SPDX-License-Identifier: MIT

// The driver's entry points: native windows made and updated, modal requests, the wait for input.

#include "platform/qt/qt_driver.h"

#include <strings.h>

#include <QClipboard>
#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QMimeData>
#include <QScreen>

#include "platform/driver.h"
#include "platform/qt/accessible_names.h"
#include "platform/qt/ansi_text.h"
#include "platform/qt/button_control.h"
#include "platform/qt/dialog_window.h"
#include "platform/qt/edit_control.h"
#include "platform/qt/file_dialog.h"
#include "platform/qt/fonts.h"
#include "platform/qt/list_box_control.h"
#include "platform/qt/list_view_control.h"
#include "platform/qt/message_box.h"
#include "platform/qt/plain_window.h"
#include "platform/qt/static_control.h"
#include "platform/qt/top_level_window.h"

namespace platform::qt {
namespace {

bool IsClass(const view::WindowState& record, const char* name) {
    return strcasecmp(record.className.c_str(), name) == 0;
}

}  // namespace

std::unique_ptr<NativeWindow> QtDriver::Make(HWND handle) {
    const std::optional<view::WindowState> record = view::StateOf(handle);
    if (!record) {
        return nullptr;
    }
    if (!record->parent) {
        if (record->isDialog) {
            NativeWindow* owner = record->owner ? Find(record->owner) : nullptr;
            return std::make_unique<DialogWindow>(handle, owner ? owner->Widget() : nullptr);
        }
        return std::make_unique<TopLevelWindow>(handle);
    }
    if (IsClass(*record, WC_HEADERA)) {
        return nullptr;  // the list view draws its own heading
    }
    NativeWindow* parent = Find(record->parent);
    QWidget* area = parent ? parent->ClientArea() : nullptr;
    if (IsClass(*record, "BUTTON")) {
        return std::make_unique<ButtonControl>(handle, area);
    }
    if (IsClass(*record, "EDIT")) {
        return std::make_unique<EditControl>(handle, area);
    }
    if (IsClass(*record, "STATIC")) {
        return std::make_unique<StaticControl>(handle, area);
    }
    if (IsClass(*record, "LISTBOX")) {
        return std::make_unique<ListBoxControl>(handle, area);
    }
    if (IsClass(*record, WC_LISTVIEWA)) {
        return std::make_unique<ListViewControl>(handle, area);
    }
    return std::make_unique<PlainWindow>(handle, area);
}

void QtDriver::WindowCreated(HWND window) {
    if (auto made = Make(window)) {
        windows[window] = std::move(made);
    }
}

void QtDriver::WindowDestroyed(HWND window) {
    const auto found = windows.find(window);
    if (found == windows.end()) {
        return;
    }
    // Taking a window apart takes a millisecond or more, mostly to give back the picture it shared
    // with the display server: the windows that stay first paint what changed, and what the
    // closed one uncovered.
    QWidget* widget = found->second->Widget();
    if (widget && widget->isWindow()) {
        widget->hide();
        if (closedWindows.empty()) {
            pump.WhenIdle([this] {
                closedWindows.clear();
                // Qt would leave telling the display server until the next event came.
                QGuiApplication::sync();
            });
        }
        closedWindows.push_back(std::move(found->second));
    }
    windows.erase(found);
}

void QtDriver::WindowChanged(HWND window, Change what) {
    NativeWindow* native = Find(window);
    if (!native) {
        return;
    }
    // A screen reader reads a window's controls as it appears, so they are named before it shows.
    const std::optional<view::WindowState> record = native->Record();
    if (what == Change::Visibility && record && record->visible && !record->parent) {
        NameUnlabelledControls(window, *this);
    }
    native->Update(what);
}

void QtDriver::DefaultKey(HWND window, UINT message, WPARAM key) {
    keys.DefaultKey(window, message, key);
}

// Qt's screen geometry is in device-independent pixels, the same as every widget's.
RECT QtDriver::WorkArea() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) {
        return Driver::WorkArea();
    }
    const QRect area = screen->availableGeometry();
    return RECT{area.left(), area.top(), area.left() + area.width(), area.top() + area.height()};
}

SIZE QtDriver::MeasureText(const FontSpec& font, const char* text, int length) {
    return MeasureTextIn(font, text, length);
}

SIZE QtDriver::AverageCharSize(const FontSpec& font) {
    return AverageCharSizeOf(font);
}

int QtDriver::ListRowsPerPage(HWND list) {
    NativeWindow* native = Find(list);
    if (const auto* listView = dynamic_cast<ListViewControl*>(native)) {
        return listView->RowsPerPage();
    }
    const auto* listBox = dynamic_cast<ListBoxControl*>(native);
    return listBox ? listBox->RowsPerPage() : 0;
}

std::optional<std::string> QtDriver::ClipboardText() {
    const QClipboard* clipboard = QGuiApplication::clipboard();
    const QMimeData* data = clipboard->mimeData();
    if (data == nullptr || !data->hasText()) {
        return std::nullopt;
    }
    return ToAnsi(clipboard->text());
}

void QtDriver::SetClipboardText(const std::string& text) {
    QGuiApplication::clipboard()->setText(FromAnsi(text));
}

int QtDriver::MessageBox(HWND owner, const char* text, const char* caption, UINT type) {
    Settle();
    const int answer = RunMessageBox(pump, OwnerWidget(owner), text, caption, type);
    ShowCoreFocus();
    return answer;
}

std::optional<std::string> QtDriver::FileDialog(const FileDialogRequest& request) {
    Settle();
    std::optional<std::string> answer = RunFileDialog(pump, OwnerWidget(request.owner), request);
    ShowCoreFocus();
    return answer;
}

// No Qt handler is running here (the program took its input from handlers that have returned),
// so this is where objects that asked to be deleted later are deleted.
bool QtDriver::WaitForInput() {
    Settle();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    input::ClearInputGiven();
    pump.RunUntil([] { return input::InputGiven(); });
    return !pump.Quitting();
}

NativeWindow* QtDriver::Find(HWND window) const {
    const auto found = windows.find(window);
    return found == windows.end() ? nullptr : found->second.get();
}

QWidget* QtDriver::OwnerWidget(HWND owner) const {
    const NativeWindow* native = owner ? Find(owner) : nullptr;
    return native ? native->Widget() : nullptr;
}

void QtDriver::ShowCoreFocus() {
    const HWND focused = GetFocus();
    const HWND topLevel = view::TopLevel(focused);
    if (NativeWindow* frame = topLevel ? Find(topLevel) : nullptr) {
        frame->Update(Change::Focus);
    }
    if (NativeWindow* native = focused && focused != topLevel ? Find(focused) : nullptr) {
        native->Update(Change::Focus);
    }
}

void QtDriver::Settle() {
    for (auto& [handle, native] : windows) {
        native->Settle();
    }
}

}  // namespace platform::qt
