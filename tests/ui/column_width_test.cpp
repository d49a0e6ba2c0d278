// SPDX-License-Identifier: MIT

// Column widths as the user sets them: a double-click on a heading's divider fits the column to
// its widest text, heading included, and a dragged divider keeps the width it was dragged to.

#include <string>

#include "platform/headless/headless_driver.h"
#include "tests/ui/editor_fixture.h"

namespace quillax_test {
namespace {

using headless::Session;

class ColumnWidthTest : public EditorTest {};

// The headless metrics measure every character the same; a fitted column adds the cell's margin
// of 12 pixels to its widest text.
int FittedWidth(const std::string& widestText) {
    return static_cast<int>(widestText.size()) * headless::CHAR_WIDTH + 12;
}

TEST_F(ColumnWidthTest, ADividerDoubleClickFitsTheWidestTextHeadingIncluded) {
    const std::string longName = "Flour of the finest mill in town";
    const std::string path = WriteRecipes(
        "fit.txt", {{longName.c_str(), "Water", "Dough", false}, {"Dough", "Oven", "Bread", true}});
    Run([&](Session& session) {
        Open(session, path);
        const struct {
            int column;
            std::string widest;
        } cases[] = {
            {1, longName},     // a cell is wider than the heading
            {6, "Sellable?"},  // the heading is wider than "True" and "False"
            {3, "On Item"},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(c.widest);
            session.DoubleClickHeadingDivider(c.column);
            EXPECT_EQ(session.ListColumnWidth(c.column), FittedWidth(c.widest));
        }
        EXPECT_EQ(session.Caption(), "Quillax - [fit.txt]");
    });
}

TEST_F(ColumnWidthTest, ADraggedDividerKeepsItsWidthAndAStrayOneChangesNothing) {
    const std::string path = WriteRecipes("fit.txt", BREAD);
    Run([&](Session& session) {
        Open(session, path);
        session.DoubleClickHeadingDivider(5);
        EXPECT_EQ(session.ListColumnWidth(5), FittedWidth("To Produce"));

        session.DragHeadingDivider(5, 40);
        EXPECT_EQ(session.ListColumnWidth(5), 40);
        session.DragHeadingDivider(9, 40);  // no such column: nothing changes, nothing fails
        session.DoubleClickHeadingDivider(-1);
        EXPECT_EQ(session.ListColumnWidth(5), 40);
    });
}

}  // namespace
}  // namespace quillax_test
