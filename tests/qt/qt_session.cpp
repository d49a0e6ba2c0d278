// SPDX-License-Identifier: MIT

// The turns of script and program, and what the script reads of the windows.

#include "tests/qt/qt_session.h"

#include <unistd.h>

#include <condition_variable>
#include <mutex>
#include <stdexcept>
#include <thread>

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QHeaderView>
#include <QLineEdit>
#include <QMainWindow>
#include <QMessageBox>
#include <QTest>
#include <QTreeView>

#include "platform/driver.h"
#include "platform/qt/application.h"
#include "platform/qt/native_window.h"
#include "tests/support/config_home.h"
#include "tests/support/fresh_program_state.h"
#include "tests/support/runtime_folder.h"

namespace qtsession {

// Lets a test script on its own thread drive the editor on the GUI thread, one step at a time.
// RunEditor installs TakeTurns as the idle hook and starts the script thread. Act passes a job
// over and blocks until the program idles again, and TakeTurns runs that job on the GUI thread.
// The two sides share this struct, whose members are read and written under its lock; scriptTurn
// says who may go on, and ended releases a script still waiting once the program has returned. The
// static lookups touch widgets, so they belong inside an Act or a Read.
struct Session::Turns {
    std::mutex lock;
    std::condition_variable changed;
    std::function<void()> job;
    bool scriptTurn = false;
    bool ended = false;
};

namespace {

// The idle hook: hands the turn to the script and runs what it asks for.
void TakeTurns(Session::Turns& turns) {
    std::function<void()> job;
    {
        // Waiting here holds the GUI thread still while the script decides on its next step. The
        // wait gives up the lock, which is what lets Act get in to post a job.
        std::unique_lock held(turns.lock);
        turns.scriptTurn = true;
        turns.changed.notify_all();
        turns.changed.wait(held, [&] { return !turns.scriptTurn; });
        // The job is moved out under the lock and run after the block closes. If it leads to
        // another idle call while it still runs, that call can take the lock again; a std::mutex
        // locked twice by one thread would hang.
        job = std::move(turns.job);
    }
    if (job) {
        job();
    }
}

// Passes null through, so callers can hand over the result of a lookup without checking it first.
platform::qt::NativeWindow* NativeOf(QWidget* widget) {
    return widget ? platform::qt::NativeWindowOf(widget) : nullptr;
}

// Closes whatever is open, innermost first: a message box or file dialog, then a dialog, then the
// main window.
void CloseSomething() {
    if (QWidget* modal = QApplication::activeModalWidget()) {
        // QMessageBox derives from QDialog, so it has to be tested first; otherwise the question
        // would be rejected by the branch below instead of answered No.
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            // A question about unsaved changes is answered No: the script's changes are not kept.
            QAbstractButton* no = box->button(QMessageBox::No);
            if (no) {
                no->click();
            } else {
                box->done(QMessageBox::Ok);
            }
            // Closes one thing per call and returns, so that the program can react before
            // RunEditor calls again and looks at what is on top by then.
            return;
        }
        if (auto* dialog = qobject_cast<QDialog*>(modal)) {
            dialog->reject();
            return;
        }
        if (platform::qt::NativeWindow* native = NativeOf(modal)) {
            platform::input::CloseWindow(native->Handle());
            return;
        }
    }
    if (QMainWindow* frame = Session::MainFrame()) {
        if (platform::qt::NativeWindow* native = NativeOf(frame)) {
            platform::input::CloseWindow(native->Handle());
        }
    }
}

}  // namespace

void Session::Act(const std::function<void()>& action) {
    std::unique_lock held(turns.lock);
    // scriptTurn starts false, so the first action waits until the program has gone idle for the
    // first time.
    turns.changed.wait(held, [&] { return turns.scriptTurn || turns.ended; });
    // After the program has ended there is no GUI thread loop to run the job. The action is
    // dropped, and a Read built on it returns its value-initialised result, such as false or a
    // null pointer.
    if (turns.ended) {
        return;
    }
    turns.job = action;
    // The job must be in place before the turn changes, because TakeTurns picks it up as soon as
    // scriptTurn is false.
    turns.scriptTurn = false;
    turns.changed.notify_all();
    // Waits for the program's next idle moment, or for its end: an action that closes the main
    // window may never see another idle call, and ended is what wakes it then.
    turns.changed.wait(held, [&] { return turns.scriptTurn || turns.ended; });
}

bool Session::ProgramEnded() const {
    std::unique_lock held(turns.lock);
    return turns.ended;
}

QWidget* Session::KeyTarget() {
    QWidget* window = QApplication::activeModalWidget();
    if (!window) {
        window = MainFrame();
    }
    if (!window) {
        return nullptr;
    }
    // Asks the window for its focus child instead of asking the application, so a target is found
    // even when the platform has not made the window active. With no focus child, the window
    // itself gets the keys.
    QWidget* focus = window->focusWidget();
    return focus ? focus : window;
}

void Session::PressKey(int key, Qt::KeyboardModifiers modifiers) {
    Act([&] {
        if (QWidget* target = KeyTarget()) {
            QTest::keyClick(target, static_cast<Qt::Key>(key), modifiers);
        }
    });
}

void Session::Type(const QString& text) {
    for (QChar character : text) {
        // One turn per character: typing "ab" takes two turns, and the target is looked up anew
        // for the second, in case the first key moved the focus or opened a dialog.
        Act([&] {
            if (QWidget* target = KeyTarget()) {
                QTest::keyClicks(target, QString(character));
            }
        });
    }
}

