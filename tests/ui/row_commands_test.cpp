// SPDX-License-Identifier: MIT

// Insert Row, Delete Row, Undo and Re-Index Recipes, and what every command makes of a selection
// whose item shows no row.

#include <functional>

#include "recipe/recipe_limits.h"
#include "resources/resource_ids.h"
#include "tests/ui/editor_fixture.h"
#include "ui/recipe_list.h"
#include "ui/row_reference.h"

namespace quillax_test {
namespace {

using headless::ModCtrl;
using headless::Session;

//   row  Use Item  Use Index  On Item  On Index  To Produce
//   1    Milk                 Churn              Butter
//   2    Butter    1          Bread              Toast
//   3    Ice                  Fire               Water
const std::vector<Recipe> DAIRY = {
    {"Milk", "Churn", "Butter", false}, {"Butter", "Bread", "Toast", true}, {"Ice", "Fire", "Water", false}};

// The cells of a freshly inserted row in column order, as it looks when no row produces its Flour
// or Water. The row number is left empty for Numbered to fill in.
const std::vector<std::string> DEFAULT_ROW = {"", "Flour", "", "Water", "", "Dough", "False"};

// Takes the cells by value, so filling in the row number leaves the shared DEFAULT_ROW as it was.
std::vector<std::string> Numbered(const std::string& number, std::vector<std::string> cells) {
    cells[0] = number;
    return cells;
}

class RowCommandsTest : public EditorTest {};

TEST_F(RowCommandsTest, InsertRowIntoAnEmptyTableMakesRowOneWithoutLinks) {
    Run([](Session& session) {
        session.ChooseMenuItem(IDM_INSERTROW);
        EXPECT_EQ(session.ListCells(), (Cells{Numbered("1", DEFAULT_ROW)}));
        // No file is open, so the caption stays the bare program name even though the table has
        // changed. The enabled Undo is what shows that the insert was recorded.
        EXPECT_EQ(session.Caption(), "Quillax");
        EXPECT_FALSE(session.MenuItemGrayed(IDM_UNDO));
    });
}

TEST_F(RowCommandsTest, InsertRowAppendsWithoutSelectionAndGoesBeforeTheSelectedRow) {
    const std::string path = WriteRecipes("dairy.txt", DAIRY);
    Run([&](Session& session) {
        Open(session, path);
        session.PressKey(VK_INSERT);
        // The new row is linked as it goes in: table row 3 produces Water, so its On Index is 3
        // and not the blank of DEFAULT_ROW.
        EXPECT_EQ(session.ListCells().back(),
                  (std::vector<std::string>{"4", "Flour", "", "Water", "3", "Dough", "False"}));
        EXPECT_EQ(session.Caption(), "Quillax - [dairy.txt (changed)]");
    });
    // The first session never saved, so this one opens the same three rows again.
    Run([&](Session& session) {
        Open(session, path);
        session.ClickListItem(0);
        session.PressKey(VK_INSERT);
        // Every moved row is renumbered, and the link to Butter follows its producer.
        EXPECT_EQ(session.ListCells(), (Cells{{"1", "Flour", "", "Water", "4", "Dough", "False"},
                                              {"2", "Milk", "", "Churn", "", "Butter", "False"},
                                              {"3", "Butter", "2", "Bread", "", "Toast", "True"},
                                              {"4", "Ice", "", "Fire", "", "Water", "False"}}));
    });
}

TEST_F(RowCommandsTest, InsertRowOnAFullTableChangesNothingAndSaysSo) {
    // The table is filled to MAX_RECIPES exactly, so a single insert is already one too many.
    std::vector<Recipe> full(MAX_RECIPES, Recipe{"Flour", "Water", "Dough", false});
    const std::string path = WriteRecipes("full.txt", full);
    Run([&](Session& session) {
        Open(session, path);
        ASSERT_EQ(session.ListCells().size(), static_cast<std::size_t>(MAX_RECIPES));
        session.ClickListItem(0);
        session.PressKey(VK_INSERT);
        ASSERT_TRUE(session.MessageBoxShown());
        EXPECT_EQ(session.MessageBoxText(), "Recipe table is full");
        session.DismissMessageBox();
        EXPECT_EQ(session.ListCells().size(), static_cast<std::size_t>(MAX_RECIPES));
        // A refused insert must leave no trace: no changed mark in the caption and no step for
        // Undo.
        EXPECT_EQ(session.Caption(), "Quillax - [full.txt]");
        EXPECT_TRUE(session.MenuItemGrayed(IDM_UNDO));
    });
}

TEST_F(RowCommandsTest, DeleteRowRemovesTheSelectedRowAndRelinksTheRest) {
    const std::string path = WriteRecipes("dairy.txt", DAIRY);
    Run([&](Session& session) {
        Open(session, path);
        session.ClickListItem(0);  // the only producer of Butter
        session.PressKey(VK_DELETE);
        // Both rows move up one number. Toast's Use Index goes blank because no remaining row
        // produces Butter.
        EXPECT_EQ(session.ListCells(), (Cells{{"1", "Butter", "", "Bread", "", "Toast", "True"},
                                              {"2", "Ice", "", "Fire", "", "Water", "False"}}));
        EXPECT_EQ(session.Caption(), "Quillax - [dairy.txt (changed)]");
        EXPECT_EQ(session.ListSelectedItems(), std::vector<int>{0}) << "the row that took its place";

        session.ClickListItem(1);  // the last row
        session.PressKey(VK_DELETE);
        // No row follows the deleted one, so the selection falls back to the row before it, now
        // the last one at position 0.
        EXPECT_EQ(session.ListSelectedItems(), std::vector<int>{0}) << "the new last row";
        session.PressKey(VK_DELETE);
        EXPECT_TRUE(session.ListCells().empty());
        // The third Delete empties the table. With no row left to select, Delete Row must be gray.
        EXPECT_TRUE(session.MenuItemGrayed(IDM_DELETEROW));
    });
}

TEST_F(RowCommandsTest, DeleteRowWithoutSelectionChangesNothingAndAHeldDeleteGoesOn) {
    const std::string path = WriteRecipes("dairy.txt", DAIRY);
    Run([&](Session& session) {
        Open(session, path);
        // Nothing has been clicked since the file was opened, so Delete has no row to act on and
        // must not record an empty step.
        session.PressKey(VK_DELETE);
        EXPECT_EQ(session.ListCells().size(), DAIRY.size());
        EXPECT_EQ(session.Caption(), "Quillax - [dairy.txt]");
        EXPECT_TRUE(session.MenuItemGrayed(IDM_UNDO));

        // A held key repeats Delete: each press takes the row that moved up, and Undo brings the
        // rows back one by one.
        session.ClickListItem(0);
        session.PressKey(VK_DELETE);
        session.PressKey(VK_DELETE);
        EXPECT_EQ(Column(session, 5), (std::vector<std::string>{"Water"}));
        // Each press was a step of its own, and Undo takes them back in reverse order: first
        // Toast's row returns, then Butter's.
        session.ChooseMenuItem(IDM_UNDO);
        EXPECT_EQ(Column(session, 5), (std::vector<std::string>{"Toast", "Water"}));
        session.ChooseMenuItem(IDM_UNDO);
        EXPECT_EQ(Column(session, 5), (std::vector<std::string>{"Butter", "Toast", "Water"}));
    });
}

// The insert position comes from the table row behind the selected item, not from its place in the
// list. After the insert that same row must still be the selected one.
TEST_F(RowCommandsTest, InsertRowKeepsTheSelectedRowSelectedWhereverTheSortHadShownIt) {
    const std::string path = WriteRecipes("dairy.txt", DAIRY);
    struct Case {
        int sortColumn;     // -1: table order
        int clickPosition;  // -1: nothing selected
        // The To Produce cell of the row expected to be selected after the insert, or nullptr when
        // no row should be.
        const char* selectedAfter;
        std::vector<std::string> afterDelete;  // To Produce, once Delete follows
    };
    // In the first case the new Dough row goes in before table row 2, giving Butter, Dough, Toast,
    // Water. Toast stays selected, so Delete removes it. The expected column is in table order:
    // the list does not keep the sort by Use Item, which would give Dough, Water, Butter.
    const Case cases[] = {
        // Sorted by Use Item, Butter's row (table row 2) shows first.
        {1, 0, "Toast", {"Butter", "Dough", "Water"}},
        {-1, 0, "Butter", {"Dough", "Toast", "Water"}},
        {-1, -1, nullptr, {"Butter", "Toast", "Water", "Dough"}},
    };
    for (const Case& test : cases) {
        Run([&](Session& session) {
            Open(session, path);
            if (test.sortColumn != -1) {
                session.ClickHeading(test.sortColumn);
            }
            if (test.clickPosition != -1) {
                session.ClickListItem(test.clickPosition);
            }
            session.PressKey(VK_INSERT);
            const int mark = session.ListSelectionMark();
            // nullptr has to be sorted out first, because comparing a std::string with a null char
            // pointer is undefined.
            if (test.selectedAfter == nullptr) {
                EXPECT_EQ(mark, -1);
            } else {
                // A mark of -1 would turn into a huge index in the cast below, so the test stops
                // here when no row is selected.
                ASSERT_NE(mark, -1);
                EXPECT_EQ(session.ListCells().at(static_cast<std::size_t>(mark)).at(5), test.selectedAfter);
            }
            // Delete acts on the selection, which confirms that the marked row is the one the
            // commands use. In the case without a selection it must remove nothing, so the
            // appended Dough stays.
            session.PressKey(VK_DELETE);
            EXPECT_EQ(Column(session, 5), test.afterDelete);
        });
    }
}

// Undo selects the rows the change had taken away or changed; Redo makes the change again.
TEST_F(RowCommandsTest, UndoAfterEachChangeBringsBackTheTableAndTheUnchangedCaption) {
    struct Change {
        const char* name;
        std::function<void(Session&)> make;
        // The list position selected after Undo. It is -1 for the insert, since undoing it brings
        // no row back, and 0 for New, the first of the rows that return.
        int markAfterUndo;
    };
    const Change changes[] = {
        {"insert", [](Session& s) { s.PressKey(VK_INSERT); }, -1},
        {"delete",
         [](Session& s) {
             s.ClickListItem(1);
             s.PressKey(VK_DELETE);
         },
         1},
        {"edit",
         [](Session& s) {
             s.ClickListItem(2);
             // Ctrl+E opens the edit dialog on the clicked row. The typed letter alters a field
             // and Enter accepts it, so the whole edit has to come back as one step.
             s.PressKey('E', ModCtrl);
             s.Type("d");
             s.PressKey(VK_RETURN);
         },
         2},
        {"new", [](Session& s) { s.PressKey('N', ModCtrl); }, 0},
    };
    const std::string path = WriteRecipes("dairy.txt", DAIRY);
    for (const Change& change : changes) {
        SCOPED_TRACE(change.name);
        Run([&](Session& session) {
            Open(session, path);
            // Both states are recorded from the list itself, so the same checks serve all four
            // changes.
            const Cells before = session.ListCells();
            change.make(session);
            const Cells after = session.ListCells();
            const std::string captionAfter = session.Caption();
            // If the change had done nothing, the comparisons after Undo and Redo would pass
            // without testing anything.
            ASSERT_NE(after, before);
            session.ChooseMenuItem(IDM_UNDO);
            EXPECT_EQ(session.ListCells(), before);
            EXPECT_EQ(session.Caption(), "Quillax - [dairy.txt]");
            // Undo is gray after one use, which shows that the change was recorded as a single
            // step.
            EXPECT_TRUE(session.MenuItemGrayed(IDM_UNDO));
            EXPECT_EQ(session.ListSelectionMark(), change.markAfterUndo);
            session.PressKey('Y', ModCtrl);
            EXPECT_EQ(session.ListCells(), after);
            EXPECT_EQ(session.Caption(), captionAfter);
            EXPECT_TRUE(session.MenuItemGrayed(IDM_REDO));
        });
    }
}

TEST_F(RowCommandsTest, ReindexMarksTheDocumentChangedAndKeepsTheHeldSnapshot) {
    const std::string path = WriteRecipes("dairy.txt", DAIRY);
    Run([&](Session& session) {
        Open(session, path);
        const Cells before = session.ListCells();
        session.ChooseMenuItem(IDM_REINDEX);
        // The links in the file are already right, so the cells stay the same. The command still
        // marks the document changed, but it gives Undo nothing to take back.
        EXPECT_EQ(session.ListCells(), before);
        EXPECT_EQ(session.Caption(), "Quillax - [dairy.txt (changed)]");
        EXPECT_TRUE(session.MenuItemGrayed(IDM_UNDO));

        // The insert leaves a step for Undo, and the second Re-Index must not discard it: Undo
        // still returns to the table before the insert.
        session.PressKey(VK_INSERT);
        session.ChooseMenuItem(IDM_REINDEX);
        session.ChooseMenuItem(IDM_UNDO);
        EXPECT_EQ(session.ListCells(), before);
        // The mark stays after Undo, because the first Re-Index had already marked the document
        // changed before the insert.
        EXPECT_EQ(session.Caption(), "Quillax - [dairy.txt (changed)]");
    });
}

TEST_F(RowCommandsTest, AnItemThatShowsNoRowCountsAsNoSelectionEverywhere) {
    const std::string path = WriteRecipes("dairy.txt", DAIRY);
    Run([&](Session& session) {
        Open(session, path);
        session.ClickListItem(1);
        // Point the selected item past the rows in use, as a list left over from another table would.
        LVITEMA item{};
        // Only the item's parameter is set, so its text and its selected state stay as they are.
        // The list still shows a selected item, but one that refers to no row.
        item.mask = LVIF_PARAM;
        item.iItem = 1;
        item.lParam = ReferenceToSlot(static_cast<int>(DAIRY.size()));
        // The message goes straight to the list control, so the recipe table itself is not
        // touched.
        SendMessageA(recipeList, LVM_SETITEMA, 0, reinterpret_cast<LPARAM>(&item));

        session.PressKey('R', ModCtrl);
        EXPECT_EQ(session.ListBoxLines(IDC_STEPLIST), (std::vector<std::string>{"No Recipe Selected!"}));
        // The dialog has to be closed before the next command key can reach the main window.
        session.PressKey(VK_ESCAPE);
        session.PressKey('E', ModCtrl);
        EXPECT_EQ(session.ControlText(IDC_USEITEM), "No Row Selected!");
        // Accepting the dialog with no row behind it must write nothing, so the caption stays
        // without the changed mark.
        session.PressKey(VK_RETURN);
        EXPECT_EQ(session.Caption(), "Quillax - [dairy.txt]");

        session.PressKey(VK_DELETE);
        EXPECT_EQ(session.ListCells().size(), DAIRY.size());
        EXPECT_TRUE(session.MenuItemGrayed(IDM_SHOWRECIPE));
        // Insert treats the item as no selection as well: the row is appended as row 4 instead of
        // going in before the clicked row 2.
        session.PressKey(VK_INSERT);
        EXPECT_EQ(session.ListCells().back(),
                  (std::vector<std::string>{"4", "Flour", "", "Water", "3", "Dough", "False"}));
    });
}

}  // namespace
}  // namespace quillax_test
