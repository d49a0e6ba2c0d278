// SPDX-License-Identifier: MIT

// New, Open, Save and Save As, seen from the caption, the list, the message boxes and the bytes of
// the saved files.

#include <chrono>
#include <filesystem>
#include <functional>
#include <iterator>

#include "recipe/recipe_limits.h"
#include "resources/resource_ids.h"
#include "tests/ui/editor_fixture.h"

namespace quillax_test {
namespace {

using headless::ModCtrl;
using headless::Session;

// Cells are the row number, Use Item, the row making it, On Item, the row making it, To Produce
// and Sellable. Row 2 uses Dough, which row 1 makes, hence its "1"; no row makes Flour, Water or
// Oven, so those links are empty. It cannot be computed from BREAD here: that vector belongs to
// another translation unit and may not be constructed yet.
const Cells BREAD_CELLS = {{"1", "Flour", "", "Water", "", "Dough", "False"},
                           {"2", "Dough", "1", "Oven", "", "Bread", "True"}};

class FileCommandsTest : public EditorTest {};

TEST_F(FileCommandsTest, CtrlOShowsEveryRowWithItsLinksAndNamesTheFile) {
    const std::string path = WriteRecipes("bread.txt", BREAD);
    Run([&](Session& session) {
        session.PressKey('O', ModCtrl);
        ASSERT_TRUE(session.FileDialogShown());
        // Nothing has been opened in this run, so the dialog has no current file to start at.
        EXPECT_EQ(session.FileDialogInitialName(), "");
        session.AnswerFileDialog(path);
        EXPECT_FALSE(session.MessageBoxShown());
        EXPECT_EQ(session.ListCells(), BREAD_CELLS);
        EXPECT_EQ(session.Caption(), "Quillax - [bread.txt]");
    });
}

// Cancel, Esc and the dialog's close box all end the dialog unanswered.
TEST_F(FileCommandsTest, ACancelledDialogShowsNothingAndChangesNothing) {
    const std::string path = WriteRecipes("bread.txt", BREAD);
    // Open and Save As each get a run of their own, because the Undo at the end uses up the change
    // made at the start.
    for (const UINT command : {IDM_OPEN, IDM_SAVEAS}) {
        SCOPED_TRACE(command);
        Run([&](Session& session) {
            Open(session, path);
            // The inserted row gives the cancelled dialog something to lose: rows, changed mark
            // and undo snapshot.
            session.PressKey(VK_INSERT);
            const Cells changed = session.ListCells();
            session.ChooseMenuItem(command);
            if (command == IDM_OPEN) {
                // With unsaved changes Open first asks about saving, while Save As goes straight
                // to its dialog. Answering No must not discard the changes yet, as the dialog
                // behind it can still be cancelled.
                session.AnswerMessageBox(IDNO);
            }
            ASSERT_TRUE(session.FileDialogShown());
            // Both dialogs start at the current file.
            EXPECT_EQ(session.FileDialogInitialName(), "bread.txt");
            EXPECT_EQ(session.FileDialogInitialFolder(), folder.string());
            session.CancelFileDialog();
            EXPECT_FALSE(session.MessageBoxShown());
            EXPECT_EQ(session.Caption(), "Quillax - [bread.txt (changed)]");
            EXPECT_EQ(session.ListCells(), changed);
            session.ChooseMenuItem(IDM_UNDO);
            // One Undo leads straight back to the opened rows, so neither the question nor the
            // dialog stored a snapshot.
            EXPECT_EQ(session.ListCells(), BREAD_CELLS);
            EXPECT_EQ(session.Caption(), "Quillax - [bread.txt]");
        });
    }
    // The records still carry zero indices. A save would have written 1 as the use index of row 2,
    // so these bytes also rule out a silent save.
    EXPECT_EQ(ReadFileBytes(path), RecipeFileText(BREAD));
}

TEST_F(FileCommandsTest, FailedOpenKeepsTheRowsTheChangesAndUndoButNotTheName) {
    const std::string path = WriteRecipes("bread.txt", BREAD);
    Run([&](Session& session) {
        Open(session, path);
        session.PressKey(VK_INSERT);
        const Cells changed = session.ListCells();
        session.ChooseMenuItem(IDM_OPEN);
        // No lets the Open go on without saving; the rows must nevertheless survive the failure
        // that follows.
        session.AnswerMessageBox(IDNO);
        session.AnswerFileDialog(PathOf("missing.txt"));
        ASSERT_TRUE(session.MessageBoxShown());
        // The second line gives the file name without its folder, then the reason.
        EXPECT_EQ(session.MessageBoxText(),
                  "Failed to open recipe file\nmissing.txt: No such file or directory");
        session.DismissMessageBox();
        EXPECT_EQ(session.ListCells(), changed);
        // No name is left that a Save could write this table over: Save asks for one.
        EXPECT_EQ(session.Caption(), "Quillax");
        session.PressKey('S', ModCtrl);
        ASSERT_TRUE(session.FileDialogIsSave());
        EXPECT_EQ(session.FileDialogInitialName(), "");
        session.CancelFileDialog();
        // The changes are still unsaved, and still undoable.
        session.CloseActiveWindow();
        // Without a file name the question speaks of the recipe table; with one it names the file.
        EXPECT_EQ(session.MessageBoxText(), "Save changes to the recipe table?");
        // Cancel keeps the window open, which the Undo below needs.
        session.AnswerMessageBox(IDCANCEL);
        session.ChooseMenuItem(IDM_UNDO);
        EXPECT_EQ(session.ListCells(), BREAD_CELLS);
    });
    EXPECT_EQ(ReadFileBytes(path), RecipeFileText(BREAD));
}

TEST_F(FileCommandsTest, AReportWhileReadingWaitsUntilTheListShowsTheRowsRead) {
    // Opening a two-row file first makes the check below meaningful: a list not yet refilled would
    // show 2 items, not MAX_RECIPES.
    const std::string small = WriteRecipes("bread.txt", BREAD);
    const std::string large = WriteRecipes(
        "large.txt", std::vector<Recipe>(MAX_RECIPES + 1, Recipe{"Flour", "Water", "Dough", false}));
    Run([&](Session& session) {
        Open(session, small);
        Open(session, large);
        ASSERT_TRUE(session.MessageBoxShown());
        EXPECT_EQ(session.MessageBoxText(),
                  "Recipe file holds more than 1024 recipes; only the first 1024 were loaded");
        // Checked while the message box is still up: the list and caption must already show the
        // large file by the time the user reads the report.
        EXPECT_EQ(session.ListCells().size(), static_cast<std::size_t>(MAX_RECIPES));
        EXPECT_EQ(session.Caption(), "Quillax - [large.txt]");
        session.DismissMessageBox();
        // The report comes once, however the rows were read, and no second box waits behind it.
        EXPECT_FALSE(session.MessageBoxShown());
    });
}

TEST_F(FileCommandsTest, OpenedFileIsUnchangedAndNoUndoBringsAnotherFilesRowsUnderItsName) {
    const std::string first = WriteRecipes("bread.txt", BREAD);
    // This row makes what it uses, so both of its links point to itself: "1" and "1" in the list,
    // 1 and 1 in the saved record.
    const std::string second = WriteRecipes("salt.txt", {{"Salt", "Salt", "Salt", false}});
    const Cells salt = {{"1", "Salt", "1", "Salt", "1", "Salt", "False"}};
    Run([&](Session& session) {
        Open(session, first);
        session.PressKey(VK_INSERT);
        session.ChooseMenuItem(IDM_OPEN);
        session.AnswerMessageBox(IDNO);
        session.AnswerFileDialog(second);
        EXPECT_EQ(session.Caption(), "Quillax - [salt.txt]");
        // The insert above left a snapshot of the bread rows. It has to go with the successful
        // Open, or Undo followed by Save would write them into salt.txt.
        EXPECT_TRUE(session.MenuItemGrayed(IDM_UNDO));
        // Chosen although it is gray: the command itself must do nothing, too.
        session.ChooseMenuItem(IDM_UNDO);
        EXPECT_EQ(session.ListCells(), salt);
        // So Save writes this file's own rows back.
        session.PressKey('S', ModCtrl);
    });
    // The file was written with zero indices, so the ones prove that Save ran and did not merely
    // leave the file alone.
    EXPECT_EQ(ReadFileBytes(second), RecordLine({"Salt", "Salt", "Salt", false}, 1, 1));
    EXPECT_EQ(ReadFileBytes(first), RecipeFileText(BREAD));
}

TEST_F(FileCommandsTest, AFileNamedOnTheCommandLineIsOpenedAtStart) {
    const std::string path = WriteRecipes("bread.txt", BREAD);
    const std::string blanks = WriteRecipes("my bread.txt", BREAD);
    // The arguments as a shell or a desktop hands them over, quotes included.
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{path}, {"\"" + path + "\""}, {PathOf("my"), "bread.txt"}}) {
        Run(
            [&](Session& session) {
                // The script opens nothing itself: the rows and the caption must be in place when
                // it starts.
                EXPECT_FALSE(session.MessageBoxShown());
                EXPECT_EQ(session.ListCells(), BREAD_CELLS);
                // Two arguments are the pieces of one path with a blank in it: ".../my" and
                // "bread.txt" open "my bread.txt". The count therefore tells which name to expect.
                EXPECT_EQ(session.Caption(),
                          arguments.size() == 1 ? "Quillax - [bread.txt]" : "Quillax - [my bread.txt]");
            },
            arguments);
    }
    // The second line says which file and why.
    const struct {
        std::string argument;
        const char* message;
    } failures[] = {
        {PathOf("missing.txt"), "Failed to open recipe file\nmissing.txt: No such file or directory"},
        {folder.string() + "/sub", "Failed to open recipe file\nsub: Is a directory"},
    };
    // The table above holds just the path as text, so creating the folder here is early enough: it
    // has to exist when the program starts.
    std::filesystem::create_directory(folder / "sub");
    for (const auto& failure : failures) {
        SCOPED_TRACE(failure.argument);
        Run(
            [&](Session& session) {
                ASSERT_TRUE(session.MessageBoxShown());
                EXPECT_EQ(session.MessageBoxText(), failure.message);
                session.DismissMessageBox();
                // As after a failed Open from the menu, no name stays behind that a Save could
                // write to.
                EXPECT_EQ(session.Caption(), "Quillax");
                EXPECT_TRUE(session.ListCells().empty());
            },
            {failure.argument});
    }
}

