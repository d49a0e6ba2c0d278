// SPDX-License-Identifier: MIT

// Several rows selected at once: the keys and clicks that extend and toggle the selection, Delete
// of every selected row as one step, and the row that Edit Row acts on.

#include "resources/resource_ids.h"
#include "tests/ui/editor_fixture.h"

namespace quillax_test {
namespace {

using headless::ModCtrl;
using headless::ModNone;
using headless::ModShift;
using headless::Session;

class RowSelectionTest : public EditorTest {};

struct Step {
    enum Kind { Click, Key } kind;
    int itemOrKey;
    unsigned modifiers;
};

TEST_F(RowSelectionTest, ShiftExtendsCtrlTogglesAndCtrlASelectsAll) {
    struct Case {
        const char* name;
        std::vector<Step> steps;
        std::vector<int> selected;
        int focused;
    };
    const Case cases[] = {
        {"Shift+Down twice",
         {{Step::Click, 1, ModNone}, {Step::Key, VK_DOWN, ModShift}, {Step::Key, VK_DOWN, ModShift}},
         {1, 2, 3},
         3},
        {"Shift+Up back past the anchor",
         {{Step::Click, 2, ModNone},
          {Step::Key, VK_DOWN, ModShift},
          {Step::Key, VK_UP, ModShift},
          {Step::Key, VK_UP, ModShift}},
         {1, 2},
         1},
        {"Shift+End", {{Step::Click, 2, ModNone}, {Step::Key, VK_END, ModShift}}, {2, 3, 4}, 4},
        {"Shift+click", {{Step::Click, 3, ModNone}, {Step::Click, 1, ModShift}}, {1, 2, 3}, 1},
        {"Ctrl+click adds and takes away",
         {{Step::Click, 0, ModNone},
          {Step::Click, 2, ModCtrl},
          {Step::Click, 4, ModCtrl},
          {Step::Click, 0, ModCtrl}},
         {2, 4},
         0},
        {"Shift+click after Ctrl+click extends from there",
         {{Step::Click, 0, ModNone}, {Step::Click, 3, ModCtrl}, {Step::Click, 4, ModShift}},
         {3, 4},
         4},
        {"Ctrl+Down moves the focus, Ctrl+Space adds",
         {{Step::Click, 0, ModNone},
          {Step::Key, VK_DOWN, ModCtrl},
          {Step::Key, VK_DOWN, ModCtrl},
          {Step::Key, VK_SPACE, ModCtrl}},
         {0, 2},
         2},
        {"a plain click selects one again",
         {{Step::Click, 0, ModNone}, {Step::Key, VK_END, ModShift}, {Step::Click, 2, ModNone}},
         {2},
         2},
        {"a plain arrow selects one again",
         {{Step::Click, 0, ModNone}, {Step::Key, 'A', ModCtrl}, {Step::Key, VK_DOWN, ModNone}},
         {1},
         1},
        {"Ctrl+A", {{Step::Click, 1, ModNone}, {Step::Key, 'A', ModCtrl}}, {0, 1, 2, 3, 4}, 1},
    };
    const std::string path = WriteRecipes("pantry.txt", PANTRY);
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        Run([&](Session& session) {
            Open(session, path);
            for (const Step& step : test.steps) {
                if (step.kind == Step::Click) {
                    session.ClickListItem(step.itemOrKey, step.modifiers);
                } else {
                    session.PressKey(static_cast<UINT>(step.itemOrKey), step.modifiers);
                }
            }
            EXPECT_EQ(session.ListSelectedItems(), test.selected);
            EXPECT_EQ(session.ListFocusedItem(), test.focused);
        });
    }
}

// The block goes as one step; the row after it takes its place and is selected, so Delete goes
// on; Undo brings the block back selected.
TEST_F(RowSelectionTest, DeleteRemovesEverySelectedRowAsOneStep) {
    const std::string path = WriteRecipes("pantry.txt", PANTRY);
    Run([&](Session& session) {
        Open(session, path);
        session.ClickListItem(1);
        session.PressKey(VK_DOWN, ModShift);
        session.PressKey(VK_DOWN, ModShift);
        session.PressKey(VK_DELETE);
        EXPECT_EQ(Column(session, 5), (std::vector<std::string>{"Dough", "Water"}));
        EXPECT_EQ(Column(session, 0), (std::vector<std::string>{"1", "2"}));
        EXPECT_EQ(session.ListSelectedItems(), std::vector<int>{1});
        EXPECT_EQ(session.ListFocusedItem(), 1);

        session.ChooseMenuItem(IDM_UNDO);
        EXPECT_EQ(Column(session, 5),
                  (std::vector<std::string>{"Dough", "Bread", "Butter", "Toast", "Water"}));
        EXPECT_EQ(session.ListSelectedItems(), (std::vector<int>{1, 2, 3}));
        EXPECT_EQ(session.Caption(), "Quillax - [pantry.txt]");
        EXPECT_TRUE(session.MenuItemGrayed(IDM_UNDO));
    });
}

// Sorted by To Produce the rows stand Bread, Butter, Dough, Toast, Water: the selection names rows
// that lie apart in the table.
TEST_F(RowSelectionTest, DeleteOfRowsApartInASortedListTakesExactlyThoseRows) {
    const std::string path = WriteRecipes("pantry.txt", PANTRY);
    Run([&](Session& session) {
        Open(session, path);
        session.ClickHeading(5);
        session.ClickListItem(0);
        session.ClickListItem(2, ModCtrl);
        session.ClickListItem(4, ModCtrl);
        session.PressKey(VK_DELETE);
        EXPECT_EQ(Column(session, 5), (std::vector<std::string>{"Butter", "Toast"}));
        EXPECT_EQ(Column(session, 1), (std::vector<std::string>{"Milk", "Butter"}));
    });
}

// Edit Row opens on the focused row of several; the Show Recipe and row commands stay enabled.
TEST_F(RowSelectionTest, EditRowActsOnTheFocusedRowOfSeveral) {
    const std::string path = WriteRecipes("pantry.txt", PANTRY);
    Run([&](Session& session) {
        Open(session, path);
        session.ClickListItem(3);
        session.ClickListItem(1, ModShift);
        EXPECT_FALSE(session.MenuItemGrayed(IDM_SHOWRECIPE));
        session.PressKey('E', ModCtrl);
        ASSERT_TRUE(session.DialogOpen());
        EXPECT_EQ(session.ControlText(IDC_TOPRODUCE), "Bread");
        session.PressKey(VK_ESCAPE);
    });
}

}  // namespace
}  // namespace quillax_test
