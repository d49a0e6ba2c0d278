// SPDX-License-Identifier: MIT

// The producer lookup and the re-index: lowest producer, exact bytes, self links, and the re-index
// giving the straight scan's answer.

#include <cstdio>
#include <random>

#include "recipe/row_edits.h"
#include "tests/recipe/recipe_fixture.h"

namespace {

using RecipeTableTest = RecipeTest;

// Checks the links between rows: an index is the 1-based number of the lowest row whose product
// equals the name byte for byte, or 0 when there is none. Tests fill the table through SetTable,
// which re-indexes, and compare the stored pairs with hand-worked ones or with FindProducer.
// Deleting a row must renumber the links of the rows that remain.
struct Links {
    std::int32_t useIndex;
    std::int32_t onIndex;
};

void ExpectLinks(const std::vector<Links>& expected) {
    ASSERT_EQ(rowCount, static_cast<std::int32_t>(expected.size()));
    for (std::size_t position = 0; position < expected.size(); ++position) {
        EXPECT_EQ(recipeTable[position].useIndex, expected[position].useIndex) << "row " << position + 1;
        EXPECT_EQ(recipeTable[position].onIndex, expected[position].onIndex) << "row " << position + 1;
    }
}

TEST_F(RecipeTableTest, EmptyTableFindsNothing) {
    EXPECT_EQ(FindProducer(""), 0);
    EXPECT_EQ(FindProducer("Dough"), 0);
    // With rowCount 0 the slot lies outside the table, so the re-index must leave the 7 alone.
    recipeTable[0].useIndex = 7;
    ReindexRecipes();
    EXPECT_EQ(recipeTable[0].useIndex, 7);
}

TEST_F(RecipeTableTest, LinksGoToTheLowestExactProducer) {
    SetTable({
        {"Flour", "Water", "Dough"},
        {"Dough", "dough", "Bread"},
        {"Dough ", "Oven", "Dough"},
        {"Dough", "Water", "Dough"},
        {"Bread", "", "Toast"},
    });
    // Row 4 both needs and makes Dough, but row 1 makes it too and is lower, so its link is 1.
    // "dough" and "Dough " match nothing.
    ExpectLinks({{0, 0}, {1, 0}, {0, 0}, {1, 0}, {2, 0}});
    EXPECT_EQ(FindProducer("Dough"), 1);
    EXPECT_EQ(FindProducer("dough"), 0);
    EXPECT_EQ(FindProducer("Dough "), 0);
    EXPECT_EQ(FindProducer(""), 0);
}

TEST_F(RecipeTableTest, RowMayProduceItsOwnInput) {
    SetTable({
        {"Flour", "Water", "Bread"},
        {"Salt", "Water", "Salt"},
        {"Dough", "Water", "Dough"},
        {"", "Ice", ""},
    });
    // An empty name is matched like any other: row 4 produces "" and so links to itself.
    ExpectLinks({{0, 0}, {2, 0}, {3, 0}, {4, 0}});
}

TEST_F(RecipeTableTest, DeletingARowRenumbersTheLinks) {
    SetTable({
        {"Flour", "Water", "Dough"},
        {"Dough", "Oven", "Bread"},
        {"Milk", "Churn", "Butter"},
        {"Bread", "Butter", "Toast"},
        {"Dough", "Fire", "Bread"},
    });
    ExpectLinks({{0, 0}, {1, 0}, {0, 0}, {2, 3}, {1, 0}});
    DeleteRecipeRow(1);
    // Bread from old row 2 is gone, so Toast, now row 3, finds Bread in row 4 and Butter in row 2.
    ExpectLinks({{0, 0}, {0, 0}, {4, 2}, {1, 0}});
}

TEST_F(RecipeTableTest, ReindexLeavesTheDirtyFlag) {
    SetTable({{"A", "B", "C"}});
    isDirty = 0;
    ReindexRecipes();
    EXPECT_EQ(isDirty, 0);
}

// Few distinct names among many rows, and names that share long prefixes and differ only at the
// end or in length.
TEST_F(RecipeTableTest, IndexAgreesWithTheStraightScan) {
    std::mt19937 random(2024);
    for (int distinctNames : {1, 3, 700, 5000}) {
        std::vector<RowNames> rows;
        auto name = [&] {
            char text[NAME_MAX_CHARS + 1];
            int number = static_cast<int>(random() % distinctNames);
            // The precision keeps 0, 16 or 32 characters of the prefix, so even one distinct
            // number gives three names.
            std::snprintf(text, sizeof text, "%.*s%d", static_cast<int>(random() % 3) * 16,
                          "Long shared prefix of names......", number);
            return std::string(text);
        };
        for (int position = 0; position < MAX_RECIPES; ++position) {
            rows.push_back({name(), name(), name()});
        }
        SetTable(rows);
        for (std::int32_t position = 0; position < rowCount; ++position) {
            // FindProducer looks up one name at a time and serves as the reference for the indices
            // set in one go.
            ASSERT_EQ(recipeTable[position].useIndex, FindProducer(recipeTable[position].useItem));
            ASSERT_EQ(recipeTable[position].onIndex, FindProducer(recipeTable[position].onItem));
        }
    }
}

}  // namespace
