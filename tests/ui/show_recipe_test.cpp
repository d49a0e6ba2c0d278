// SPDX-License-Identifier: MIT

// The Show Recipe and About dialogs: the chain lines, the horizontal range, and how they close.

#include <algorithm>
#include <cstring>
#include <functional>

#include "platform/driver.h"
#include "platform/headless/headless_driver.h"
#include "resources/resource_ids.h"
#include "tests/ui/editor_fixture.h"

namespace quillax_test {
namespace {

using headless::ModCtrl;
using headless::Session;
using Lines = std::vector<std::string>;

//   row  Use Item  On Item  To Produce  Use Index  On Index
//   1    Flour     Water    Dough       0          0
//   2    Dough     Oven     Bread       1          0
//   3    Milk      Churn    Butter      0          0
//   4    Bread     Butter   Toast       2          3
//   5    Salt      Salt     Salt        5          5
//   6    Ice       Fire     Steam       7          0
//   7    Steam     Cold     Ice         6          0
const std::vector<Recipe> KITCHEN = {{"Flour", "Water", "Dough", false}, {"Dough", "Oven", "Bread", false},
                                     {"Milk", "Churn", "Butter", false}, {"Bread", "Butter", "Toast", true},
                                     {"Salt", "Salt", "Salt", false},    {"Ice", "Fire", "Steam", false},
                                     {"Steam", "Cold", "Ice", false}};

// Gives the width in pixels that the list box must be able to scroll to. Every character is
// CHAR_WIDTH wide in the headless driver, so the longest line is also the widest; no lines give 0.
int WidestLine(const Lines& lines) {
    std::size_t widest = 0;
    for (const std::string& line : lines) {
        widest = std::max(widest, line.size());
    }
    return static_cast<int>(widest) * headless::CHAR_WIDTH;
}

class ShowRecipeTest : public EditorTest {
protected:
    // Opens the kitchen file, selects the list item and opens Show Recipe on it.
    void ShowRecipeOf(int listPosition, const std::function<void(Session&)>& check) {
        const std::string path = WriteRecipes("kitchen.txt", KITCHEN);
        Run([&](Session& session) {
            Open(session, path);
            session.ClickListItem(listPosition);
            session.PressKey('R', ModCtrl);
            // A failed ASSERT leaves this lambda, so check never runs without the dialog it reads
            // from.
            ASSERT_EQ(session.DialogCaption(), "Show Recipe");
            check(session);
        });
    }
};

TEST_F(ShowRecipeTest, ListsTheInputsStepsBeforeTheRowsOwnAndSizesTheRangeToTheWidestLine) {
    // Item 3 is table row 4, Toast, with Use Index 2 and On Index 3. Its Use side is expanded
    // first: row 2 needs row 1, so rows 1 and 2 are listed, then row 3 from the On side, and row 4
    // itself last.
    ShowRecipeOf(3, [](Session& session) {
        const Lines lines = session.ListBoxLines(IDC_STEPLIST);
        EXPECT_EQ(lines,
                  (Lines{"Use Flour on Water to produce Dough", "Use Dough on Oven to produce Bread",
                         "Use Milk on Churn to produce Butter", "Use Bread on Butter to produce Toast"}));
        // The longest of these is the Toast line with 36 characters, so the range must be 36 times
        // CHAR_WIDTH.
        EXPECT_EQ(session.ListBoxHorizontalExtent(IDC_STEPLIST), WidestLine(lines));
    });
}

// Rows that need each other would expand without end, so the listing stops at 32 lines.
TEST_F(ShowRecipeTest, ACycleFillsExactlyThirtyTwoLines) {
    ShowRecipeOf(4, [](Session& session) {
        // Row 5 names itself as the producer of both its inputs, so every line is its own step.
        EXPECT_EQ(session.ListBoxLines(IDC_STEPLIST), Lines(32, "Use Salt on Salt to produce Salt"));
    });
    ShowRecipeOf(5, [](Session& session) {
        const Lines lines = session.ListBoxLines(IDC_STEPLIST);
        // Stops the test on a wrong count, since front and back are undefined on an empty vector.
        ASSERT_EQ(lines.size(), 32u);
        EXPECT_EQ(lines.front(), "Use Steam on Cold to produce Ice");
        EXPECT_EQ(lines.back(), "Use Ice on Fire to produce Steam");
        EXPECT_EQ(std::count(lines.begin(), lines.end(), lines.front()), 16);
    });
}

TEST_F(ShowRecipeTest, AfterASortItExpandsTheRowTheSelectedItemShows) {
    const std::string path = WriteRecipes("kitchen.txt", KITCHEN);
    Run([&](Session& session) {
        Open(session, path);
        session.ClickHeading(5);
        session.ClickHeading(5);  // To Produce, descending: Toast first
        session.ClickListItem(0);
        session.PressKey('R', ModCtrl);
        // The selected row's own step is the last line, so it tells which row was expanded.
        // Position 0 now shows table row 4; taking the position for a row number would end in
        // Dough, row 1.
        EXPECT_EQ(session.ListBoxLines(IDC_STEPLIST).back(), "Use Bread on Butter to produce Toast");
    });
}

TEST_F(ShowRecipeTest, EveryWayOfClosingEitherDialogLeavesTheDocumentAlone) {
    struct Way {
        const char* name;
        std::function<void(Session&)> close;
    };
    const Way ways[] = {
        {"OK", [](Session& s) { s.ClickButton(IDOK); }},
        {"Enter", [](Session& s) { s.PressKey(VK_RETURN); }},
        {"Esc", [](Session& s) { s.PressKey(VK_ESCAPE); }},
        {"close box", [](Session& s) { s.CloseActiveWindow(); }},
    };
    const std::string path = WriteRecipes("kitchen.txt", KITCHEN);
    // Each dialog is closed in each of the four ways, in a new session every time. The trace tells
    // the dialogs apart by command number.
    for (UINT command : {IDM_SHOWRECIPE, IDM_ABOUT}) {
        for (const Way& way : ways) {
            SCOPED_TRACE(std::string(way.name) + " " + std::to_string(command));
            Run([&](Session& session) {
                Open(session, path);
                // Show Recipe needs a selected row. The same selection must survive the dialog, or
                // the command would be gray at the end.
                session.ClickListItem(0);
                const Cells before = session.ListCells();
                session.ChooseMenuItem(command);
                ASSERT_TRUE(session.DialogOpen());
                way.close(session);
                EXPECT_FALSE(session.DialogOpen());
                // Closing the dialog, even by its close box, must not close the program behind it.
                EXPECT_FALSE(session.ProgramEnded());
                EXPECT_EQ(session.ListCells(), before);
                EXPECT_EQ(session.Caption(), "Quillax - [kitchen.txt]");
                EXPECT_FALSE(session.MenuItemGrayed(IDM_SHOWRECIPE));
            });
        }
    }
}

// The About box names the version and the licence, each line whole on one line of its own.
TEST_F(ShowRecipeTest, TheAboutBoxShowsTheVersionAndLicenceOnLinesThatHoldThem) {
    Run([](Session& session) {
        session.ChooseMenuItem(IDM_ABOUT);
        ASSERT_TRUE(session.DialogOpen());
        std::vector<std::string> lines;
        for (HWND child : platform::view::Children(platform::view::ActiveModalDialog())) {
            const auto state = platform::view::StateOf(child);
            // The state is tested before it is read, as it may be missing. Children of other
            // classes and static controls without text are passed over, since only the text lines
            // are measured.
            if (!state || state->className != "STATIC" || state->text.empty()) {
                continue;
            }
            lines.push_back(state->text);
            const int width = static_cast<int>(state->text.size()) * headless::CHAR_WIDTH;
            // A text wider than its control would wrap or be cut off. The control must be at least
            // as wide as the text and less than two lines high, so the whole text stands on one
            // line.
            EXPECT_LE(width, state->rect.right - state->rect.left) << state->text;
            EXPECT_LT(state->rect.bottom - state->rect.top, 2 * headless::LINE_HEIGHT) << state->text;
        }
        // Sorting makes the comparison independent of the order in which the dialog lists its
        // children. The expected texts must therefore be kept in sorted order.
        std::sort(lines.begin(), lines.end());
        EXPECT_EQ(lines,
                  (std::vector<std::string>{"Brasmoor Recipe File Editor", "For the keepers of recipe files",
                                            "MIT licence", "Quillax Version 1.0"}));
    });
}

}  // namespace
}  // namespace quillax_test
