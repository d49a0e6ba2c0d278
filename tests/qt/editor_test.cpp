// SPDX-License-Identifier: MIT

// The editor in Qt windows, driven through real Qt events: the file dialog, the list's cells and
// headings, keys through the accelerators, the dialogs, and the bytes that reach the file.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <iterator>
#include <optional>
#include <thread>

#include <QApplication>
#include <QCheckBox>
#include <QFileDialog>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QStyle>
#include <QTest>
#include <QTreeView>

#include "platform/win32.h"
#include "resources/resource_ids.h"
#include "tests/qt/qt_session.h"

namespace {

using qtsession::RecordLine;
using qtsession::Session;
using Cells = std::vector<std::vector<std::string>>;

// Three recipes: Bread is made from Dough, which row 1 makes.
std::string ThreeRecipes() {
    // The number after an item is the recipe that makes it, and 0 says that none does. The
    // lower-case "apple" makes a sort show whether case counts.
    return RecordLine("Flour", 0, "Water", 0, "Dough", false) +
           RecordLine("Dough", 1, "Oven", 0, "Bread", true) +
           RecordLine("apple", 0, "Knife", 0, "Slices", false);
}

struct Fixture : qtsession::RecipeFolder {
    Fixture() : RecipeFolder(ThreeRecipes()) {}
};

// The caption carries both the file name and the "(changed)" mark, so the tests read from it
// whether the document has unsaved changes.
std::string Caption(Session& session) {
    return session.Read([] { return Session::MainFrame()->windowTitle().toStdString(); });
}

// The text of an edit box in the active dialog.
std::string BoxText(Session& session, int controlId) {
    // "(no box)" keeps a missing box, or a control of another kind, apart from a box that is
    // empty.
    return session.Read([controlId] {
        auto* box = qobject_cast<QLineEdit*>(Session::Control(controlId));
        return box ? box->text().toStdString() : std::string("(no box)");
    });
}

TEST(QtEditor, OpensThroughTheDialogAndShowsCellsAndCaption) {
    Fixture fixture;
    const int exitCode = qtsession::RunEditor([&](Session& session) {
        EXPECT_EQ(Caption(session), "Quillax");
        // A failed ASSERT returns from this lambda and not from the test, so RunEditor still gets
        // control back and the checks after it still run.
        ASSERT_TRUE(session.OpenThroughDialog(fixture.file));
        EXPECT_EQ(Caption(session), "Quillax - [recipes.txt]");
        // An index of 0 is shown as an empty cell and the flag as a word. The first column is the
        // recipe number, counted from 1.
        const Cells expected = {
            {"1", "Flour", "", "Water", "", "Dough", "False"},
            {"2", "Dough", "1", "Oven", "", "Bread", "True"},
            {"3", "apple", "", "Knife", "", "Slices", "False"},
        };
        EXPECT_EQ(session.Read(Session::ListCells), expected);
        const std::vector<std::string> headings = session.Read([] {
            std::vector<std::string> texts;
            const QAbstractItemModel* model = Session::RecipeList()->model();
            for (int column = 0; column < model->columnCount(); ++column) {
                texts.push_back(model->headerData(column, Qt::Horizontal).toString().toStdString());
            }
            return texts;
        });
        EXPECT_EQ(headings, (std::vector<std::string>{"Recipe #", "Use Item", "Use Index", "On Item",
                                                      "On Index", "To Produce", "Sellable?"}));
        // The window icon holds every size of the icon groups.
        EXPECT_EQ(session.Read([] {
            std::vector<int> widths;
            for (const QSize& size : Session::MainFrame()->windowIcon().availableSizes()) {
                widths.push_back(size.width());
            }
            // Sorted so that the check does not depend on the order in which the icon reports its
            // sizes.
            std::sort(widths.begin(), widths.end());
            return widths;
        }),
                  (std::vector<int>{16, 32, 48}));
        // The user's resize reaches the program, which lays the list over the new client area.
        session.Act([] { Session::MainFrame()->resize(700, 420); });
        // geometry() is measured from the parent and rect() starts at 0,0, so the two are equal
        // when the list covers the whole area.
        EXPECT_EQ(session.Read([] { return Session::RecipeList()->geometry(); }),
                  session.Read([] { return Session::MainFrame()->centralWidget()->rect(); }));
    });
    // The body leaves the main window open, and the program must still end with 0.
    EXPECT_EQ(exitCode, 0);
}

TEST(QtEditor, InsertThenCtrlSWritesTheNewRowToTheFile) {
    Fixture fixture;
    qtsession::RunEditor([&](Session& session) {
        ASSERT_TRUE(session.OpenThroughDialog(fixture.file));
        // The default row has the same names as the first recipe, so the row count and the saved
        // bytes are what show that it was added.
        session.PressKey(Qt::Key_Insert);
        EXPECT_EQ(Caption(session), "Quillax - [recipes.txt (changed)]");
        EXPECT_EQ(session.Read(Session::ListCells).size(), 4u);
        session.PressKey(Qt::Key_S, Qt::ControlModifier);
        // Saving takes the "(changed)" mark off again.
        EXPECT_EQ(Caption(session), "Quillax - [recipes.txt]");
    });
    // Nothing was selected, so the default row went to the end; no row produces Flour or Water.
    EXPECT_EQ(qtsession::ReadFileBytes(fixture.file),
              ThreeRecipes() + RecordLine("Flour", 0, "Water", 0, "Dough", false));
}

TEST(QtEditor, HeadingClicksSortAndTheSortedOrderIsSaved) {
    Fixture fixture;
    qtsession::RunEditor([&](Session& session) {
        ASSERT_TRUE(session.OpenThroughDialog(fixture.file));
        // Column 1 is Use Item; its three names differ, so they are enough to tell the order of
        // the rows.
        const auto useItems = [&] {
            std::vector<std::string> names;
            for (const auto& row : session.Read(Session::ListCells)) {
                names.push_back(row[1]);
            }
            return names;
        };
        session.ClickHeading(1);
        // Case does not count: by character codes "apple" would come last.
        EXPECT_EQ(useItems(), (std::vector<std::string>{"apple", "Dough", "Flour"}));
        // The row numbers travel with their rows.
        EXPECT_EQ(session.Read(Session::ListCells)[0][0], "3");
        session.PressKey(Qt::Key_S, Qt::ControlModifier);
        // The Dough record still carries 1 although the recipe that makes Dough is now written
        // last: sorting and saving leave the indexes as they stand.
        EXPECT_EQ(qtsession::ReadFileBytes(fixture.file),
                  RecordLine("apple", 0, "Knife", 0, "Slices", false) +
                      RecordLine("Dough", 1, "Oven", 0, "Bread", true) +
                      RecordLine("Flour", 0, "Water", 0, "Dough", false));
        // A second click on the same heading turns the order round.
        session.ClickHeading(1);
        EXPECT_EQ(useItems(), (std::vector<std::string>{"Flour", "Dough", "apple"}));
    });
}

TEST(QtEditor, EditRowRefusesTheFortyFifthCharacter) {
    Fixture fixture;
    qtsession::RunEditor([&](Session& session) {
        ASSERT_TRUE(session.OpenThroughDialog(fixture.file));
        // Clicking with true as the second argument opens Edit Row on that row, here the one with
        // "apple".
        session.ClickRow(2, true);
        // The lines below use the active dialog without asking again, so the test must stop here
        // if none came up.
        ASSERT_EQ(session.Read([] { return Session::ActiveDialog() != nullptr; }), true);
        EXPECT_EQ(session.Read([] { return Session::ActiveDialog()->windowTitle().toStdString(); }),
                  "Edit Row");
        // A screen reader names each box by the label beside it.
        EXPECT_EQ(session.Read([] {
            std::vector<std::string> names;
            // Each control is looked up by its resource number, so the names are checked in this
            // order and not in that of the window's children.
            for (const int control : {IDC_USEITEM, IDC_ONITEM, IDC_TOPRODUCE, IDC_SELLABLE}) {
                names.push_back(Session::Control(control)->accessibleName().toStdString());
            }
            return names;
        }),
                  (std::vector<std::string>{"Use Item", "On Item", "To Produce", "Is this item sellable?"}));
        // The focus starts in the Use Item box, which holds the row's name.
        const auto useItem = [&] { return BoxText(session, IDC_USEITEM); };
        EXPECT_EQ(useItem(), "apple");
        // End drops any selection and puts the caret after "apple"; otherwise the typing could
        // replace the name.
        session.PressKey(Qt::Key_End);
        session.Type(QString(45, QLatin1Char('x')));
        // The limit is 44 characters: "apple" takes 5, so 39 of the 45 typed fit and the last 6
        // are refused.
        EXPECT_EQ(useItem(), "apple" + std::string(39, 'x'));
        // The clipboard keys work as in any edit box: the text cut and pasted back twice is
        // kept to the limit.
        session.PressKey(Qt::Key_A, Qt::ControlModifier);
        session.PressKey(Qt::Key_X, Qt::ControlModifier);
        EXPECT_EQ(useItem(), "");
        session.PressKey(Qt::Key_V, Qt::ControlModifier);
        session.PressKey(Qt::Key_V, Qt::ControlModifier);
        // The first paste puts back the 44 characters that were cut. The box is then full, and the
        // second paste adds nothing.
        EXPECT_EQ(useItem(), "apple" + std::string(39, 'x'));
        // A click into another box moves the typing there.
        session.Act([] {
            QTest::mouseClick(Session::Control(IDC_TOPRODUCE), Qt::LeftButton, Qt::NoModifier, QPoint(60, 5));
        });
        // The click sets the caret where it landed, so End is needed for the "!" to come after
        // "Slices".
        session.PressKey(Qt::Key_End);
        session.Type(QStringLiteral("!"));
        EXPECT_EQ(BoxText(session, IDC_TOPRODUCE), "Slices!");
        // Tab moves on to the check box, which Space ticks.
        session.PressKey(Qt::Key_Tab);
        session.PressKey(Qt::Key_Space);
        EXPECT_EQ(session.Read([] {
            QWidget* box = Session::Control(IDC_SELLABLE);
            // hasFocus() is true only in the active window. The dialog's own focusWidget() also
            // names the box when the window system has not made the dialog active, so either one
            // will do.
            return std::make_pair(box->hasFocus() || Session::ActiveDialog()->focusWidget() == box,
                                  qobject_cast<QCheckBox*>(box)->isChecked());
        }),
                  std::make_pair(true, true));
        // Enter works as the OK button, although the focus is on the check box.
        session.PressKey(Qt::Key_Return);
        EXPECT_EQ(session.Read([] { return Session::ActiveDialog() == nullptr; }), true);
        // The three edits come back in the list in columns 1, 5 and 6: the name cut to its limit,
        // the product and the flag.
        EXPECT_EQ(session.Read(Session::ListCells)[2][1], "apple" + std::string(39, 'x'));
        EXPECT_EQ(session.Read(Session::ListCells)[2][5], "Slices!");
        EXPECT_EQ(session.Read(Session::ListCells)[2][6], "True");
        EXPECT_EQ(Caption(session), "Quillax - [recipes.txt (changed)]");
    });
}

// A closed dialog's window is taken apart once the main window has painted, before the user can
// act again, whether the dialog was closed by a key or by a click.
TEST(QtEditor, AClosedDialogLeavesNoWindowBehind) {
    Fixture fixture;
    qtsession::RunEditor([&](Session& session) {
        ASSERT_TRUE(session.OpenThroughDialog(fixture.file));
        const auto editRowWindows = [&] {
            return session.Read([] {
                // Hidden windows are in this list too, so a dialog that was merely hidden would
                // still be counted.
                const QWidgetList windows = QApplication::topLevelWidgets();
                return std::count_if(windows.begin(), windows.end(), [](const QWidget* window) {
                    return window->windowTitle() == "Edit Row";
                });
            });
        };
        session.ClickRow(1);
        session.PressKey(Qt::Key_E, Qt::ControlModifier);
        // Seeing exactly one window here shows that the count can find the dialog; without that,
        // the 0 after closing would mean nothing.
        ASSERT_EQ(editRowWindows(), 1);
        session.PressKey(Qt::Key_Return);
        EXPECT_EQ(editRowWindows(), 0);

        session.ClickRow(1, true);
        ASSERT_EQ(editRowWindows(), 1);
        // The second round closes the dialog with a click on OK, where the first used Enter.
        session.Act([] { QTest::mouseClick(Session::Control(IDOK), Qt::LeftButton); });
        EXPECT_EQ(editRowWindows(), 0);
    });
}

// The caret stays after text pasted in the middle of a box, so typing goes on there.
TEST(QtEditor, PasteInsideABoxLeavesTheCaretAfterThePastedText) {
    Fixture fixture;
    qtsession::RunEditor([&](Session& session) {
        ASSERT_TRUE(session.OpenThroughDialog(fixture.file));
        session.ClickRow(2, true);
        ASSERT_EQ(session.Read([] { return Session::ActiveDialog() != nullptr; }), true);
        // Select all and copy puts "apple" on the clipboard and leaves the box as it is. Home then
        // drops the selection, so that the paste adds text and replaces none.
        session.PressKey(Qt::Key_A, Qt::ControlModifier);
        session.PressKey(Qt::Key_C, Qt::ControlModifier);
        session.PressKey(Qt::Key_Home);
        session.PressKey(Qt::Key_V, Qt::ControlModifier);
        session.Type(QStringLiteral("-"));
        // The caret must stand after the five pasted characters. At the end of the box the result
        // would be "appleapple-", and at its start "-appleapple".
        EXPECT_EQ(BoxText(session, IDC_USEITEM), "apple-apple");
    });
}

// A click on the selected row opens the in-place editor on its number; the program rejects every
// edit, so the row keeps its number and the document stays unchanged.
TEST(QtEditor, LabelEditorOpensOnTheSelectedRowAndChangesNothing) {
    Fixture fixture;
    qtsession::RunEditor([&](Session& session) {
        ASSERT_TRUE(session.OpenThroughDialog(fixture.file));
        // The first click selects the row; the second finds it selected and opens the editor.
        session.ClickRow(1);
        session.ClickRow(1);
        const auto editorText = [&] {
            return session.Read([] {
                auto* editor = qobject_cast<QLineEdit*>(Session::MainFrame()->focusWidget());
                // Qt makes an in-place editor a child of the list's viewport, which tells it from
                // any other edit box that has the focus.
                return editor && editor->parentWidget() == Session::RecipeList()->viewport()
                           ? editor->text().toStdString()
                           : std::string("(none)");
            });
        };
        EXPECT_EQ(editorText(), "2");
        session.Type(QStringLiteral("77"));
        // The old "2" is gone, so the editor opened with its text selected and the typing replaced
        // it.
        EXPECT_EQ(editorText(), "77");
        session.PressKey(Qt::Key_Return);
        EXPECT_EQ(editorText(), "(none)");
        // Enter closed the editor, but the number typed was not taken over. The caption below
        // shows that the attempt does not count as a change.
        EXPECT_EQ(session.Read(Session::ListCells)[1][0], "2");
        EXPECT_EQ(Caption(session), "Quillax - [recipes.txt]");
    });
}

TEST(QtEditor, ShowRecipeListsTheStepsInOrder) {
    Fixture fixture;
    qtsession::RunEditor([&](Session& session) {
        ASSERT_TRUE(session.OpenThroughDialog(fixture.file));
        session.ClickRow(1);
        session.PressKey(Qt::Key_R, Qt::ControlModifier);
        const std::vector<std::string> lines = session.Read([] {
            std::vector<std::string> texts;
            // If the dialog or its list is missing, the result is empty and the comparison below
            // fails.
            if (auto* list = qobject_cast<QListWidget*>(Session::Control(IDC_STEPLIST))) {
                for (int row = 0; row < list->count(); ++row) {
                    texts.push_back(list->item(row)->text().toStdString());
                }
            }
            return texts;
        });
        // Bread needs Dough, which recipe 1 makes, so that step comes first. Flour and Water have
        // no recipe and end the search, and the recipe for Slices is left out.
        EXPECT_EQ(lines, (std::vector<std::string>{"Use Flour on Water to produce Dough",
                                                   "Use Dough on Oven to produce Bread"}));
        session.PressKey(Qt::Key_Escape);
        EXPECT_EQ(session.Read([] { return Session::ActiveDialog() == nullptr; }), true);
    });
}

// A cancelled dialog shows nothing; a file that cannot be read is reported in a box of its own.
TEST(QtEditor, CancelledOpenShowsNothingAndAFailedOneAnOwnerlessBox) {
    Fixture fixture;
    const int exitCode = qtsession::RunEditor([&](Session& session) {
        // Gives title and text of the box shown, or two empty strings when the active modal window
        // is not a message box or there is none.
        const auto shownBox = [&session] {
            return session.Read([] {
                auto* shown = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                return shown ? std::make_pair(shown->windowTitle().toStdString(), shown->text().toStdString())
                             : std::make_pair(std::string(), std::string());
            });
        };
        session.PressKey(Qt::Key_O, Qt::ControlModifier);
        // Rejecting the dialog is what its Cancel button does.
        session.Act([] {
            if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
                dialog->reject();
            }
        });
        // Neither the file dialog nor a failure box is left: cancelling does not count as an
        // error.
        EXPECT_EQ(session.Read([] { return QApplication::activeModalWidget(); }), nullptr);

        // True here means that the file dialog was worked through, not that the file was opened;
        // the failure shows in the box that follows.
        ASSERT_TRUE(session.OpenThroughDialog(fixture.folder / "missing.txt"));
        EXPECT_EQ(shownBox().first, "Error");
        // The 26 characters are exactly the length of the expected words; what the message says
        // after them is not compared.
        EXPECT_EQ(shownBox().second.substr(0, 26), "Failed to open recipe file");
        // The program's failure boxes have no owner: centred on the screen, keeping the program waiting.
        EXPECT_TRUE(session.Read([] {
            QWidget* shown = QApplication::activeModalWidget();
            return shown->parentWidget() == nullptr && shown->windowModality() == Qt::ApplicationModal;
        }));
        // A dialog's frame: a title bar and a close button, no minimise or maximise button.
        EXPECT_EQ(session.Read([] {
            // The mask keeps the three kinds of frame flag looked at here. The result must hold
            // the title and close flags and neither the minimise nor the maximise one.
            return QApplication::activeModalWidget()->windowFlags() &
                   (Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMinMaxButtonsHint);
        }),
                  Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
        // The box is application modal, so it must be gone before the main window can be closed.
        session.Act([] { qobject_cast<QMessageBox*>(QApplication::activeModalWidget())->accept(); });
        session.Act([] { Session::MainFrame()->close(); });
        EXPECT_TRUE(session.ProgramEnded());
    });
    EXPECT_EQ(exitCode, 0);
}

// The question about unsaved changes, as the close box brings it up: Yes, No and Cancel with Yes
// the default; Esc is Cancel and keeps the program, No ends it without writing.
TEST(QtEditor, CloseBoxAsksAboutUnsavedChangesAndEscKeepsTheProgram) {
    Fixture fixture;
    qtsession::RunEditor([&](Session& session) {
        ASSERT_TRUE(session.OpenThroughDialog(fixture.file));
        session.PressKey(Qt::Key_Insert);
        // The inserted row is unsaved, so this close does not go through at once: the question
        // comes up and the program waits for its answer.
        session.Act([] { Session::MainFrame()->close(); });
        // Puts title, text, buttons, default button and owner into one string, so that a single
        // comparison covers them and a failure shows the whole box.
        const auto question = [&session] {
            return session.Read([] {
                auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                if (!box) {
                    return std::string("(no box)");
                }
                // The test against null is needed because a box with no default button and no Yes
                // button would otherwise compare equal.
                const bool yesIsDefault =
                    box->defaultButton() != nullptr && box->defaultButton() == box->button(QMessageBox::Yes);
                return box->windowTitle().toStdString() + ": " + box->text().toStdString() +
                       (box->standardButtons() == (QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel)
                            ? " [Yes No Cancel]"
                            : " [other buttons]") +
                       (yesIsDefault ? " Yes default" : "") +
                       (box->parentWidget() == Session::MainFrame() &&
                                box->windowModality() == Qt::WindowModal
                            ? ", over the main window"
                            : ", on its own");
            });
        };
        EXPECT_EQ(question(),
                  "Quillax: Save changes to recipes.txt? [Yes No Cancel] Yes default, over the main window");
        session.PressKey(Qt::Key_Escape);
        // The program is still running and, as the caption shows, the change is still there and
        // still unsaved.
        EXPECT_FALSE(session.ProgramEnded());
        EXPECT_EQ(Caption(session), "Quillax - [recipes.txt (changed)]");

        // Cancel settled nothing, so closing again must ask the same question.
        session.Act([] { Session::MainFrame()->close(); });
        EXPECT_EQ(question(),
                  "Quillax: Save changes to recipes.txt? [Yes No Cancel] Yes default, over the main window");
        session.Act([] {
            qobject_cast<QMessageBox*>(QApplication::activeModalWidget())->button(QMessageBox::No)->click();
        });
        EXPECT_TRUE(session.ProgramEnded());
    });
    // Three records and not four: the inserted row was dropped and the file was not touched.
    EXPECT_EQ(qtsession::ReadFileBytes(fixture.file), ThreeRecipes());
}

// The filter "Recipe Files (.txt)" shows .txt names in any case and nothing else.
TEST(QtEditor, OpenDialogListsTextFilesWhateverTheirCase) {
    Fixture fixture;
    for (const char* name : {"UPPER.TXT", "Mixed.TxT", "notes.dat"}) {
        // Empty files will do, since the test looks at the names listed and opens none of them.
        qtsession::WriteFileBytes(fixture.folder / name, "");
    }
    qtsession::RunEditor([&](Session& session) {
        session.PressKey(Qt::Key_O, Qt::ControlModifier);
        session.Act([&] {
            if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
                dialog->setDirectory(QString::fromStdString(fixture.folder.string()));
            }
        });
        const std::vector<std::string> expected = {"Mixed.TxT", "UPPER.TXT", "recipes.txt"};
        std::vector<std::string> listed;
        // Qt's file dialog fills its list in the background, so the names are read again until
        // they match. With 250 tries 20 milliseconds apart it gives up after about 5 seconds, and
        // the check below then shows what was listed.
        for (int attempt = 0; attempt < 250 && listed != expected; ++attempt) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            listed = session.Read([] {
                std::vector<std::string> names;
                auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
                // "listView" is the object name inside Qt's own file dialog; a dialog drawn by the
                // desktop would have no such child.
                auto* view = dialog ? dialog->findChild<QListView*>(QStringLiteral("listView")) : nullptr;
                if (!view) {
                    return names;
                }
                // The rows are counted under the view's root, the folder shown, because the model
                // holds the folders above it as well.
                const QModelIndex folder = view->rootIndex();
                for (int row = 0; row < view->model()->rowCount(folder); ++row) {
                    names.push_back(view->model()->index(row, 0, folder).data().toString().toStdString());
                }
                // Sorting by character codes puts upper case before lower, hence "Mixed.TxT" and
                // "UPPER.TXT" before "recipes.txt" in the expected list.
                std::sort(names.begin(), names.end());
                return names;
            });
        }
        EXPECT_EQ(listed, expected);
        EXPECT_EQ(session.Read([] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            return dialog ? dialog->selectedNameFilter().toStdString() : std::string();
        }),
                  "Recipe Files (.txt)");
    });
}

