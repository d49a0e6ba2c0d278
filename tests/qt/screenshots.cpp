// SPDX-License-Identifier: MIT

// Takes pictures of the editor's windows for the documentation: the main window with a recipe file
// open and a row selected, at the size it opens with, and the Edit Row, Show Recipe and About
// dialogs. Each is taken from the screen with the frame its window manager gives it, so it needs a
// display with a window manager; scripts/screenshots provides both.
//
// Usage: quillax_screenshots FOLDER

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <thread>

#include <QMainWindow>
#include <QPixmap>
#include <QScreen>
#include <QWidget>

#include "tests/qt/qt_session.h"

namespace {

using qtsession::RecordLine;
using qtsession::Session;

std::string SampleRecipes() {
    return RecordLine("Flour", 0, "Water", 0, "Dough", false) +
           RecordLine("Dough", 0, "Oven", 0, "Bread", true) +
           RecordLine("Milk", 0, "Churn", 0, "Butter", true) +
           RecordLine("Bread", 0, "Butter", 0, "Toast", true) +
           RecordLine("Dough", 0, "Dough", 0, "Pastry", false) +
           RecordLine("Apple", 0, "Knife", 0, "Apple Slices", false) +
           RecordLine("Apple Slices", 0, "Pastry", 0, "Apple Pie", true) +
           RecordLine("Grapes", 0, "Press", 0, "Juice", true) +
           RecordLine("Cream", 0, "Whisk", 0, "Whipped Cream", false) +
           RecordLine("Apple Pie", 0, "Whipped Cream", 0, "Apple Pie with Cream", true);
}

// The window manager frames a window some time after it is shown; until then the frame geometry is
// the window's own.
bool WaitForFrame(Session& session, QWidget* (*window)()) {
    using namespace std::chrono_literals;
    for (auto waited = 0ms; waited < 5s; waited += 50ms) {
        const bool framed = session.Read([&] {
            QWidget* shown = window();
            return shown && shown->frameGeometry().size() != shown->size();
        });
        if (framed) {
            // and one more moment for the frame and the window to be painted
            std::this_thread::sleep_for(300ms);
            session.Act([] {});
            return true;
        }
        std::this_thread::sleep_for(50ms);
    }
    return false;
}

bool Save(Session& session, QWidget* (*window)(), const std::filesystem::path& file) {
    if (!WaitForFrame(session, window)) {
        std::fprintf(stderr, "no window manager framed the window for %s\n", file.string().c_str());
        return false;
    }
    return session.Read([&] {
        QWidget* shown = window();
        const QRect frame = shown->frameGeometry();
        const QPixmap picture =
            shown->screen()->grabWindow(0, frame.x(), frame.y(), frame.width(), frame.height());
        return picture.save(QString::fromStdString(file.string()));
    });
}

QWidget* MainWindow() {
    return Session::MainFrame();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    const std::filesystem::path out = argv[1];
    std::filesystem::create_directories(out);
    const std::filesystem::path folder = qtsession::TestFolder();
    const std::filesystem::path file = folder / "bakery.txt";
    qtsession::WriteFileBytes(file, SampleRecipes());

    bool saved = true;
    qtsession::RunEditor([&](Session& session) {
        saved = session.OpenThroughDialog(file) && saved;
        session.ClickRow(6);
        saved = Save(session, MainWindow, out / "main-window.png") && saved;
        session.PressKey(Qt::Key_E, Qt::ControlModifier);
        saved = Save(session, Session::ActiveDialog, out / "edit-row.png") && saved;
        session.PressKey(Qt::Key_Escape);
        session.PressKey(Qt::Key_R, Qt::ControlModifier);
        saved = Save(session, Session::ActiveDialog, out / "show-recipe.png") && saved;
        session.PressKey(Qt::Key_Escape);
        session.PressKey(Qt::Key_Slash, Qt::AltModifier);
        saved = Save(session, Session::ActiveDialog, out / "about.png") && saved;
        session.PressKey(Qt::Key_Escape);
    });
    std::filesystem::remove_all(folder);
    if (!saved) {
        std::fprintf(stderr, "a window was missing; not every picture was written\n");
        return 1;
    }
    return 0;
}
