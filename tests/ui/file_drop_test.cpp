// SPDX-License-Identifier: MIT

// Files dropped on the window: the first one is opened as Open opens a file, question first.

#include <string>
#include <vector>

#include "tests/ui/editor_fixture.h"

namespace quillax_test {
namespace {

using headless::Session;

// Drives the whole editor through dropped file lists and checks the caption, the cells and the
// message boxes that follow. Recipe files are written before Run starts the session, and the steps
// inside one Run build on each other: the table, its unsaved changes and an open box carry over to
// the next drop. So each box is answered before the next step.
class FileDropTest : public EditorTest {};

// BREAD as the list shows it: row 2 uses the Dough that row 1 produces, hence the "1" beside it;
// names no row produces have an empty link.
const Cells BREAD_CELLS = {{"1", "Flour", "", "Water", "", "Dough", "False"},
                           {"2", "Dough", "1", "Oven", "", "Bread", "True"}};

TEST_F(FileDropTest, ADroppedFileIsOpenedAfterTheQuestionAboutChanges) {
    const std::string bread = WriteRecipes("bread.txt", BREAD);
    Run([&](Session& session) {
        session.DropFiles({bread});
        EXPECT_FALSE(session.MessageBoxShown());
        EXPECT_EQ(session.Caption(), "Quillax - [bread.txt]");
        EXPECT_EQ(session.ListCells(), BREAD_CELLS);

        // The inserted row makes the table changed, so the next drop has to ask.
        session.PressKey(VK_INSERT);
        session.DropFiles({bread});
        ASSERT_TRUE(session.MessageBoxShown());
        EXPECT_EQ(session.MessageBoxText(), "Save changes to bread.txt?");
        session.AnswerMessageBox(IDCANCEL);
        EXPECT_EQ(session.Caption(), "Quillax - [bread.txt (changed)]");
        // Two rows from the file plus the inserted one: Cancel kept the edit.
        EXPECT_EQ(session.ListCells().size(), 3u);

        // The table is still changed after Cancel, so the same drop asks again; No drops the third
        // row.
        session.DropFiles({bread});
        session.AnswerMessageBox(IDNO);
        EXPECT_EQ(session.Caption(), "Quillax - [bread.txt]");
        EXPECT_EQ(session.ListCells(), BREAD_CELLS);
    });
}

TEST_F(FileDropTest, OfSeveralFilesTheFirstIsOpenedAndABoxSaysSo) {
    const std::string bread = WriteRecipes("bread.txt", BREAD);
    const std::string cake = WriteRecipes("cake.txt", {{"Egg", "Sugar", "Cake", true}});
    Run([&](Session& session) {
        session.DropFiles({bread, cake});
        ASSERT_TRUE(session.MessageBoxShown());
        EXPECT_EQ(session.MessageBoxText(),
                  "Quillax opens one file at a time, so only bread.txt was opened of the files dropped.");
        EXPECT_EQ(session.MessageBoxType() & MB_ICONINFORMATION, MB_ICONINFORMATION);
        EXPECT_TRUE(session.MessageBoxOwnedByMainWindow());
        session.DismissMessageBox();
        EXPECT_EQ(session.Caption(), "Quillax - [bread.txt]");
    });
}

TEST_F(FileDropTest, ADroppedFileThatCannotBeReadIsNamedAndNothingElseHappens) {
    const std::string missing = PathOf("missing.txt");
    Run([&](Session& session) {
        // Two paths, so the box about several files would show here if a failed open did not
        // suppress it.
        session.DropFiles({missing, PathOf("other.txt")});
        ASSERT_TRUE(session.MessageBoxShown());
        EXPECT_EQ(session.MessageBoxText(),
                  "Failed to open recipe file\nmissing.txt: No such file or directory");
        session.DismissMessageBox();
        EXPECT_FALSE(session.MessageBoxShown());  // no word of the other file
        EXPECT_EQ(session.Caption(), "Quillax");
        // An empty drop must stay silent too.
        session.DropFiles({});
        EXPECT_FALSE(session.MessageBoxShown());
    });
}

}  // namespace
}  // namespace quillax_test
