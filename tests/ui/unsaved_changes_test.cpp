// SPDX-License-Identifier: MIT

// The question about unsaved changes: when closing, opening another file and the desktop's
// session end ask it, and what each answer does to the program and to the file on disk.

#include <functional>

#include "resources/resource_ids.h"
#include "tests/ui/editor_fixture.h"

namespace quillax_test {
namespace {

using headless::ModAlt;
using headless::Session;

// The row the Insert key is expected to add. The expected file texts are built from it, so it has
// to match the editor's own default exactly.
const Recipe DEFAULT_RECIPE = {"Flour", "Water", "Dough", false};

using Answer = std::function<void(Session&)>;

// One way to answer the box and what must follow. The two flags are separate because No lets the
// action go ahead yet leaves the file alone.
struct AnswerCase {
    const char* name;
    Answer answer;
    bool goesOn;  // the close, the Open or the session end goes ahead
    bool saved;   // the file holds the change
};

// Shared by the tests for closing, Open and the session end. Only Yes writes the file, and leaving
// the box without a choice must count as Cancel, so both last rows stop the action.
const AnswerCase ANSWERS[] = {
    {"Yes", [](Session& s) { s.AnswerMessageBox(IDYES); }, true, true},
    {"No", [](Session& s) { s.AnswerMessageBox(IDNO); }, true, false},
    {"Cancel", [](Session& s) { s.AnswerMessageBox(IDCANCEL); }, false, false},
    {"Esc or the close button", [](Session& s) { s.DismissMessageBox(); }, false, false},
};

// The bread file with the default row appended, as Save writes it.
std::string BreadWithDefaultRow() {
    // Names just the first two bread rows and gives their numbers by hand, so a row added to BREAD
    // needs its line here too.
    return RecordLine(BREAD[0], 0, 0) + RecordLine(BREAD[1], 1, 0) + RecordLine(DEFAULT_RECIPE, 0, 0);
}

class UnsavedChangesTest : public EditorTest {
protected:
    // Opens the bread file and appends the default row, so the table has an unsaved change.
    std::string OpenAndChange(Session& session) {
        const std::string path = PathOf("bread.txt");
        Open(session, path);
        session.PressKey(VK_INSERT);
        return path;
    }

