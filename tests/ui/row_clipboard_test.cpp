// SPDX-License-Identifier: MIT

// Cut, Copy and Paste of rows: the clipboard holds the rows' record lines as a save writes them,
// a paste reads any text as Open reads a file and says what it left out, and both are one step
// for Undo.

#include "resources/resource_ids.h"
#include "tests/ui/editor_fixture.h"

namespace quillax_test {
namespace {

using headless::ModCtrl;
using headless::ModShift;
using headless::Session;

class RowClipboardTest : public EditorTest {};

// PANTRY's rows 2 to 4 with the indices they have there.
std::string MiddleOfPantry() {
    // The two numbers after each recipe are its Use Index and On Index, the 1-based table rows
    // that produce its inputs, with 0 for none. The Toast row, for example, takes its Butter from
    // row 3 and its Bread from row 2.
    return RecordLine(PANTRY[1], 1, 0) + RecordLine(PANTRY[2], 0, 0) + RecordLine(PANTRY[3], 3, 2);
}

// The rows travel as text from one file to another and must reach the disk with the links that are
// right in the file they land in.
TEST_F(RowClipboardTest, CopyThenPasteIntoAnotherFileGivesTheRowsLines) {
    const std::string pantry = WriteRecipes("pantry.txt", PANTRY);
    const std::string bread = WriteRecipes("bread.txt", BREAD);
    Run([&](Session& session) {
        Open(session, pantry);
        // Nothing is selected yet, so there is nothing to copy, and Paste stays gray until the
        // clipboard holds text.
        EXPECT_TRUE(session.MenuItemGrayed(IDM_COPY));
        EXPECT_TRUE(session.MenuItemGrayed(IDM_PASTE));
        // A click on item 1 and two Shift+Down presses select items 1 to 3, which are table rows 2
        // to 4.
        session.ClickListItem(1);
        session.PressKey(VK_DOWN, ModShift);
        session.PressKey(VK_DOWN, ModShift);
        session.PressKey('C', ModCtrl);
        EXPECT_EQ(session.ClipboardText(), MiddleOfPantry());
        EXPECT_FALSE(session.MenuItemGrayed(IDM_PASTE));
        EXPECT_EQ(session.Caption(), "Quillax - [pantry.txt]") << "Copy changes nothing";

        Open(session, bread);
        session.ClickListItem(1);
        // Shift+Insert pastes like Ctrl+V. The rows go in before the selected item 1, so the
        // second row of the bread file ends up last.
        session.PressKey(VK_INSERT, ModShift);
        EXPECT_FALSE(session.MessageBoxShown());
        // The pasted rows become the selection, which shows where they went.
        EXPECT_EQ(session.ListSelectedItems(), (std::vector<int>{1, 2, 3}));
        session.PressKey('S', ModCtrl);
    });
    // The indices are the same as in the pantry file because Dough, Bread and Butter are again
    // produced by rows 1, 2 and 3. The old Bread row has moved from row 2 to row 5 and still takes
    // its Dough from row 1.
    EXPECT_EQ(ReadFileBytes(bread), RecordLine(BREAD[0], 0, 0) + RecordLine(PANTRY[1], 1, 0) +
                                        RecordLine(PANTRY[2], 0, 0) + RecordLine(PANTRY[3], 3, 2) +
                                        RecordLine(BREAD[1], 1, 0));
}

// Copy writes the rows as the list shows them, sorted or not.
TEST_F(RowClipboardTest, CopyFollowsTheDisplayOrder) {
    const std::string pantry = WriteRecipes("pantry.txt", PANTRY);
    Run([&](Session& session) {
        Open(session, pantry);
        session.ClickHeading(1);  // Butter, Dough, Flour, Ice, Milk
        session.ClickListItem(0);
        session.ClickListItem(4, ModCtrl);
        session.PressKey(VK_INSERT, ModCtrl);
        // Toast is table row 4 and Butter row 3, yet Toast comes first because it stands higher in
        // the sorted list. Its indices 3 and 2 still count table rows, not list positions.
        EXPECT_EQ(session.ClipboardText(), RecordLine(PANTRY[3], 3, 2) + RecordLine(PANTRY[2], 0, 0));
    });
}

// Cut and Paste each add one step, so two Undos must pass through the table as it was between
// them.
TEST_F(RowClipboardTest, CutAndPasteMoveRowsAndEachIsOneStep) {
    const std::string pantry = WriteRecipes("pantry.txt", PANTRY);
    Run([&](Session& session) {
        Open(session, pantry);
        session.ClickListItem(0);
        session.PressKey(VK_DOWN, ModShift);
        session.PressKey('X', ModCtrl);
        EXPECT_EQ(Column(session, 5), (std::vector<std::string>{"Butter", "Toast", "Water"}));
        // End moves the selection to Water, the last row. The paste goes in before it, so Dough
        // and Bread land at positions 2 and 3.
        session.PressKey(VK_END);
        session.PressKey('V', ModCtrl);
        EXPECT_EQ(Column(session, 5),
                  (std::vector<std::string>{"Butter", "Toast", "Dough", "Bread", "Water"}));
        EXPECT_EQ(session.ListSelectedItems(), (std::vector<int>{2, 3}));
        session.PressKey('Z', ModCtrl);
        EXPECT_EQ(Column(session, 5), (std::vector<std::string>{"Butter", "Toast", "Water"}));
        session.PressKey('Z', ModCtrl);
        EXPECT_EQ(Column(session, 5),
                  (std::vector<std::string>{"Dough", "Bread", "Butter", "Toast", "Water"}));
        // With both steps undone the table is as it was opened, so the caption loses its changed
        // mark.
        EXPECT_EQ(session.Caption(), "Quillax - [pantry.txt]");
    });
}

// Lines that hold no record are skipped as Open skips them, and counted; with nothing selected
// the records go at the end.
TEST_F(RowClipboardTest, PasteOfTextWithOtherLinesTellsHowManyItSkipped) {
    const std::string bread = WriteRecipes("bread.txt", BREAD);
    Run([&](Session& session) {
        Open(session, bread);
        // RecordLine already ends its line, so the line end after it makes an empty line. The
        // three lines counted are the title, the empty line and the last one, which has no line
        // end.
        session.PutOnClipboard("Recipes from the pantry:\r\n" + RecordLine(PANTRY[2], 0, 0) + "\r\nthe end");
        session.PressKey('V', ModCtrl);
        ASSERT_TRUE(session.MessageBoxShown());
        EXPECT_EQ(session.MessageBoxText(),
                  "3 lines of the pasted text are not recipe records and were not pasted.");
        session.DismissMessageBox();
        EXPECT_EQ(Column(session, 5), (std::vector<std::string>{"Dough", "Bread", "Butter"}));
        // The table had two rows and none selected, so the pasted row is appended at position 2
        // and selected.
        EXPECT_EQ(session.ListSelectedItems(), std::vector<int>{2});

        // Text without a single record brings up the notice but leaves the three rows as they are.
        session.PutOnClipboard("no recipes at all\n");
        session.PressKey('V', ModCtrl);
        EXPECT_EQ(session.MessageBoxText(),
                  "1 lines of the pasted text are not recipe records and were not pasted.");
        session.DismissMessageBox();
        EXPECT_EQ(Column(session, 5).size(), 3u);
    });
}

TEST_F(RowClipboardTest, PasteFillsTheTableAndSaysHowManyRecordsWereLeftOut) {
    // The table starts four rows short of its limit of 1024. Of ten pasted records four fit and
    // six are left out.
    std::vector<Recipe> many(1020, Recipe{"Flour", "Water", "Dough", false});
    const std::string full = WriteRecipes("many.txt", many);
    std::string tenRecords;
    for (int record = 0; record < 10; ++record) {
        tenRecords += RecordLine(PANTRY[4], 0, 0);
    }
    Run([&](Session& session) {
        Open(session, full);
        session.PutOnClipboard(tenRecords);
        session.PressKey('V', ModCtrl);
        ASSERT_TRUE(session.MessageBoxShown());
        EXPECT_EQ(session.MessageBoxText(),
                  "The table holds at most 1024 recipes: 6 pasted recipes were left out.");
        session.DismissMessageBox();
        EXPECT_EQ(session.ListCells().size(), 1024u);
        // No record fits now, so all ten are counted as left out and no Undo step may be added.
        // The one Ctrl+Z below must therefore take back the first paste and return the table to
        // 1020 rows.
        session.PressKey('V', ModCtrl);
        EXPECT_EQ(session.MessageBoxText(),
                  "The table holds at most 1024 recipes: 10 pasted recipes were left out.");
        session.DismissMessageBox();
        session.PressKey('Z', ModCtrl);
        EXPECT_EQ(session.ListCells().size(), 1020u) << "the full table's paste was no step";
    });
}

}  // namespace
}  // namespace quillax_test