// A file named by a relative path is offered again by Open and Save As in its own folder, and a
// name typed there lands beside it.
TEST_F(FileCommandsTest, AFileOpenedByARelativePathIsSavedAsWhereTheUserPoints) {
    std::filesystem::create_directory(folder / "files");
    WriteRecipes("files/small.txt", BREAD);
    // The current folder belongs to the whole process. It is put back after the run, since
    // TearDown removes the folder entered here and later tests would start in one that is gone.
    const std::filesystem::path startedIn = std::filesystem::current_path();
    std::filesystem::current_path(folder);
    Run(
        [&](Session& session) {
            EXPECT_EQ(session.Caption(), "Quillax - [small.txt]");
            for (const UINT command : {IDM_OPEN, IDM_SAVEAS}) {
                session.ChooseMenuItem(command);
                ASSERT_TRUE(session.FileDialogShown());
                // The program was given "files/small.txt", yet the dialog has to start at the full
                // path of that folder.
                EXPECT_EQ(session.FileDialogInitialFolder(), PathOf("files"));
                EXPECT_EQ(session.FileDialogInitialName(), "small.txt");
                // The dialog of Open is closed to make way for the next command. The one of Save
                // As, last in the loop, stays up and is answered below, so the order of the two
                // commands matters.
                if (command == IDM_OPEN) {
                    session.CancelFileDialog();
                }
            }
            // A bare name is taken relative to the dialog's folder, "files", not the current one,
            // and gets the extension .TXT because it has none.
            session.AnswerFileDialog("fresh");
            EXPECT_FALSE(session.MessageBoxShown());
            EXPECT_EQ(session.Caption(), "Quillax - [fresh.TXT]");
        },
        {"files/small.txt"});
    std::filesystem::current_path(startedIn);
    EXPECT_EQ(ReadFileBytes(PathOf("files/fresh.TXT")),
              RecordLine(BREAD[0], 0, 0) + RecordLine(BREAD[1], 1, 0));
}