// A name that is not UTF-8 reaches Qt's dialog with a replacement character; the file opened, and
// the one Save As writes on Enter over the offered name, are still the one with those bytes.
TEST(QtEditor, AFileNameThatIsNotUtf8IsOpenedAndSavedAsByItsOwnBytes) {
    const std::filesystem::path folder = qtsession::TestFolder();
    // The byte E9 followed by a dot is not valid UTF-8. The escape ends at the dot, which is not a
    // hexadecimal digit.
    const std::filesystem::path file = folder / "caf\xE9.txt";
    qtsession::WriteFileBytes(file, ThreeRecipes());
    // Enter in the file dialog's name box, with the text given or as the dialog offers it.
    const auto enterName = [](Session& session, const std::optional<QString>& text) {
        session.Act([&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            auto* name = dialog ? dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")) : nullptr;
            ASSERT_NE(name, nullptr);
            name->setFocus();
            // Without a text the name box keeps what the dialog put there, which is the case that
            // Save As is to be tested with.
            if (text) {
                name->setText(*text);
            }
            QTest::keyClick(name, Qt::Key_Return);
        });
    };
    qtsession::RunEditor([&](Session& session) {
        session.PressKey(Qt::Key_O, Qt::ControlModifier);
        // The conversion reads the bytes as UTF-8 and puts a replacement character for E9, so the
        // text entered no longer holds the real name.
        enterName(session, QString::fromStdString(file.string()));
        EXPECT_EQ(Caption(session), "Quillax - [caf?.txt]");
        // Adds a row, so that the bytes read at the end tell whether Save As wrote to this file.
        session.PressKey(Qt::Key_Insert);
        session.PressKey(Qt::Key_F, Qt::AltModifier);
        session.Act([] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            ASSERT_NE(menu, nullptr);
            for (QAction* action : menu->actions()) {
                // The item is found by its text, ampersand included, and clicked at the middle of
                // its place in the menu.
                if (action->text() == QStringLiteral("Save &As...")) {
                    QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier,
                                      menu->actionGeometry(action).center());
                }
            }
        });
        enterName(session, std::nullopt);
        EXPECT_EQ(Caption(session), "Quillax - [caf?.txt]");
    });
    // The file with the original bytes in its name now holds the fourth record, so Save As went to
    // it.
    EXPECT_EQ(qtsession::ReadFileBytes(file),
              ThreeRecipes() + RecordLine("Flour", 0, "Water", 0, "Dough", false));
    // One entry in the folder means that no second file appeared under a name with the replacement
    // character.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 1);
    // This test made its folder without the fixture, so it removes the folder itself.
    std::filesystem::remove_all(folder);
}