    // Each test starts from an unchanged bread file; those that loop over the answers write it
    // again on every pass, since a Yes leaves the extra row on disk.
    void SetUp() override {
        EditorTest::SetUp();
        WriteRecipes("bread.txt", BREAD);
    }
};

TEST_F(UnsavedChangesTest, ClosingWithChangesAsksAndTheAnswerDecides) {
    for (const AnswerCase& test : ANSWERS) {
        SCOPED_TRACE(test.name);
        WriteRecipes("bread.txt", BREAD);
        Run([&](Session& session) {
            OpenAndChange(session);
            session.CloseActiveWindow();
            // ASSERT leaves only this lambda, not the test, so the file comparison after Run is
            // still made.
            ASSERT_TRUE(session.MessageBoxShown());
            EXPECT_EQ(session.MessageBoxText(), "Save changes to bread.txt?");
            EXPECT_EQ(session.MessageBoxTitle(), "Quillax");
            // Compared as a whole, so an added icon flag would fail here. MB_DEFBUTTON1 is zero
            // and only spells out that Yes is the default button.
            EXPECT_EQ(session.MessageBoxType(), MB_YESNOCANCEL | MB_DEFBUTTON1);
            EXPECT_FALSE(session.MainWindowEnabled());  // the main window owns the box
            EXPECT_TRUE(session.MessageBoxOwnedByMainWindow());
            test.answer(session);
            EXPECT_EQ(session.ProgramEnded(), test.goesOn);
            if (!test.goesOn) {
                EXPECT_EQ(session.Caption(), "Quillax - [bread.txt (changed)]");
                EXPECT_EQ(session.ListCells().size(), BREAD.size() + 1);
            }
        });
        EXPECT_EQ(ReadFileBytes(PathOf("bread.txt")),
                  test.saved ? BreadWithDefaultRow() : RecipeFileText(BREAD));
    }
}

TEST_F(UnsavedChangesTest, EveryWayOfClosingAsksOnlyWhenTheTableHasChanged) {
    const std::pair<const char*, Answer> closes[] = {
        {"close box", [](Session& s) { s.CloseActiveWindow(); }},
        {"Exit", [](Session& s) { s.ChooseMenuItem(IDM_EXIT); }},
        {"Alt+F4", [](Session& s) { s.PressKey(VK_F4, ModAlt); }},
    };
    for (const auto& [name, close] : closes) {
        SCOPED_TRACE(name);
        // The first run leaves the opened file untouched, so the same way of closing must end the
        // program without a question.
        Run([&](Session& session) {
            Open(session, PathOf("bread.txt"));
            close(session);
            EXPECT_FALSE(session.MessageBoxShown());
            EXPECT_TRUE(session.ProgramEnded());
        });
        // No file is open in this second run, which is why the question speaks of the recipe table
        // instead of a file name.
        const int exitCode = Run([&](Session& session) {
            session.PressKey(VK_INSERT);
            close(session);
            ASSERT_TRUE(session.MessageBoxShown());
            EXPECT_EQ(session.MessageBoxText(), "Save changes to the recipe table?");
            session.AnswerMessageBox(IDNO);
            EXPECT_TRUE(session.ProgramEnded());
        });
        EXPECT_EQ(exitCode, 0);
    }
}

TEST_F(UnsavedChangesTest, YesWithoutAFileNameSavesAsAndClosesOnlyOnceTheFileIsWritten) {
    const std::string path = PathOf("new.txt");
    Run([&](Session& session) {
        session.PressKey(VK_INSERT);
        session.CloseActiveWindow();
        // The document has an empty path, so SaveDocument turns to Save As and the save dialog
        // comes up.
        session.AnswerMessageBox(IDYES);
        ASSERT_TRUE(session.FileDialogIsSave());
        session.CancelFileDialog();
        // A cancelled dialog makes ChooseFile return false without a message, and the save that
        // did not happen has to stop the close.
        EXPECT_FALSE(session.MessageBoxShown());
        EXPECT_FALSE(session.ProgramEnded());

        // The table still counts as changed, so the second close asks again and this time gets a
        // path.
        session.CloseActiveWindow();
        session.AnswerMessageBox(IDYES);
        session.AnswerFileDialog(path);
        EXPECT_TRUE(session.ProgramEnded());
    });
    EXPECT_EQ(ReadFileBytes(path), RecordLine(DEFAULT_RECIPE, 0, 0));
}

TEST_F(UnsavedChangesTest, YesWhoseSaveFailsKeepsTheProgramRunningWithItsChanges) {
    Run([&](Session& session) {
        OpenAndChange(session);
        // Comes after the bread file is open, so that only the save meets the refusal.
        RefuseNewFiles();
        session.CloseActiveWindow();
        session.AnswerMessageBox(IDYES);
        // This second box is the failure report; the question was already answered.
        ASSERT_TRUE(session.MessageBoxShown());
        EXPECT_EQ(session.MessageBoxText(), "Failed to open recipe file");
        session.DismissMessageBox();
        EXPECT_FALSE(session.ProgramEnded());
        EXPECT_EQ(session.Caption(), "Quillax - [bread.txt (changed)]");
    });
    EXPECT_EQ(ReadFileBytes(PathOf("bread.txt")), RecipeFileText(BREAD));
}

TEST_F(UnsavedChangesTest, OpenWithChangesAsksBeforeItsDialog) {
    const std::string salt = WriteRecipes("salt.txt", {{"Salt", "Salt", "Salt", false}});
    for (const AnswerCase& test : ANSWERS) {
        SCOPED_TRACE(test.name);
        WriteRecipes("bread.txt", BREAD);
        Run([&](Session& session) {
            OpenAndChange(session);
            session.ChooseMenuItem(IDM_OPEN);
            EXPECT_EQ(session.MessageBoxText(), "Save changes to bread.txt?");
            test.answer(session);
            EXPECT_EQ(session.FileDialogShown(), test.goesOn);
            if (!test.goesOn) {
                // Everything as it was, the file name included.
                EXPECT_EQ(session.Caption(), "Quillax - [bread.txt (changed)]");
                EXPECT_EQ(session.ListCells().size(), BREAD.size() + 1);
                // Leaves the lambda alone; the bread file is still compared below.
                return;
            }
            session.AnswerFileDialog(salt);
            // Loading clears isDirty, so the new caption has no (changed) mark even after No.
            EXPECT_EQ(session.Caption(), "Quillax - [salt.txt]");
        });
        EXPECT_EQ(ReadFileBytes(PathOf("bread.txt")),
                  test.saved ? BreadWithDefaultRow() : RecipeFileText(BREAD));
    }
}

TEST_F(UnsavedChangesTest, SessionEndAsksWhereTheDesktopLetsItAndOtherwiseWritesNothing) {
    for (const AnswerCase& test : ANSWERS) {
        SCOPED_TRACE(test.name);
        WriteRecipes("bread.txt", BREAD);
        Run([&](Session& session) {
            OpenAndChange(session);
            // True lets the program ask, and the answer can hold the session end back.
            session.EndDesktopSession(true);
            EXPECT_EQ(session.MessageBoxText(), "Save changes to bread.txt?");
            test.answer(session);
            EXPECT_EQ(session.ProgramEnded(), test.goesOn);
        });
        EXPECT_EQ(ReadFileBytes(PathOf("bread.txt")),
                  test.saved ? BreadWithDefaultRow() : RecipeFileText(BREAD));
    }
    // A forced end allows no question: the program ends and the file stays as it was.
    WriteRecipes("bread.txt", BREAD);
    Run([&](Session& session) {
        OpenAndChange(session);
        session.EndDesktopSession(false);
        EXPECT_FALSE(session.MessageBoxShown());
        EXPECT_TRUE(session.ProgramEnded());
    });
    EXPECT_EQ(ReadFileBytes(PathOf("bread.txt")), RecipeFileText(BREAD));
}

}  // namespace
}  // namespace quillax_test