// Undo after the save leads away from the saved file again.
TEST_F(FileCommandsTest, SaveWritesTheTableWithFreshLinksAndClearsTheChangedMarkButKeepsUndo) {
    const std::string path = WriteRecipes("bread.txt", BREAD);
    Run([&](Session& session) {
        Open(session, path);
        // Insert puts its row before the selected one, so the selection decides where the new
        // record lands in the file.
        session.ClickListItem(1);
        session.PressKey(VK_INSERT);  // a default row before "Bread", which now is row 3
        EXPECT_EQ(session.Caption(), "Quillax - [bread.txt (changed)]");
        session.PressKey('S', ModCtrl);
        EXPECT_FALSE(session.MessageBoxShown());
        EXPECT_EQ(session.Caption(), "Quillax - [bread.txt]");
        // Saving must not drop the snapshot, or the steps below would have nothing to undo.
        ASSERT_FALSE(session.MenuItemGrayed(IDM_UNDO));
        session.ChooseMenuItem(IDM_UNDO);
        // The mark tells whether the table is the one last saved, not whether something was done
        // since. Undo leaves the saved table and sets it; Redo returns to that table and clears
        // it.
        EXPECT_EQ(session.Caption(), "Quillax - [bread.txt (changed)]");
        session.ChooseMenuItem(IDM_REDO);
        EXPECT_EQ(session.Caption(), "Quillax - [bread.txt]");
    });
    // Rows 1 and 2 now both make Dough. Row 3 links to the first of them, so its use index is 1,
    // not 2.
    EXPECT_EQ(ReadFileBytes(path), RecordLine(BREAD[0], 0, 0) +
                                       RecordLine({"Flour", "Water", "Dough", false}, 0, 0) +
                                       RecordLine(BREAD[1], 1, 0));
}