TEST(QtEditor, MenuKeysOpenTheMenusAndExitEndsTheProgram) {
    const int exitCode = qtsession::RunEditor([&](Session& session) {
        // The title keeps its ampersand, as in "&Tools"; an empty string means that no menu is
        // open.
        const auto openMenu = [&] {
            return session.Read([] {
                auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
                return menu ? menu->title().toStdString() : std::string();
            });
        };
        session.PressKey(Qt::Key_T, Qt::AltModifier);
        EXPECT_EQ(openMenu(), "&Tools");
        // The menu is closed first, so that F10 reaches the menu bar and not the open popup.
        session.Act([] { QApplication::activePopupWidget()->close(); });
        session.PressKey(Qt::Key_F10);
        // F10 moves to the menu bar without opening a menu; Down then opens the first one, File.
        session.PressKey(Qt::Key_Down);
        EXPECT_EQ(openMenu(), "&File");
        // With no file and no rows, Save and Save As are grayed; the hint stands in the shortcut
        // column, which the menu shows after a tab.
        EXPECT_EQ(session.Read([] {
            std::vector<std::pair<std::string, bool>> items;
            for (QAction* action : qobject_cast<QMenu*>(QApplication::activePopupWidget())->actions()) {
                // The shortcut is joined to the text with a tab as in a menu resource, and an item
                // without one gets no tab. The separator comes out as an empty, enabled entry.
                const QString key = action->shortcut().toString(QKeySequence::NativeText);
                items.emplace_back((action->text() + (key.isEmpty() ? QString() : '\t' + key)).toStdString(),
                                   action->isEnabled());
            }
            return items;
        }),
                  (std::vector<std::pair<std::string, bool>>{{"&New...\tCtrl+N", true},
                                                             {"&Open...\tCtrl+O", true},
                                                             {"&Save\tCtrl+S", false},
                                                             {"Save &As...", false},
                                                             {"", true},
                                                             {"E&xit", true}}));
        // A click on Exit ends the program.
        session.Act([] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            // Exit is the last item of the menu, so it is found by its place.
            QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier,
                              menu->actionGeometry(menu->actions().last()).center());
        });
        EXPECT_TRUE(session.ProgramEnded());
    });
    EXPECT_EQ(exitCode, 0);
}

