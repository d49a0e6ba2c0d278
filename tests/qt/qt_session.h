// SPDX-License-Identifier: MIT
#pragma once

// Runs the editor in real Qt windows (offscreen in tests) and lets a script act as a user: each
// action runs on the GUI thread at a moment the program waits for input, with real Qt events, and
// returns once the program waits again. The script runs on a thread of its own; the script and
// the program take turns, so what the script reads is the settled screen.

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <qnamespace.h>
#include <QString>

#include "tests/support/recipe_files.h"

class QMainWindow;
class QTreeView;
class QWidget;

namespace qtsession {

class Session {
public:
    // Runs the function on the GUI thread while the program waits; returns once it waits again.
    void Act(const std::function<void()>& action);

    template <typename Reader>
    auto Read(Reader read) -> decltype(read()) {
        decltype(read()) result{};
        Act([&] { result = read(); });
        return result;
    }

    bool ProgramEnded() const;

    // Keys as the user presses them, to the widget that has the focus in the active window.
    void PressKey(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    void Type(const QString& text);

    // Ctrl+O, then the path typed into the open dialog's name box and Enter; false when no
    // file dialog came up.
    bool OpenThroughDialog(const std::filesystem::path& file);
    bool AnswerFileDialog(const std::filesystem::path& file);

    // Clicks the list's row, or double-clicks it.
    void ClickRow(int row, bool twice = false);
    void ClickHeading(int column);

    // What the user sees; call these from an action or a read.
    static QMainWindow* MainFrame();
    static QTreeView* RecipeList();
    static QWidget* ActiveDialog();                            // the program's own dialog on top, or null
    static QWidget* Control(int controlId);                    // in the active dialog
    static std::vector<std::vector<std::string>> ListCells();  // as the list shows them
    static QWidget* KeyTarget();

    struct Turns;  // whose turn it is: the script's or the program's
    explicit Session(Turns& turns) : turns(turns) {}

private:
    Turns& turns;
};

// Runs the editor with the Qt driver and the script; returns the program's exit code. When the
// script returns while the program still runs, its dialogs and then its main window are closed,
// and a question about unsaved changes is answered No.
int RunEditor(const std::function<void(Session&)>& script);

// Record lines and files' bytes, as the editor's tests write and read them.
using quillax_test::ReadFileBytes;
using quillax_test::RecordLine;
using quillax_test::WriteFileBytes;

// A fresh folder of its own for one test.
std::filesystem::path TestFolder();

// A recipe file holding BYTES in a fresh folder of its own, removed with the folder when the test
// ends.
struct RecipeFolder {
    explicit RecipeFolder(const std::string& bytes) { WriteFileBytes(file, bytes); }
    ~RecipeFolder() { std::filesystem::remove_all(folder); }
    RecipeFolder(const RecipeFolder&) = delete;
    RecipeFolder& operator=(const RecipeFolder&) = delete;

    std::filesystem::path folder = TestFolder();
    std::filesystem::path file = folder / "recipes.txt";
};

}  // namespace qtsession