TEST_F(FileCommandsTest, NewStartsAnUntitledTableThatSaveAsksANameFor) {
    const std::string path = WriteRecipes("bread.txt", BREAD);
    const std::string fresh = PathOf("fresh.txt");
    Run([&](Session& session) {
        Open(session, path);
        session.PressKey('N', ModCtrl);
        EXPECT_TRUE(session.ListCells().empty());
        EXPECT_EQ(session.Caption(), "Quillax");
        // An empty table cannot be saved; the row inserted below is what makes Ctrl+S reach the
        // dialog.
        EXPECT_TRUE(session.MenuItemGrayed(IDM_SAVE));
        EXPECT_TRUE(session.MenuItemGrayed(IDM_SAVEAS));
        session.PressKey(VK_INSERT);
        session.PressKey('S', ModCtrl);
        ASSERT_TRUE(session.FileDialogIsSave());
        EXPECT_EQ(session.FileDialogInitialName(), "");
        // This name brings its own extension, which stays as typed: the caption says fresh.txt,
        // without a .TXT added.
        session.AnswerFileDialog(fresh);
        EXPECT_FALSE(session.MessageBoxShown());
        EXPECT_EQ(session.Caption(), "Quillax - [fresh.txt]");
    });
    // New dropped the name along with the rows, so the save went to the new file and bread.txt
    // keeps its zero indices.
    EXPECT_EQ(ReadFileBytes(path), RecipeFileText(BREAD));
    EXPECT_EQ(ReadFileBytes(fresh), RecordLine({"Flour", "Water", "Dough", false}, 0, 0));
}