// Every label, button and check box text fits its control in the desktop's font.
TEST(QtEditor, DialogLabelsAreWhole) {
    Fixture fixture;
    qtsession::RunEditor([&](Session& session) {
        ASSERT_TRUE(session.OpenThroughDialog(fixture.file));
        session.ClickRow(0);
        const auto clipped = [&] {
            return session.Read([] {
                std::vector<std::string> texts;
                for (QWidget* widget : Session::ActiveDialog()->findChildren<QWidget*>()) {
                    QString text;
                    // Starts from the full width of the control; the branches below take off what
                    // its kind needs for other things than text.
                    int room = widget->width();
                    if (auto* label = qobject_cast<QLabel*>(widget)) {
                        text = label->text();
                    } else if (auto* box = qobject_cast<QCheckBox*>(widget)) {
                        text = box->text();
                        // The tick box and the gap beside it take part of the width, so the text
                        // has less room than the control is wide.
                        room -= box->style()->pixelMetric(QStyle::PM_IndicatorWidth) +
                                box->style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing);
                    } else if (auto* button = qobject_cast<QPushButton*>(widget)) {
                        text = button->text();
                        // Leaves 4 pixels of the button's width for its edges.
                        room -= 4;
                    }
                    // A widget of any other kind, such as an edit box, leaves the text empty and
                    // is passed over.
                    if (!text.isEmpty() && widget->fontMetrics().horizontalAdvance(text) > room) {
                        texts.push_back(text.toStdString());
                    }
                }
                return texts;
            });
        };
        // Ctrl+E and Ctrl+R open Edit Row and Show Recipe for the row selected above.
        for (const int key : {int(Qt::Key_E), int(Qt::Key_R)}) {
            session.PressKey(key, Qt::ControlModifier);
            // The list holds the texts that do not fit, so a failure names them.
            EXPECT_EQ(clipped(), std::vector<std::string>{});
            session.PressKey(Qt::Key_Escape);
        }
        session.PressKey(Qt::Key_Slash, Qt::AltModifier);
        // Confirms that About is the dialog being measured, and not one left over from the loop.
        EXPECT_EQ(session.Read([] { return Session::ActiveDialog()->windowTitle().toStdString(); }), "About");
        EXPECT_EQ(clipped(), std::vector<std::string>{});
        session.PressKey(Qt::Key_Escape);
    });
}

}  // namespace
