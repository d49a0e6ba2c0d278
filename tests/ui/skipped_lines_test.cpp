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

// When skipped lines are records written as UTF-8, the notice says so and what the file should hold.
TEST_F(SkippedLinesTest, TheNoticeTellsOfUtf8Text) {
    const std::string record = RecipeFileText(BREAD).substr(0, 144);
    // The record with its first character as the two bytes of UTF-8.
    const std::string utf8 = std::string(record).replace(0, 1, "\xC3\xA9");
    const struct {
        std::string bytes;
        std::string notice;
    } cases[] = {
        {record + utf8,
         "1 line of hand.txt is not a recipe record and will not be saved. The line looks "
         "like UTF-8 text; recipe files hold one byte per character (Windows-1252)."},
        {utf8 + record + utf8,
         "2 lines of hand.txt are not recipe records and will not be saved. The lines "
         "look like UTF-8 text; recipe files hold one byte per character (Windows-1252)."},
        {utf8 + "Title\r\n" + record + "\r\n",
         "3 lines of hand.txt are not recipe records and will not be saved. 1 of them looks like UTF-8 text; "
         "recipe files hold one byte per character (Windows-1252)."},
        {record + "Title\r\n", "1 line of hand.txt is not a recipe record and will not be saved."},
    };
    for (const auto& noticeCase : cases) {
        const std::string path = WriteFile("hand.txt", noticeCase.bytes);
        Run([&](Session& session) {
            Open(session, path);
            ASSERT_TRUE(session.MessageBoxShown());
            EXPECT_EQ(session.MessageBoxText(), noticeCase.notice);
            session.DismissMessageBox();
        });
    }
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