TEST_F(FileCommandsTest, UndoAfterNewBringsBackTheRowsTheChangedMarkAndTheName) {
    const std::string path = WriteRecipes("bread.txt", BREAD);
    Run([&](Session& session) {
        Open(session, path);
        // Reindexing leaves the cells as they are, since reading already computed the links, but
        // it marks the table changed. That mark is what Undo has to bring back.
        session.ChooseMenuItem(IDM_REINDEX);
        // New asks nothing, even with unsaved changes: Ctrl+Z works right after it and recovers
        // them.
        session.PressKey('N', ModCtrl);
        session.PressKey('Z', ModCtrl);
        EXPECT_EQ(session.ListCells(), BREAD_CELLS);
        EXPECT_EQ(session.Caption(), "Quillax - [bread.txt (changed)]");
        session.PressKey('S', ModCtrl);
        // No dialog means that Save knows the name again and writes to bread.txt directly.
        EXPECT_FALSE(session.FileDialogShown());
    });
    EXPECT_EQ(ReadFileBytes(path), RecordLine(BREAD[0], 0, 0) + RecordLine(BREAD[1], 1, 0));
}

TEST_F(FileCommandsTest, SaveAsOntoAnotherFileAsksFirstAndNoGoesBackToTheDialog) {
    const std::string saved = RecordLine(BREAD[0], 0, 0) + RecordLine(BREAD[1], 1, 0);
    for (const int answer : {IDNO, IDYES}) {
        SCOPED_TRACE(answer);
        // Both files are written anew for each answer, so the Yes run does not start from what the
        // No run left.
        const std::string path = WriteRecipes("bread.txt", BREAD);
        const std::string other = WriteFile("other.txt", "old content\r\n");
        Run([&](Session& session) {
            Open(session, path);
            // Sets the changed mark, so that the caption can tell a finished save from a refused
            // one.
            session.ChooseMenuItem(IDM_REINDEX);
            SaveAs(session, other);
            ASSERT_TRUE(session.MessageBoxShown());
            EXPECT_EQ(session.MessageBoxText(), "other.txt already exists.\nDo you want to replace it?");
            // The masks leave the button set and the default button and ignore the rest, such as
            // the icon. No is the default, so a hasty Enter replaces nothing.
            EXPECT_EQ(session.MessageBoxType() & (MB_TYPEMASK | MB_DEFMASK), MB_YESNO | MB_DEFBUTTON2);
            session.AnswerMessageBox(answer);
            if (answer == IDNO) {
                ASSERT_TRUE(session.FileDialogShown());
                // The dialog comes back with the path as the user gave it, folder included, ready
                // to be corrected.
                EXPECT_EQ(session.FileDialogInitialName(), other);
                session.CancelFileDialog();
                EXPECT_EQ(session.Caption(), "Quillax - [bread.txt (changed)]");
            } else {
                EXPECT_EQ(session.Caption(), "Quillax - [other.txt]");
            }
        });
        // After No the old text must be intact. After Yes the file holds both records, with 1 as
        // the use index of row 2.
        EXPECT_EQ(ReadFileBytes(other), answer == IDYES ? saved : "old content\r\n");
        // Save As moves on to the other file and must not write to the one it came from, whatever
        // the answer.
        EXPECT_EQ(ReadFileBytes(path), RecipeFileText(BREAD));
    }
}

TEST_F(FileCommandsTest, SaveAsOntoTheFileBeingEditedOrANewOneAsksNothing) {
    const std::string path = WriteRecipes("bread.txt", BREAD);
    Run([&](Session& session) {
        Open(session, path);
        session.ChooseMenuItem(IDM_REINDEX);
        session.ChooseMenuItem(IDM_SAVEAS);
        // Accepts the name the dialog proposes, "bread.txt". The file exists, but it is the one
        // being edited, so there is no replace question.
        session.AnswerFileDialog(session.FileDialogInitialName());
        EXPECT_FALSE(session.MessageBoxShown());
        EXPECT_EQ(session.Caption(), "Quillax - [bread.txt]");
        // "new" becomes new.TXT before anything is looked up or written, and no such file exists
        // yet.
        SaveAs(session, PathOf("new"));
        EXPECT_FALSE(session.MessageBoxShown());
        EXPECT_EQ(session.Caption(), "Quillax - [new.TXT]");
    });
    EXPECT_EQ(ReadFileBytes(path), RecordLine(BREAD[0], 0, 0) + RecordLine(BREAD[1], 1, 0));
    // The same table was saved twice in a row, so the two files match byte for byte.
    EXPECT_EQ(ReadFileBytes(PathOf("new.TXT")), ReadFileBytes(path));
}

