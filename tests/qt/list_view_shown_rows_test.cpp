// SPDX-License-Identifier: MIT

// What the list remembers of the rows on the screen: how far the rows moved when they changed,
// and which of them are still known once their pixels have moved.

#include "platform/qt/list_view_shown_rows.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using platform::qt::ListViewShownRows;

constexpr int ROW_HEIGHT = 10;
constexpr int VIEWPORT_HEIGHT = 55;  // five rows whole and half of a sixth

// Rows shown from the top of the viewport, each a number (renumbered as rows move) and three texts
// of a name, as a recipe has more texts than numbers.
ListViewShownRows::Rows RowsNamed(const std::vector<QString>& names) {
    ListViewShownRows::Rows rows;
    for (int position = 0; position < static_cast<int>(names.size()); ++position) {
        rows[position * ROW_HEIGHT].texts = QStringList{QString::number(position + 1), names[position],
                                                        names[position] + " Pie", names[position] + " Cake"};
    }
    return rows;
}

ListViewShownRows Showing(const std::vector<QString>& names) {
    ListViewShownRows shown;
    ListViewShownRows::Look look;
    look.rowHeight = ROW_HEIGHT;
    shown.KeepFor(look);
    for (auto& [top, row] : RowsNamed(names)) {
        shown.Shows(top, row);
    }
    return shown;
}

TEST(ListViewShownRows, FindsHowFarTheRowsMoved) {
    const std::vector<QString> before = {"Flour", "Water", "Dough", "Bread", "Toast"};
    const struct {
        const char* name;
        std::vector<QString> now;
        int from;  // the first band that changed
        int maxRows;
        int distance;
    } CASES[] = {
        {"a row inserted", {"Flour", "Honey", "Water", "Dough", "Bread"}, 10, 1, 10},
        {"a row deleted", {"Flour", "Dough", "Bread", "Toast", "Jam"}, 10, 1, -10},
        {"two rows pasted", {"Flour", "Milk", "Milk", "Water", "Dough"}, 10, 2, 20},
        {"three rows pasted, and one row that moved shows",
         {"Flour", "Milk", "Milk", "Milk", "Water"},
         10,
         3,
         0},
        {"a row edited", {"Flour", "Wine", "Dough", "Bread", "Toast"}, 10, 1, 0},
        {"sorted", {"Toast", "Bread", "Dough", "Water", "Flour"}, 0, 1, 0},
    };
    for (const auto& item : CASES) {
        SCOPED_TRACE(item.name);
        EXPECT_EQ(Showing(before).Moved(RowsNamed(item.now), item.from, item.maxRows), item.distance);
    }
}

TEST(ListViewShownRows, RowsThatMoveOutOrStayCutOffAreForgotten) {
    ListViewShownRows down = Showing({"Flour", "Water", "Dough", "Bread", "Toast", "Jam"});
    down.Move(10, 10, VIEWPORT_HEIGHT);
    ASSERT_NE(down.At(0), nullptr);
    EXPECT_EQ(down.At(0)->texts[1], "Flour");
    EXPECT_EQ(down.At(10), nullptr) << "the band a row is inserted into";
    EXPECT_EQ(down.At(20)->texts[1], "Water");
    EXPECT_EQ(down.At(40)->texts[1], "Bread");
    EXPECT_EQ(down.At(50), nullptr) << "cut off at the foot";

    ListViewShownRows up = Showing({"Flour", "Water", "Dough", "Bread", "Toast"});
    up.Move(10, -10, VIEWPORT_HEIGHT);
    EXPECT_EQ(up.At(10)->texts[1], "Dough");
    EXPECT_EQ(up.At(30)->texts[1], "Toast");
    EXPECT_EQ(up.At(40), nullptr) << "the band that comes into view";
    ASSERT_TRUE(up.TakePixelMove().has_value());
    EXPECT_FALSE(up.TakePixelMove().has_value()) << "the pixels move once";

    // Two inputs, such as two scrolls, may move the rows before the next paint.
    ListViewShownRows twice = Showing({"Flour", "Water", "Dough", "Bread"});
    twice.Move(0, -10, VIEWPORT_HEIGHT);
    twice.Move(0, -10, VIEWPORT_HEIGHT);
    EXPECT_TRUE(twice.Empty());
    EXPECT_FALSE(twice.TakePixelMove().has_value());
}

TEST(ListViewShownRows, ALookChangeForgetsEverything) {
    ListViewShownRows shown = Showing({"Flour", "Water"});
    shown.Move(10, 10, VIEWPORT_HEIGHT);
    ListViewShownRows::Look wider;
    wider.rowHeight = ROW_HEIGHT;
    wider.columnWidths = {80, 120};
    shown.KeepFor(wider);
    EXPECT_TRUE(shown.Empty());
    EXPECT_FALSE(shown.TakePixelMove().has_value());
}

}  // namespace
