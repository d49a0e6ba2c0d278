// SPDX-License-Identifier: MIT

// The row edits: where rows land, the table's limit, deleting a set given in any order, and the
// links and changed mark after each edit.

#include "recipe/row_edits.h"

#include <cstdio>

#include "tests/recipe/recipe_fixture.h"

namespace {

using RowEditsTest = RecipeTest;

// Runs the insert and delete functions on small tables and compares the remaining products in
// order, the links and the changed mark. Positions are 0-based and refer to the table as it stood
// before the edit. isDirty is cleared before an edit, so a 1 afterwards comes from that edit, and
// an edit that changes no row must leave it at 0.
std::vector<std::string> Products() {
    std::vector<std::string> products;
    for (std::int32_t position = 0; position < rowCount; ++position) {
        products.emplace_back(recipeTable[position].toProduce);
    }
    return products;
}

// Starts from a zeroed row, so onItem is empty and both indices are 0. An inserted row therefore
// gets a right link just by being re-indexed.
RecipeRow Row(const char* useItem, const char* toProduce) {
    RecipeRow row{};
    std::snprintf(row.useItem, sizeof row.useItem, "%s", useItem);
    std::snprintf(row.toProduce, sizeof row.toProduce, "%s", toProduce);
    return row;
}

// Inputs are left empty, so these tables are told apart by their products alone.
void SetProducts(const std::vector<std::string>& products) {
    std::vector<RowNames> rows;
    for (const auto& product : products) {
        rows.push_back({"", "", product});
    }
    SetTable(rows);
    isDirty = 0;
}

TEST_F(RowEditsTest, InsertsBeforeThePositionAndRenumbersTheLinks) {
    struct Case {
        int position;
        std::vector<std::string> products;
    };
    // The first added row needs what the second makes. Inserted at 1, the table is Flour, Bread,
    // Dough, Toast with use links 0, 3, 1, 2.
    const RecipeRow added[] = {Row("Dough", "Bread"), Row("Flour", "Dough")};
    for (const Case& expected : {
             Case{0, {"Bread", "Dough", "Flour", "Toast"}},
             Case{1, {"Flour", "Bread", "Dough", "Toast"}},
             Case{2, {"Flour", "Toast", "Bread", "Dough"}},
         }) {
        SetTable({{"", "", "Flour"}, {"Bread", "", "Toast"}});
        isDirty = 0;
        EXPECT_EQ(InsertRecipeRows(expected.position, added, 2), 2);
        EXPECT_EQ(Products(), expected.products) << "at " << expected.position;
        EXPECT_EQ(isDirty, 1);
        for (std::int32_t position = 0; position < rowCount; ++position) {
            EXPECT_EQ(recipeTable[position].useIndex, FindProducer(recipeTable[position].useItem))
                << "at " << expected.position << ", row " << position + 1;
        }
    }
}

TEST_F(RowEditsTest, InsertsWhatFitsAndNothingIntoAFullTable) {
    std::vector<std::string> products(MAX_RECIPES - 2, "Old");
    SetProducts(products);
    const RecipeRow added[] = {Row("", "New"), Row("", "New"), Row("", "New")};
    // Two slots are free, so the first two of the three rows go in and the result tells how many
    // did.
    EXPECT_EQ(InsertRecipeRows(0, added, 3), 2);
    ASSERT_EQ(rowCount, MAX_RECIPES);
    EXPECT_STREQ(recipeTable[1].toProduce, "New");
    EXPECT_STREQ(recipeTable[2].toProduce, "Old");
    EXPECT_STREQ(recipeTable[MAX_RECIPES - 1].toProduce, "Old");

    isDirty = 0;
    // rowCount is a valid place to append, so the refusal comes from the full table, not from the
    // position.
    EXPECT_EQ(InsertRecipeRows(rowCount, added, 1), 0);
    EXPECT_FALSE(InsertRecipeRow(0, added[0]));
    EXPECT_EQ(rowCount, MAX_RECIPES);
    EXPECT_STREQ(recipeTable[0].toProduce, "New");
    EXPECT_EQ(isDirty, 0);
}

TEST_F(RowEditsTest, InsertOutsideTheTableChangesNothing) {
    SetProducts({"A", "B"});
    const RecipeRow added = Row("", "New");
    EXPECT_FALSE(InsertRecipeRow(-1, added));
    // With two rows, positions 0 to 2 are allowed; 2 appends, as the last insert shows.
    EXPECT_FALSE(InsertRecipeRow(3, added));
    EXPECT_EQ(InsertRecipeRows(0, &added, 0), 0);
    EXPECT_EQ(Products(), (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(isDirty, 0);
    EXPECT_TRUE(InsertRecipeRow(2, added));
    EXPECT_EQ(Products(), (std::vector<std::string>{"A", "B", "New"}));
}

// The rows given lie where the insertion moves rows to make room.
TEST_F(RowEditsTest, InsertsCopiesOfTheTablesOwnRows) {
    SetProducts({"A", "B", "C"});
    // The source starts at the very row the copies go before, so the result must hold B and C
    // twice, copies first.
    EXPECT_EQ(InsertRecipeRows(1, &recipeTable[1], 2), 2);
    EXPECT_EQ(Products(), (std::vector<std::string>{"A", "B", "C", "B", "C"}));
}

TEST_F(RowEditsTest, DeletesEachGivenRowOnce) {
    struct Case {
        std::vector<int> positions;
        std::vector<std::string> products;
    };
    // Repeated positions count once: deleting one by one, the second 2 would take D, which must
    // stay. Positions outside the table are passed over while the valid 1 among them still works.
    for (const Case& expected : {
             Case{{0}, {"B", "C", "D", "E"}},
             Case{{4}, {"A", "B", "C", "D"}},
             Case{{3, 1}, {"A", "C", "E"}},
             Case{{2, 2, 0, 2}, {"B", "D", "E"}},
             Case{{-1, 5, 1, 99}, {"A", "C", "D", "E"}},
             Case{{4, 3, 2, 1, 0}, {}},
         }) {
        SetProducts({"A", "B", "C", "D", "E"});
        DeleteRecipeRows(expected.positions);
        EXPECT_EQ(Products(), expected.products) << ::testing::PrintToString(expected.positions);
        EXPECT_EQ(isDirty, 1);
    }
}

TEST_F(RowEditsTest, DeletingNothingLeavesTheDocumentUnchanged) {
    SetProducts({"A", "B", "C"});
    DeleteRecipeRows({});
    const int outside[] = {-1, 3};
    DeleteRecipeRows(outside);
    DeleteRecipeRow(-1);
    DeleteRecipeRow(3);
    EXPECT_EQ(Products(), (std::vector<std::string>{"A", "B", "C"}));
    // A call that finds no row to delete must not mark the document as changed.
    EXPECT_EQ(isDirty, 0);
}

}  // namespace