bool Session::OpenThroughDialog(const std::filesystem::path& file) {
    // PressKey returns once the program is idle again, so the dialog has had its chance to open
    // before AnswerFileDialog looks for it.
    PressKey(Qt::Key_O, Qt::ControlModifier);
    return AnswerFileDialog(file);
}

bool Session::AnswerFileDialog(const std::filesystem::path& file) {
    return Read([&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        // This is the object name of the name box in Qt's own widget-based file dialog. If another
        // window is on top, or none, name stays null and the caller gets false.
        auto* name = dialog ? dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")) : nullptr;
        if (!name) {
            return false;
        }
        name->setFocus();
        QTest::keyClicks(name, QString::fromStdString(file.string()));
        QTest::keyClick(name, Qt::Key_Return);
        return true;
    });
}

// Needs the main window with its list to be up. visualRect gives viewport coordinates, which is
// why the clicks go to the viewport and not to the list widget itself.
void Session::ClickRow(int row, bool twice) {
    const auto cellMiddle = [row](QTreeView* list) {
        return list->visualRect(list->model()->index(row, 1)).center();
    };
    Act([&] {
        QTreeView* list = RecipeList();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, cellMiddle(list));
    });
    if (twice) {
        Act([&] {
            // The list and the cell are looked up again in this second turn, so the position still
            // fits if the first click scrolled or rebuilt the list.
            QTreeView* list = RecipeList();
            QTest::mouseDClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, cellMiddle(list));
        });
    }
}

void Session::ClickHeading(int column) {
    Act([&] {
        QHeaderView* header = RecipeList()->header();
        // The section's position already allows for horizontal scrolling. A section at 80 that is
        // 40 wide is clicked at 80 + 20 = 100.
        const QPoint middle(header->sectionViewportPosition(column) + header->sectionSize(column) / 2,
                            header->height() / 2);
        QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier, middle);
    });
}

QMainWindow* Session::MainFrame() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        auto* frame = qobject_cast<QMainWindow*>(widget);
        if (frame && NativeOf(frame)) {
            return frame;
        }
    }
    return nullptr;
}

QTreeView* Session::RecipeList() {
    QMainWindow* frame = MainFrame();
    return frame ? frame->findChild<QTreeView*>() : nullptr;
}

QWidget* Session::ActiveDialog() {
    QWidget* modal = QApplication::activeModalWidget();
    platform::qt::NativeWindow* native = NativeOf(modal);
    // The native window found must belong to the modal widget itself; a modal widget that has none
    // of its own, or leads to another widget's, counts as no dialog.
    return native && native->Widget() == modal ? modal : nullptr;
}

QWidget* Session::Control(int controlId) {
    QWidget* dialog = ActiveDialog();
    if (!dialog) {
        return nullptr;
    }
    for (QWidget* child : dialog->findChildren<QWidget*>()) {
        platform::qt::NativeWindow* native = NativeOf(child);
        // The same ownership test as in ActiveDialog, so the id compared is that of this child and
        // not of some other widget its native window belongs to.
        if (native && native->Widget() == child && GetDlgCtrlID(native->Handle()) == controlId) {
            return child;
        }
    }
    return nullptr;
}

std::vector<std::vector<std::string>> Session::ListCells() {
    std::vector<std::vector<std::string>> cells;
    QTreeView* list = RecipeList();
    if (!list) {
        return cells;
    }
    // Reads the model and not the pixels, so rows scrolled out of view are included. Columns come
    // in model order, and a cell without data gives an empty string.
    const QAbstractItemModel* model = list->model();
    for (int row = 0; row < model->rowCount(); ++row) {
        std::vector<std::string> line;
        for (int column = 0; column < model->columnCount(); ++column) {
            line.push_back(model->index(row, column).data().toString().toStdString());
        }
        cells.push_back(std::move(line));
    }
    return cells;
}

int RunEditor(const std::function<void(Session&)>& script) {
    quillax_test::ResetProgramState();
    // Each run starts as on a fresh account, with settings of its own that go when it ends.
    const quillax_test::TemporaryConfigHome configHome;
    // Must come before the application is made, since Qt chooses its platform plugin then. A value
    // already in the environment is kept, which lets the script run on a real display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    const quillax_test::TemporaryRuntimeFolder runtimeFolder;
    static char programName[] = "quillax";
    platform::qt::Application application(programName);
    Session::Turns turns;
    Session session(turns);
    application.Driver().Pump().SetIdleHook([&turns] { TakeTurns(turns); });

    std::thread user([&] {
        script(session);
        // Closes what the script left open, one thing per turn and at most ten. Act returns when
        // the program ends, so the check then stops the loop.
        for (int attempt = 0; attempt < 10 && !session.ProgramEnded(); ++attempt) {
            session.Act(CloseSomething);
        }
    });
    const int exitCode = application.Run();
    {
        std::unique_lock held(turns.lock);
        // Set before the join, or a script blocked in Act would wait for a turn that never comes.
        // The block frees the lock first, because Act and ProgramEnded need it to finish.
        turns.ended = true;
        turns.changed.notify_all();
    }
    user.join();
    return exitCode;
}

std::filesystem::path TestFolder() {
    // mkdtemp replaces the six X characters in place, so the string itself holds the new folder's
    // path afterwards.
    std::string pattern = (std::filesystem::temp_directory_path() / "quillax-qt-XXXXXX").string();
    // The caller removes the folder when it is done, so there is no fallback to a shared one.
    if (!mkdtemp(pattern.data())) {
        throw std::runtime_error("cannot make a folder in " +
                                 std::filesystem::temp_directory_path().string());
    }
    return pattern;
}

}  // namespace qtsession
