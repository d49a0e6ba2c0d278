// SPDX-License-Identifier: MIT

// Find: the text in any cell or in one column, with or without its case, from the row after the
// focused one and round past the end; F3 and Shift+F3 to go on; nothing found leaves the list.

#include "resources/resource_ids.h"
#include "tests/ui/editor_fixture.h"

namespace quillax_test {
namespace {

using headless::ModCtrl;
using headless::ModShift;
using headless::Session;

constexpr int ANY_COLUMN = 0;  // the column list's first line; a column's line is its number + 1

class FindTest : public EditorTest {
protected:
    static void FindInDialog(Session& session, const std::string& text, bool matchCase, int columnLine) {
        session.PressKey('F', ModCtrl);
        ASSERT_EQ(session.DialogCaption(), "Find");
        session.Type(text);
        if (matchCase) {
            session.ClickButton(IDC_MATCHCASE);
        }
        session.ClickListBoxLine(IDC_FINDCOLUMN, columnLine);
        session.ClickButton(IDOK);
    }
};

TEST_F(FindTest, FindsTheNextRowWhoseCellHoldsTheText) {
    struct Case {
        const char* name;
        const char* text;
        bool matchCase;
        int columnLine;
        int clickFirst;  // -1: nothing focused
        int found;       // the list position then selected and focused
    };
    const Case cases[] = {
        {"from the top", "dough", false, ANY_COLUMN, -1, 0},
        {"from the row after the focused one", "dough", false, ANY_COLUMN, 0, 1},
        {"round past the end", "Dough", true, ANY_COLUMN, 1, 0},
        {"the focused row itself last", "Milk", false, ANY_COLUMN, 2, 2},
        {"a part of a name", "utt", false, ANY_COLUMN, -1, 2},
        {"in one column only", "Bread", false, 6, 2, 1},
        {"any column", "Bread", false, ANY_COLUMN, 2, 3},
        {"a number column", "3", false, 3, -1, 3},
        {"the row number", "5", false, 1, -1, 4},
    };
    const std::string path = WriteRecipes("pantry.txt", PANTRY);
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        Run([&](Session& session) {
            Open(session, path);
            if (test.clickFirst != -1) {
                session.ClickListItem(test.clickFirst);
            }
            FindInDialog(session, test.text, test.matchCase, test.columnLine);
            EXPECT_FALSE(session.MessageBoxShown());
            EXPECT_FALSE(session.DialogOpen());
            EXPECT_EQ(session.ListSelectedItems(), std::vector<int>{test.found});
            EXPECT_EQ(session.ListFocusedItem(), test.found);
        });
    }
}

TEST_F(FindTest, NothingFoundSaysSoAndChangesNothing) {
    const std::string path = WriteRecipes("pantry.txt", PANTRY);
    struct Case {
        const char* text;
        bool matchCase;
        int columnLine;
    };
    for (const Case test :
         {Case{"Pepper", false, ANY_COLUMN}, Case{"dough", true, ANY_COLUMN}, Case{"Water", false, 2}}) {
        SCOPED_TRACE(test.text);
        Run([&](Session& session) {
            Open(session, path);
            session.ClickListItem(3);
            FindInDialog(session, test.text, test.matchCase, test.columnLine);
            ASSERT_TRUE(session.MessageBoxShown());
            EXPECT_EQ(session.MessageBoxText(), std::string("Cannot find \"") + test.text + "\".");
            session.DismissMessageBox();
            EXPECT_TRUE(session.DialogOpen()) << "the dialog stays for another try";
            session.PressKey(VK_ESCAPE);
            EXPECT_EQ(session.ListSelectedItems(), std::vector<int>{3});
            EXPECT_EQ(session.Caption(), "Quillax - [pantry.txt]");
        });
    }
}

// In a sorted list, display order counts; F3 goes on and Shift+F3 goes back, each round the ends.
TEST_F(FindTest, F3AndShiftF3GoOnInDisplayOrder) {
    const std::string path = WriteRecipes("pantry.txt", PANTRY);
    Run([&](Session& session) {
        Open(session, path);
        session.PressKey(VK_F3);
        ASSERT_TRUE(session.DialogOpen()) << "with nothing to find again, F3 asks what to find";
        session.PressKey(VK_ESCAPE);

        session.ClickHeading(1);
        FindInDialog(session, "water", false, ANY_COLUMN);
        EXPECT_EQ(session.ListFocusedItem(), 2);  // Flour on Water
        session.PressKey(VK_F3);
        EXPECT_EQ(session.ListFocusedItem(), 3);  // Ice makes Water
        session.PressKey(VK_F3);
        EXPECT_EQ(session.ListFocusedItem(), 2);
        session.PressKey(VK_F3, ModShift);
        EXPECT_EQ(session.ListFocusedItem(), 3);
        EXPECT_EQ(session.ListSelectedItems(), std::vector<int>{3});

        session.PressKey('F', ModCtrl);
        EXPECT_EQ(session.ControlText(IDC_FINDTEXT), "water") << "the dialog opens on the last text";
        session.PressKey(VK_ESCAPE);
    });
}

}  // namespace
}  // namespace quillax_test
