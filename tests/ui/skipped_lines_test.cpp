// SPDX-License-Identifier: MIT

// The notice after Open that part of the file will not be saved: once, over the list that already
// shows the records, in a box the main window owns.

#include "tests/ui/editor_fixture.h"
#include "ui/win_main.h"

namespace quillax_test {
namespace {

using headless::Session;

class SkippedLinesTest : public EditorTest {};

TEST_F(SkippedLinesTest, OpenTellsOnceHowManyLinesWillNotBeSaved) {
    const std::string records = RecipeFileText(BREAD);
    // A title line, a record cut short by one character, and a last record without its line end.
    const std::string path = WriteFile(
        "hand.txt", "My recipes\r\n" + records + records.substr(0, 141) + "\r\n" + records.substr(0, 142));
    Run([&](Session& session) {
        Open(session, path);
        ASSERT_TRUE(session.MessageBoxShown());
        EXPECT_EQ(session.MessageBoxText(),
                  "3 lines of hand.txt are not recipe records and will not be saved.");
        EXPECT_EQ(session.MessageBoxTitle(), "Quillax");
        EXPECT_TRUE(session.MessageBoxOwnedByMainWindow());
        EXPECT_FALSE(IsWindowEnabled(mainWindow));
        EXPECT_EQ(session.ListCells().size(), BREAD.size());
        EXPECT_EQ(session.Caption(), "Quillax - [hand.txt]");
        session.DismissMessageBox();
        EXPECT_FALSE(session.MessageBoxShown());
        EXPECT_TRUE(IsWindowEnabled(mainWindow));
        EXPECT_EQ(session.MessageBoxLog().size(), 1u);
    });
}

TEST_F(SkippedLinesTest, AFileOfRecordsOnlyOpensWithoutANotice) {
    const std::string path = WriteRecipes("bread.txt", BREAD);
    Run([&](Session& session) {
        Open(session, path);
        EXPECT_FALSE(session.MessageBoxShown());
        EXPECT_EQ(session.ListCells().size(), BREAD.size());
    });
}

}  // namespace
}  // namespace quillax_test