TEST_F(FileCommandsTest, SaveAsKeepsTheNewNameWhenTheFileCannotBeCreated) {
    const std::string path = WriteRecipes("bread.txt", BREAD);
    const std::string taken = PathOf("taken.TXT");
    Run([&](Session& session) {
        Open(session, path);
        session.PressKey(VK_INSERT);
        // Has to come after Open, because the refusal covers every open call, also one for
        // reading.
        RefuseNewFiles();
        SaveAs(session, taken);
        ASSERT_TRUE(session.MessageBoxShown());
        // Unlike a failed Open, a failed save reports a single line without file name or reason.
        EXPECT_EQ(session.MessageBoxText(), "Failed to open recipe file");
        // The new name is taken over before the write is known to succeed. The changed mark stays,
        // because nothing was saved.
        EXPECT_EQ(session.Caption(), "Quillax - [taken.TXT (changed)]");
        session.DismissMessageBox();
        // A failed save leaves the snapshot alone, so the insert can still be undone.
        EXPECT_FALSE(session.MenuItemGrayed(IDM_UNDO));

        // Save now aims at the new name, and fails the same way.
        session.PressKey('S', ModCtrl);
        ASSERT_TRUE(session.MessageBoxShown());
        EXPECT_EQ(session.MessageBoxText(), "Failed to open recipe file");
        session.DismissMessageBox();
    });
    EXPECT_EQ(ReadFileBytes(path), RecipeFileText(BREAD));
    // The failure must not leave an empty file behind under the new name.
    EXPECT_FALSE(std::filesystem::exists(taken));
}

// What another program may do to the open file before the user saves.
TEST_F(FileCommandsTest, SaveAsksBeforeWritingOverAFileAnotherProgramChanged) {
    namespace fs = std::filesystem;
    const std::string saved = RecordLine(BREAD[0], 0, 0) + RecordLine(BREAD[1], 1, 0);
    // Exactly as long as the file that was opened, so its size cannot give the change away.
    const std::string theirs(RecipeFileText(BREAD).size(), 'x');
    const struct {
        const char* change;
        std::function<void(const std::string&)> makeChange;
        int answer;  // 0: no question is expected
    } cases[] = {
        {"touched to the nanosecond",
         [](const std::string& path) {
             // The bytes stay as they were and the time moves by one nanosecond. A comparison in
             // whole seconds would miss it.
             fs::last_write_time(path, fs::last_write_time(path) + std::chrono::nanoseconds(1));
         },
         IDNO},
        {"rewritten, same size", [&](const std::string& path) { WriteFileBytes(path, theirs); }, IDYES},
        {"replaced by another file",
         [&](const std::string& path) {
             // Written beside the file and then renamed over it: the path now leads to a different
             // file with the same bytes and the same size, and that must still raise the question.
             WriteFileBytes(path + ".new", RecipeFileText(BREAD));
             fs::rename(path + ".new", path);
         },
         IDNO},
        {"gone", [](const std::string& path) { fs::remove(path); }, 0},
        {"left alone", [](const std::string&) {}, 0},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.change);
        const std::string path = WriteRecipes("bread.txt", BREAD);
        std::string before;
        Run([&](Session& session) {
            Open(session, path);
            session.ChooseMenuItem(IDM_REINDEX);
            // Runs between opening and saving, the span in which the program has to notice a
            // foreign change.
            testCase.makeChange(path);
            // Taken after the foreign change, because that is what must survive a No. The "gone"
            // case has no file to read, and its value is not compared later.
            before = std::filesystem::exists(path) ? ReadFileBytes(path) : "";
            session.PressKey('S', ModCtrl);
            ASSERT_EQ(session.MessageBoxShown(), testCase.answer != 0);
            if (testCase.answer != 0) {
                EXPECT_EQ(session.MessageBoxText(),
                          "bread.txt has been changed by another program since it was opened.\n"
                          "Do you want to save over it?");
                EXPECT_EQ(session.MessageBoxType() & (MB_TYPEMASK | MB_DEFMASK), MB_YESNO | MB_DEFBUTTON2);
                session.AnswerMessageBox(testCase.answer);
            }
            // Both Yes and "no question" end in a written file. With the file gone, Save therefore
            // creates it again without asking.
            const bool written = testCase.answer != IDNO;
            EXPECT_EQ(session.Caption(),
                      written ? "Quillax - [bread.txt]" : "Quillax - [bread.txt (changed)]");
            if (written) {
                // Saved here, so the file is this program's own again.
                session.ChooseMenuItem(IDM_REINDEX);
                // The save above changed the file as well. The program has to remember the state
                // it left behind, or it would take its own write for another program's.
                session.PressKey('S', ModCtrl);
                EXPECT_FALSE(session.MessageBoxShown());
            }
        });
        // Yes, "gone" and "left alone" end with the reindexed table; No ends with the other
        // program's bytes.
        EXPECT_EQ(ReadFileBytes(path), testCase.answer == IDNO ? before : saved);
    }
}

