// SPDX-License-Identifier: MIT

// Sorting the list by its headings: the keys, the directions and how long they last, and what a
// sorted list does to Save, Insert Row and Delete Row.

#include "ui/list_sort.h"

#include <functional>

#include "resources/resource_ids.h"
#include "tests/ui/editor_fixture.h"

namespace quillax_test {
namespace {

using headless::ModCtrl;
using headless::Session;

using Numbers = std::vector<std::string>;

// Every name and link column has its own order; no two rows tie in any column but the last.
//   row  Use Item  Use Index  On Item  On Index  To Produce  Sellable?
//   1    Item_2    3          ItemZ    4         bread       True
//   2    zebra                bread    1         Dough       False
//   3    bread     1          Dough    2         Item_2      True
//   4    Dough     2          salt               ItemZ       False
const std::vector<Recipe> MIXED = {{"Item_2", "ItemZ", "bread", true},
                                   {"zebra", "bread", "Dough", false},
                                   {"bread", "Dough", "Item_2", true},
                                   {"Dough", "salt", "ItemZ", false}};

class ListSortTest : public EditorTest {};

TEST(CompareNamesNoCaseTest, FoldsOnlyAsciiCapitals) {
    struct Case {
        const char* first;
        const char* second;
        int expected;
    };
    const Case cases[] = {
        {"apple", "Apple", 0},     {"APPLE", "apple", 0},    {"Item_2", "ItemZ", -1}, {"ItemZ", "Item_2", 1},
        {"Dough", "Doughnut", -1}, {"Doughnut", "Dough", 1}, {"", "a", -1},           {"[", "A", -1},
        {"\xc9", "\xe9", -1},      {"\xe9", "z", 1},         {"same", "same", 0},     {"b", "A", 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CompareNamesNoCase(c.first, c.second), c.expected) << c.first << " / " << c.second;
    }
}

TEST_F(ListSortTest, EachHeadingSortsByItsKeyAndAlternatesItsDirection) {
    struct Case {
        int column;
        Numbers firstClick;  // the "Recipe #" column, top to bottom
        Numbers secondClick;
    };
    const Case cases[] = {
        {0, {"1", "2", "3", "4"}, {"4", "3", "2", "1"}}, {1, {"3", "4", "1", "2"}, {"2", "1", "4", "3"}},
        {2, {"2", "3", "4", "1"}, {"1", "4", "3", "2"}}, {3, {"2", "3", "1", "4"}, {"4", "1", "3", "2"}},
        {4, {"4", "2", "3", "1"}, {"1", "3", "2", "4"}}, {5, {"1", "2", "3", "4"}, {"4", "3", "2", "1"}},
    };
    const std::string path = WriteRecipes("mixed.txt", MIXED);
    Run([&](Session& session) {
        Open(session, path);
        for (const Case& c : cases) {
            session.ClickHeading(c.column);
            EXPECT_EQ(Column(session, 0), c.firstClick) << "column " << c.column;
            session.ClickHeading(c.column);
            EXPECT_EQ(Column(session, 0), c.secondClick) << "column " << c.column;
        }
        session.ClickHeading(6);
        EXPECT_EQ(Column(session, 6), (Numbers{"True", "True", "False", "False"}));
        session.ClickHeading(6);
        EXPECT_EQ(Column(session, 6), (Numbers{"False", "False", "True", "True"}));
        EXPECT_EQ(session.Caption(), "Quillax - [mixed.txt]");
    });
}

TEST_F(ListSortTest, DirectionsSurviveOtherColumnsNewOpenAndUndo) {
    const Numbers ascending = {"2", "3", "4", "1"};
    const Numbers descending = {"1", "4", "3", "2"};
    const std::string path = WriteRecipes("mixed.txt", MIXED);
    Run([&](Session& session) {
        Open(session, path);
        session.ClickHeading(2);
        session.ClickHeading(4);
        session.ClickHeading(2);
        EXPECT_EQ(Column(session, 0), descending);

        session.PressKey('N', ModCtrl);
        session.ClickHeading(2);  // on the empty list it still flips the direction
        session.ChooseMenuItem(IDM_UNDO);
        EXPECT_EQ(Column(session, 0), (Numbers{"1", "2", "3", "4"}));
        session.ClickHeading(2);
        EXPECT_EQ(Column(session, 0), descending);

        Open(session, path);
        EXPECT_EQ(Column(session, 0), (Numbers{"1", "2", "3", "4"}));
        session.ClickHeading(2);
        EXPECT_EQ(Column(session, 0), ascending);

        // Undo puts back the row that the sorted list showed first, in table order.
        session.ClickListItem(0);
        session.PressKey(VK_DELETE);
        session.ChooseMenuItem(IDM_UNDO);
        EXPECT_EQ(Column(session, 0), (Numbers{"1", "2", "3", "4"}));
        EXPECT_EQ(Column(session, 1), (Numbers{"Item_2", "zebra", "bread", "Dough"}));
        session.ClickHeading(2);
        EXPECT_EQ(Column(session, 0), descending);
    });
}

// The arrows as the headings show them, one letter per column: ^ up, v down, . none.
std::string SortArrows() {
    HWND header = reinterpret_cast<HWND>(SendMessageA(recipeList, LVM_GETHEADER, 0, 0));
    std::string arrows;
    for (int column = 0; column < RECIPE_COLUMN_COUNT; ++column) {
        HDITEMA heading{};
        heading.mask = HDI_FORMAT;
        SendMessageA(header, HDM_GETITEMA, static_cast<WPARAM>(column), reinterpret_cast<LPARAM>(&heading));
        arrows += (heading.fmt & HDF_SORTUP) ? '^' : (heading.fmt & HDF_SORTDOWN) ? 'v' : '.';
    }
    return arrows;
}

// Only the column the list is sorted by shows an arrow, for its direction; every click on a
// heading sorts, and once the items stand in table order again no heading shows one.
TEST_F(ListSortTest, TheSortedColumnShowsAnArrowForItsDirection) {
    const std::string path = WriteRecipes("mixed.txt", MIXED);
    Run([&](Session& session) {
        Open(session, path);
        const struct {
            const char* step;
            std::function<void()> act;
            const char* arrows;
        } steps[] = {
            {"opened", [] {}, "......."},
            {"Use Item", [&] { session.ClickHeading(1); }, ".^....."},
            {"Use Item again", [&] { session.ClickHeading(1); }, ".v....."},
            {"Sellable?", [&] { session.ClickHeading(6); }, "......^"},
            {"Edit Row keeps the order",
             [&] {
                 session.ClickListItem(0);
                 session.PressKey('E', ModCtrl);
                 session.PressKey(VK_RETURN);
             },
             "......^"},
            {"Insert Row restores table order", [&] { session.PressKey(VK_INSERT); }, "......."},
            {"Recipe #", [&] { session.ClickHeading(0); }, "^......"},
            {"Undo rebuilds in table order", [&] { session.ChooseMenuItem(IDM_UNDO); }, "......."},
        };
        for (const auto& step : steps) {
            SCOPED_TRACE(step.step);
            step.act();
            EXPECT_EQ(SortArrows(), step.arrows);
        }
    });
}

TEST_F(ListSortTest, SaveWritesTheSortedOrderWithLinksToTableNumbers) {
    const std::string path = WriteRecipes("mixed.txt", MIXED);
    Run([&](Session& session) {
        Open(session, path);
        session.ClickHeading(5);
        session.ClickHeading(5);  // To Produce, descending: rows 4, 3, 2, 1
        session.PressKey('S', ModCtrl);
    });
    EXPECT_EQ(ReadFileBytes(path), RecordLine(MIXED[3], 2, 0) + RecordLine(MIXED[2], 1, 2) +
                                       RecordLine(MIXED[1], 0, 1) + RecordLine(MIXED[0], 3, 4));
}

TEST_F(ListSortTest, InsertAndDeleteActOnTheRowTheSelectedItemShowsAndRestoreTableOrder) {
    const std::string path = WriteRecipes("mixed.txt", MIXED);
    Run([&](Session& session) {
        Open(session, path);
        session.ClickHeading(1);  // Use Item: rows 3, 4, 1, 2
        session.ClickListItem(0);
        session.PressKey(VK_INSERT);  // before table row 3
        EXPECT_EQ(session.ListCells(), (Cells{{"1", "Item_2", "4", "ItemZ", "5", "bread", "True"},
                                              {"2", "zebra", "", "bread", "1", "Dough", "False"},
                                              {"3", "Flour", "", "Water", "", "Dough", "False"},
                                              {"4", "bread", "1", "Dough", "2", "Item_2", "True"},
                                              {"5", "Dough", "2", "salt", "", "ItemZ", "False"}}));
    });
    Run([&](Session& session) {
        Open(session, path);
        session.ClickHeading(1);
        session.ClickHeading(1);  // Use Item, descending: rows 2, 1, 4, 3
        session.ClickListItem(1);
        session.PressKey(VK_DELETE);  // table row 1
        EXPECT_EQ(session.ListCells(), (Cells{{"1", "zebra", "", "bread", "", "Dough", "False"},
                                              {"2", "bread", "", "Dough", "1", "Item_2", "True"},
                                              {"3", "Dough", "1", "salt", "", "ItemZ", "False"}}));
    });
}

}  // namespace
}  // namespace quillax_test
