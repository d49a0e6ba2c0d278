// Quillax window-system layer. Licensed under the project's licence.

// Top-level windows: frame, caption, icon, menu bar and client area.

#include "platform/qt/top_level_window.h"

#include <QCloseEvent>
#include <QMainWindow>
#include <QMenuBar>
#include <QResizeEvent>

#include "platform/core/resources.h"
#include "platform/qt/ansi_text.h"
#include "platform/qt/feed.h"
#include "platform/qt/icons.h"

namespace platform::qt {
namespace {

class Frame : public QMainWindow {
public:
    explicit Frame(HWND handle) : handle(handle) {}

protected:
    // The core decides whether the window closes: the program may refuse, or destroy it.
    void closeEvent(QCloseEvent* event) override {
        event->ignore();
        feed::CloseWindow(handle);
    }

private:
    HWND handle;
};

class ClientWidget : public QWidget {
public:
    explicit ClientWidget(HWND handle) : handle(handle) {}

protected:
    void resizeEvent(QResizeEvent* event) override {
        const core::Window* record = core::FromHandle(handle);
        const QSize size = event->size();
        if (record && (size.width() != record->rect.right - record->rect.left ||
                       size.height() != record->rect.bottom - record->rect.top)) {
            feed::Resize(handle, size.width(), size.height());
        }
    }

private:
    HWND handle;
};

// The small icon goes in first, so the caption shows it where the desktop draws 16 pixels.
QIcon ClassIcon(const core::Window& record) {
    const core::ClassIcons icons = core::WindowClassIcons(record.className.c_str());
    QIcon icon;
    AddImages(icon, core::IconImages(icons.smallIcon));
    AddImages(icon, core::IconImages(icons.icon));
    return icon;
}

}  // namespace

TopLevelWindow::TopLevelWindow(HWND handle) : NativeWindow(handle) {
    frame = new Frame(handle);
    client = new ClientWidget(handle);
    frame->setCentralWidget(client);
    menuBar = std::make_unique<MenuBar>(frame->menuBar(), handle);
    if (const core::Window* record = Record()) {
        frame->setWindowIcon(ClassIcon(*record));
    }
    Adopt(frame);
    Update(Change::Text);
    Update(Change::Menu);
}

void TopLevelWindow::Update(Change what) {
    const core::Window* record = Record();
    if (!record) {
        return;
    }
    switch (what) {
        case Change::Geometry:
            ShowGeometry();
            break;
        case Change::Text:
            frame->setWindowTitle(FromAnsi(record->text));
            break;
        case Change::Menu:
            menuBar->Update();
            frame->menuBar()->setVisible(record->menu != nullptr);
            break;
        case Change::Enabled:
            // A modal dialog disables its owner; the dialog's own modality keeps the user out,
            // and the owner keeps its colours as it would on the desktop the program was made for.
            break;
        case Change::Focus:
            frame->activateWindow();
            break;
        default:
            NativeWindow::Update(what);
            break;
    }
}

bool TopLevelWindow::OpenMenu(char mnemonic) {
    return menuBar->OpenPopup(mnemonic);
}

// The rectangle is the client area; the frame grows around it by the menu bar.
void TopLevelWindow::ShowGeometry() {
    const core::Window* record = Record();
    const int width = record->rect.right - record->rect.left;
    const int height = record->rect.bottom - record->rect.top;
    if (!placed) {
        frame->move(record->rect.left, record->rect.top);
        placed = true;
    }
    if (client->size() != QSize(width, height)) {
        const int menuHeight = record->menu ? frame->menuBar()->sizeHint().height() : 0;
        frame->resize(width, height + menuHeight);
    }
}

}  // namespace platform::qt
