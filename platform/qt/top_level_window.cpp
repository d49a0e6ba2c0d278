// SPDX-License-Identifier: MIT

// Top-level windows: frame, caption, icon, menu bar and client area.

#include "platform/qt/top_level_window.h"

#include <QDropEvent>
#include <QMainWindow>
#include <QMenuBar>
#include <QMimeData>
#include <QMoveEvent>
#include <QResizeEvent>
#include <QUrl>

#include "platform/driver.h"
#include "platform/qt/ansi_text.h"
#include "platform/qt/icons.h"

namespace platform::qt {
namespace {

// The paths of the local files among dragged data, in the file system's encoding.
std::vector<std::string> LocalFiles(const QMimeData& data) {
    std::vector<std::string> files;
    for (const QUrl& url : data.urls()) {
        if (url.isLocalFile()) {
            files.push_back(ToPathBytes(url.toLocalFile()));
        }
    }
    return files;
}

class ClientWidget : public QWidget {
public:
    explicit ClientWidget(HWND handle) : handle(handle) {}

protected:
    void resizeEvent(QResizeEvent* event) override {
        const std::optional<view::WindowState> record = view::StateOf(handle);
        const QSize size = event->size();
        if (record && size != RectOf(record->rect).size()) {
            input::Resize(handle, size.width(), size.height());
        }
    }

private:
    HWND handle;
};

// The desktop gives the window back to the user (after another program, a box or a file dialog):
// unless the focus is still in it, the window gets the keyboard, as it does when it is activated.
class MainFrame : public CoreClosedFrame<QMainWindow> {
public:
    using CoreClosedFrame<QMainWindow>::CoreClosedFrame;

protected:
    bool event(QEvent* event) override {
        if (event->type() == QEvent::WindowActivate) {
            ReportActivation();
        }
        return CoreClosedFrame<QMainWindow>::event(event);
    }

    // The core places dialogs from the client area's place on the screen.
    void moveEvent(QMoveEvent* event) override {
        CoreClosedFrame<QMainWindow>::moveEvent(event);
        const NativeWindow* native = NativeWindowOf(this);
        const std::optional<view::WindowState> record = native ? native->Record() : std::nullopt;
        const QPoint client = centralWidget() ? centralWidget()->mapToGlobal(QPoint(0, 0)) : QPoint();
        if (record && client != RectOf(record->rect).topLeft()) {
            input::Moved(native->Handle(), client.x(), client.y());
        }
    }

    // Local files dragged from a file manager; other data is not taken.
    void dragEnterEvent(QDragEnterEvent* event) override {
        if (!LocalFiles(*event->mimeData()).empty()) {
            event->acceptProposedAction();
        }
    }

    void dragMoveEvent(QDragMoveEvent* event) override {
        if (!LocalFiles(*event->mimeData()).empty()) {
            event->acceptProposedAction();
        }
    }

    void dropEvent(QDropEvent* event) override {
        const std::vector<std::string> files = LocalFiles(*event->mimeData());
        const NativeWindow* native = NativeWindowOf(this);
        if (files.empty() || !native) {
            return;
        }
        event->acceptProposedAction();
        input::DropFiles(native->Handle(), files);
    }

    // The user or the desktop maximized the window or gave it its normal size back.
    void changeEvent(QEvent* event) override {
        CoreClosedFrame<QMainWindow>::changeEvent(event);
        if (event->type() == QEvent::WindowStateChange) {
            ReportMaximized();
        }
    }

private:
    void ReportMaximized() {
        const NativeWindow* native = NativeWindowOf(this);
        const std::optional<view::WindowState> record = native ? native->Record() : std::nullopt;
        if (!record || record->maximized == isMaximized()) {
            return;
        }
        const int clientTop = centralWidget() ? centralWidget()->y() : 0;
        const QRect normal = normalGeometry().adjusted(0, clientTop, 0, 0);
        input::Maximized(
            native->Handle(), isMaximized(),
            RECT{normal.x(), normal.y(), normal.x() + normal.width(), normal.y() + normal.height()});
    }

    void ReportActivation() {
        const NativeWindow* native = NativeWindowOf(this);
        if (native && view::TopLevel(GetFocus()) != native->Handle() &&
            view::AcceptsInput(native->Handle())) {
            input::FocusWindow(native->Handle());
        }
    }
};

// The small icon goes in first, so the caption shows it where the desktop draws 16 pixels.
QIcon ClassIcon(const view::WindowState& record) {
    QIcon icon;
    AddImages(icon, view::IconImages(view::ClassSmallIcon(record.className)));
    AddImages(icon, view::IconImages(view::ClassIcon(record.className)));
    return icon;
}

}  // namespace

TopLevelWindow::TopLevelWindow(HWND handle) : FrameWindow(handle) {
    frame = new MainFrame(handle);
    client = new ClientWidget(handle);
    frame->setCentralWidget(client);
    auto* bar = new MenuBarWidget;
    frame->setMenuBar(bar);
    menuBar = std::make_unique<MenuBar>(bar, handle);
    if (const std::optional<view::WindowState> record = Record()) {
        frame->setWindowIcon(ClassIcon(*record));
    }
    // The bar first, so that the frame is placed with the bar's height known.
    Update(Change::Menu);
    Adopt(frame);
    Update(Change::Text);
    // A window made with WS_EX_ACCEPTFILES takes drops from the start.
    Update(Change::Style);
}

void TopLevelWindow::Update(Change what) {
    if (what == Change::Style) {
        const std::optional<view::WindowState> record = Record();
        frame->setAcceptDrops(record && (record->exStyle & WS_EX_ACCEPTFILES) != 0);
    }
    if (what != Change::Menu) {
        FrameWindow::Update(what);
        return;
    }
    if (const std::optional<view::WindowState> record = Record()) {
        menuBar->Update();
        frame->menuBar()->setVisible(record->menu != nullptr);
    }
}

bool TopLevelWindow::OpenMenu(char mnemonic) {
    return menuBar->OpenPopup(mnemonic);
}

void TopLevelWindow::EnterMenuKeyboardMode() {
    menuBar->EnterKeyboardMode();
}

// The rectangle is the client area; the frame grows around it by the menu bar, and the desktop's
// caption and border go around that.
// A maximized window is left to the desktop, which sizes it to the screen. Until the window is
// shown, the program may still place it: its place comes from the settings.
void TopLevelWindow::ShowGeometry(const view::WindowState& record) {
    if (record.maximized != frame->isMaximized()) {
        frame->setWindowState(record.maximized ? frame->windowState() | Qt::WindowMaximized
                                               : frame->windowState() & ~Qt::WindowMaximized);
    }
    if (record.maximized) {
        return;
    }
    const QRect rect = RectOf(record.rect);
    const int menuHeight = record.menu ? frame->menuBar()->sizeHint().height() : 0;
    if (!placed || !frame->isVisible()) {
        frame->setGeometry(rect.adjusted(0, -menuHeight, 0, 0));
        placed = true;
    } else if (client->size() != rect.size()) {
        frame->resize(rect.width(), rect.height() + menuHeight);
    }
}

}  // namespace platform::qt
