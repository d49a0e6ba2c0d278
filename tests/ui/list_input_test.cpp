// SPDX-License-Identifier: MIT

// The recipe list's own keys and clicks: the in-place label editor, which changes nothing, and
// Enter, which opens Edit Row on the selected row.

#include <functional>

#include "recipe/recipe_table.h"
#include "resources/resource_ids.h"
#include "tests/ui/editor_fixture.h"
#include "ui/recipe_list.h"

namespace quillax_test {
namespace {

using headless::Session;

class ListInputTest : public EditorTest {};

TEST_F(ListInputTest, EditingTheRowNumberInPlaceChangesNothing) {
    struct Case {
        const char* name;
        std::function<void(Session&)> open;
        std::function<void(Session&)> end;
    };
    const auto pressF2 = [](Session& s) { s.PressKey(VK_F2); };
    const auto clickSelected = [](Session& s) { s.ClickListItem(0); };
    const Case cases[] = {
        {"F2, a new number, Enter", pressF2, [](Session& s) { s.EndLabelEdit("99"); }},
        {"click, emptied, Enter", clickSelected, [](Session& s) { s.EndLabelEdit(""); }},
        {"F2, Esc", pressF2, [](Session& s) { s.CancelLabelEdit(); }},
        {"click, Esc", clickSelected, [](Session& s) { s.CancelLabelEdit(); }},
    };
    const std::string path = WriteRecipes("bread.txt", BREAD);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Run([&](Session& session) {
            Open(session, path);
            session.ClickHeading(0);
            session.ClickHeading(0);  // the second click on "Recipe #" reverses the table order
            session.ClickListItem(0);
            const Cells before = session.ListCells();
            ASSERT_EQ(before.at(0).at(0), "2");

            c.open(session);
            ASSERT_TRUE(session.LabelEditOpen());
            EXPECT_EQ(session.LabelEditText(), "2");
            c.end(session);
            EXPECT_FALSE(session.LabelEditOpen());
            EXPECT_EQ(session.ListCells(), before);
            EXPECT_EQ(session.Caption(), "Quillax - [bread.txt]");
            EXPECT_EQ(isDirty, 0);
            EXPECT_TRUE(session.MenuItemGrayed(IDM_UNDO));
            EXPECT_EQ(session.ListSelectionMark(), 0);
        });
    }
}

// No click is needed: the list has the keyboard from the start, and gets it back after every
// dialog, message box and file dialog.
TEST_F(ListInputTest, TheListTakesTheKeysWithoutAClick) {
    std::vector<Recipe> recipes(100, Recipe{"Flour", "Water", "Dough", false});
    const std::string path = WriteRecipes("many.txt", recipes);
    Run([&](Session& session) {
        Open(session, path);
        const int page = static_cast<int>(SendMessageA(recipeList, LVM_GETCOUNTPERPAGE, 0, 0));
        ASSERT_GT(page, 5);
        ASSERT_LT(page, 50);
        session.PressKey(VK_DOWN);
        EXPECT_EQ(session.ListSelectionMark(), 0);
        session.PressKey(VK_END);
        EXPECT_EQ(session.ListSelectionMark(), 99);
        session.PressKey(VK_HOME);
        session.PressKey(VK_NEXT);
        EXPECT_EQ(session.ListSelectionMark(), page);

        session.PressKey('E', headless::ModCtrl);
        ASSERT_TRUE(session.DialogOpen());
        session.PressKey(VK_ESCAPE);
        session.PressKey(VK_DOWN);
        EXPECT_EQ(session.ListSelectionMark(), page + 1);

        session.ChooseMenuItem(IDM_OPEN);
        session.CancelFileDialog();
        session.PressKey(VK_PRIOR);
        EXPECT_EQ(session.ListSelectionMark(), 1);
    });
}

TEST_F(ListInputTest, EnterOpensEditRowOnTheSelectedRowOnly) {
    const std::string path = WriteRecipes("bread.txt", BREAD);
    Run([&](Session& session) {
        Open(session, path);
        session.ClickHeading(1);  // "Dough" first; the list has the focus and no selection
        session.PressKey(VK_RETURN);
        EXPECT_FALSE(session.DialogOpen());

        session.ClickListItem(0);
        session.PressKey(VK_RETURN);
        ASSERT_TRUE(session.DialogOpen());
        EXPECT_EQ(session.DialogCaption(), "Edit Row");
        EXPECT_EQ(session.ControlText(IDC_USEITEM), "Dough");
        EXPECT_EQ(session.ControlText(IDC_TOPRODUCE), "Bread");
        session.ClickButton(IDCANCEL);
        EXPECT_FALSE(session.DialogOpen());
    });
}

// Type-ahead over the first column, the row numbers: keys typed without a pause of more than a
// second make one prefix; after a pause a key begins again; the same key again goes on.
TEST_F(ListInputTest, TypedKeysSelectTheNextRowWhoseNumberStartsWithThem) {
    struct Typed {
        const char* keys;
        DWORD pauseBefore;  // milliseconds
    };
    struct Case {
        const char* name;
        std::vector<Typed> typing;
        int selected;
    };
    const Case cases[] = {
        {"one key", {{"1", 0}}, 0},
        {"a prefix", {{"1", 0}, {"2", 400}}, 11},
        {"a prefix typed at once", {{"12", 0}}, 11},
        {"after the pause a key begins again", {{"1", 0}, {"2", 1001}}, 1},
        {"the same key goes on", {{"111", 0}}, 10},
        {"the same key after a pause goes on too", {{"1", 0}, {"1", 1500}}, 9},
        {"no row starts with it", {{"4", 0}, {"9", 0}}, 3},
    };
    std::vector<Recipe> twelve(12, BREAD[0]);
    const std::string path = WriteRecipes("twelve.txt", twelve);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Run([&](Session& session) {
            Open(session, path);
            for (const Typed& typed : c.typing) {
                session.LetTimePass(typed.pauseBefore);
                session.Type(typed.keys);
            }
            EXPECT_EQ(session.ListSelectedItems(), std::vector<int>{c.selected});
            EXPECT_EQ(session.ListFocusedItem(), c.selected);
        });
    }
}

}  // namespace
}  // namespace quillax_test
