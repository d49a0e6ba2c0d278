// SPDX-License-Identifier: MIT

// The Edit Row dialog: what it shows, what OK writes back, and what leaves the row alone.

#include <string>

#include "recipe/recipe_limits.h"
#include "resources/resource_ids.h"
#include "tests/ui/editor_fixture.h"

namespace quillax_test {
namespace {

using headless::ModCtrl;
using headless::Session;

// Empties the focused edit box, whatever part of its text is selected.
void ClearFocusedBox(Session& session) {
    // End drops the selection and puts the caret behind the last character, from where Backspace
    // can reach the whole text. From the middle, whatever stands right of the caret would stay.
    session.PressKey(VK_END);
    // One Backspace more than the longest name the box takes; on a box already empty the surplus
    // ones delete nothing.
    for (int i = 0; i <= NAME_MAX_CHARS; ++i) {
        session.PressKey(VK_BACK);
    }
}

class EditRowTest : public EditorTest {};

TEST_F(EditRowTest, WithoutSelectionItShowsNoRowAndNeitherButtonChangesAnything) {
    const std::string path = WriteRecipes("bread.txt", BREAD);
    for (int button : {IDOK, IDCANCEL}) {
        // Names the button in failure messages, since both runs go through the same checks.
        SCOPED_TRACE(button);
        Run([&](Session& session) {
            Open(session, path);
            const Cells before = session.ListCells();
            session.PressKey('E', ModCtrl);
            // A failed ASSERT leaves this lambda alone, so the other button still gets its run.
            ASSERT_EQ(session.DialogCaption(), "Edit Row");
            EXPECT_EQ(session.ControlText(IDC_USEITEM), "No Row Selected!");
            EXPECT_EQ(session.ControlText(IDC_ONITEM), "");
            EXPECT_EQ(session.ControlText(IDC_TOPRODUCE), "");
            EXPECT_FALSE(session.ControlChecked(IDC_SELLABLE));
            session.ClickButton(button);
            EXPECT_FALSE(session.DialogOpen());
            EXPECT_EQ(session.ListCells(), before);
            EXPECT_EQ(session.Caption(), "Quillax - [bread.txt]");
            // Undo stays gray, so OK without a row has not stored a snapshot either.
            EXPECT_TRUE(session.MenuItemGrayed(IDM_UNDO));
        });
    }
}

TEST_F(EditRowTest, DoubleClickShowsTheRowAndOkWithoutEditsStillCountsAsAChange) {
    const std::string path = WriteRecipes("bread.txt", BREAD);
    Run([&](Session& session) {
        Open(session, path);
        const Cells before = session.ListCells();
        // List items count from 0, so this is row 2, Dough on Oven.
        session.DoubleClickListItem(1);
        ASSERT_TRUE(session.DialogOpen());
        EXPECT_EQ(session.ControlText(IDC_USEITEM), "Dough");
        EXPECT_EQ(session.ControlText(IDC_ONITEM), "Oven");
        EXPECT_EQ(session.ControlText(IDC_TOPRODUCE), "Bread");
        EXPECT_TRUE(session.ControlChecked(IDC_SELLABLE));
        EXPECT_EQ(session.FocusedControlId(), IDC_USEITEM);
        session.PressKey(VK_RETURN);
        EXPECT_FALSE(session.DialogOpen());
        EXPECT_EQ(session.ListCells(), before);
        // The cells compare equal, yet the table is marked changed and can be undone: pressing OK
        // counts, not a difference in the fields.
        EXPECT_EQ(session.Caption(), "Quillax - [bread.txt (changed)]");
        EXPECT_FALSE(session.MenuItemGrayed(IDM_UNDO));
    });
}

TEST_F(EditRowTest, OkKeepsEmptiedFieldsKeepsBlanksAndCutsNamesAtTheLimit) {
    const std::string path = WriteRecipes("bread.txt", BREAD);
    // Has to be longer than NAME_MAX_CHARS: substr would otherwise return it whole, and the test
    // would no longer see a cut.
    const std::string longName(50, 'x');
    Run([&](Session& session) {
        Open(session, path);
        session.ClickListItem(0);
        session.PressKey('E', ModCtrl);
        ClearFocusedBox(session);  // Use Item left empty: it keeps "Flour"
        // Tab walks from Use Item to On Item to To Produce, and ClearFocusedBox works on whichever
        // box has the focus.
        session.PressKey(VK_TAB);
        ClearFocusedBox(session);
        // Two blanks count as a name, not as an emptied field: row 1 must show them instead of its
        // old "Water".
        session.Type("  ");
        session.PressKey(VK_TAB);
        ClearFocusedBox(session);
        session.Type(longName);
        EXPECT_EQ(session.ControlText(IDC_TOPRODUCE), longName.substr(0, NAME_MAX_CHARS));
        // The click toggles the box, which takes row 1 from False to True.
        session.ClickButton(IDC_SELLABLE);
        session.ClickButton(IDOK);
        // Row 2 used "Dough", which no row produces any more.
        EXPECT_EQ(session.ListCells(),
                  (Cells{{"1", "Flour", "", "  ", "", longName.substr(0, NAME_MAX_CHARS), "True"},
                         {"2", "Dough", "", "Oven", "", "Bread", "True"}}));
    });
}

TEST_F(EditRowTest, ATrailingBlankMakesADifferentName) {
    const std::string path = WriteRecipes("bread.txt", BREAD);
    Run([&](Session& session) {
        Open(session, path);
        session.ClickListItem(0);
        session.PressKey('E', ModCtrl);
        session.PressKey(VK_TAB);
        session.PressKey(VK_TAB);
        ClearFocusedBox(session);
        session.Type("Dough ");
        session.PressKey(VK_RETURN);
        // Item 1, column 2 holds the number of the row that makes row 2's Use Item. It was "1"
        // while row 1 made "Dough"; "Dough " no longer matches, so the cell is empty.
        EXPECT_EQ(session.ListCells()[1][2], "");
    });
}

TEST_F(EditRowTest, CancelAfterEditingLeavesRowChangedFlagAndSnapshot) {
    const std::string path = WriteRecipes("bread.txt", BREAD);
    Run([&](Session& session) {
        Open(session, path);
        const Cells before = session.ListCells();
        session.PressKey(VK_INSERT);  // the snapshot now holds the table as opened
        const Cells inserted = session.ListCells();
        session.ClickListItem(0);
        session.PressKey('E', ModCtrl);
        // The dialog opens with the focus on Use Item, so this and the next click edit two fields
        // that Esc has to drop.
        session.Type("Rye");
        session.ClickButton(IDC_SELLABLE);
        session.PressKey(VK_ESCAPE);
        EXPECT_FALSE(session.DialogOpen());
        EXPECT_EQ(session.ListCells(), inserted);
        session.ChooseMenuItem(IDM_UNDO);
        // Had opening or cancelling the dialog stored a snapshot of its own, this Undo would bring
        // back the inserted table, not the opened one.
        EXPECT_EQ(session.ListCells(), before);
        EXPECT_EQ(session.Caption(), "Quillax - [bread.txt]");
    });
}

TEST_F(EditRowTest, AfterASortItEditsTheRowTheItemShowsAndTheListKeepsItsOrder) {
    const std::string path = WriteRecipes("bread.txt", BREAD);
    Run([&](Session& session) {
        Open(session, path);
        session.ClickHeading(5);  // To Produce: Bread (row 2), then Dough (row 1)
        session.ClickListItem(0);
        session.PressKey('E', ModCtrl);
        // Item 0 now stands for table row 2. Taking the list position for the row index would show
        // "Dough" here.
        EXPECT_EQ(session.ControlText(IDC_TOPRODUCE), "Bread");
        ClearFocusedBox(session);
        session.Type("Zwieback");
        session.PressKey(VK_RETURN);
        // "2" before "1" shows that OK did not refill the list in table order, and "Zwieback"
        // beside "2" that the edit reached the row shown.
        EXPECT_EQ(Column(session, 0), (std::vector<std::string>{"2", "1"}));
        EXPECT_EQ(Column(session, 1), (std::vector<std::string>{"Zwieback", "Flour"}));
    });
}

}  // namespace
}  // namespace quillax_test