// Names are shown in the program's code page, where UTF-8 é is the byte 0xE9; the file itself is
// always the one with the bytes the user chose, also when they are not UTF-8.
TEST_F(FileCommandsTest, FileNamesAreShownInTheCodePageAndUsedByTheirBytes) {
    const struct {
        const char* name;
        // In the second name the byte 0xE9 is followed by a dot, which does not make a valid UTF-8
        // sequence, so one "?" stands in for it.
        const char* shown;
    } cases[] = {{"caf\xC3\xA9.txt", "caf\xE9.txt"}, {"caf\xE9.txt", "caf?.txt"}};
    const std::string saved = RecordLine(BREAD[0], 0, 0) + RecordLine(BREAD[1], 1, 0);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        const std::string path = WriteRecipes(c.name, BREAD);
        // Both ways into the program, the dialog and the command line, must show the name alike
        // and keep its bytes.
        for (const bool fromCommandLine : {false, true}) {
            Run(
                [&](Session& session) {
                    if (!fromCommandLine) {
                        Open(session, path);
                    }
                    EXPECT_EQ(session.Caption(), std::string("Quillax - [") + c.shown + "]");
                    session.ChooseMenuItem(IDM_REINDEX);
                    session.ChooseMenuItem(IDM_SAVEAS);
                    // Sends back the name the dialog proposes. It has to lead to the same file: a
                    // proposal built from the shown "caf?.txt" would name another one.
                    session.AnswerFileDialog(session.FileDialogInitialName());
                    EXPECT_FALSE(session.MessageBoxShown());
                    // The save cleared the changed mark; reindexing sets it again, so that closing
                    // the window asks its question.
                    session.ChooseMenuItem(IDM_REINDEX);
                    session.CloseActiveWindow();
                    EXPECT_EQ(session.MessageBoxText(), std::string("Save changes to ") + c.shown + "?");
                    // No closes without a second save, so the bytes checked below come from the
                    // Save As above.
                    session.AnswerMessageBox(IDNO);
                },
                fromCommandLine ? std::vector<std::string>{path} : std::vector<std::string>{});
            EXPECT_EQ(ReadFileBytes(path), saved);
            // No second file under a name made from what was shown.
            EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 1);
            // Puts the zero indices back. Otherwise the command line run would find the saved
            // bytes already there and pass without saving.
            WriteRecipes(c.name, BREAD);
        }
        // The folder serves both names, so this file has to go or the next round would count two
        // entries.
        std::filesystem::remove(path);
    }
}

}  // namespace
}  // namespace quillax_test
