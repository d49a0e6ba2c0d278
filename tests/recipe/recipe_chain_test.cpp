// SPDX-License-Identifier: MIT

// Chain expansion: the order of steps, the visit budget, cycles, and links that name no row.

#include <algorithm>

#include "recipe/recipe_chain.h"
#include "tests/recipe/recipe_fixture.h"

namespace {

// Expands rows of a small recipe table into the steps that make them and checks the lines and the
// visits left over. Tests fill the global table through SetTable, which also links ingredients to
// the rows producing them, and then call Expand, which refills the budget and collects the lines.
// A row's ingredients come out before the row itself, the used item's chain before the on item's.
// Some rows here feed themselves or each other, so that the budget is what ends the expansion.
const std::vector<RowNames> KITCHEN = {
    {"Flour", "Water", "Dough"},  {"Dough", "Oven", "Bread"},   {"Milk", "Churn", "Butter"},
    {"Bread", "Butter", "Toast"}, {"Dough", "Dough", "Pastry"}, {"Salt", "Salt", "Salt"},
    {"Ice", "Fire", "Steam"},     {"Steam", "Cold", "Ice"},
};

std::vector<std::string> Expand(std::int32_t rowIndex) {
    std::vector<std::string> lines;
    // The budget is a global that the expansion counts down, so it is refilled per call; without
    // that, a second expansion would start with what the first one left.
    chainBudget = CHAIN_VISIT_BUDGET;
    ExpandRecipeChain(rowIndex, [&](const char* line) { lines.emplace_back(line); });
    return lines;
}

std::vector<std::string> Repeat(std::vector<std::string> pattern, std::size_t times) {
    std::vector<std::string> lines;
    for (std::size_t round = 0; round < times; ++round) {
        lines.insert(lines.end(), pattern.begin(), pattern.end());
    }
    return lines;
}

using RecipeChainTest = RecipeTest;

TEST_F(RecipeChainTest, KitchenTable) {
    SetTable(KITCHEN);
    const std::string dough = "Use Flour on Water to produce Dough";
    const struct {
        int rowNumber;
        std::vector<std::string> lines;
        std::int32_t budgetLeft;
    } cases[] = {
        {1, {dough}, 31},
        {4,
         {dough, "Use Dough on Oven to produce Bread", "Use Milk on Churn to produce Butter",
          "Use Bread on Butter to produce Toast"},
         28},
        {5, {dough, dough, "Use Dough on Dough to produce Pastry"}, 29},
        {6, Repeat({"Use Salt on Salt to produce Salt"}, 32), 0},
        {7, Repeat({"Use Steam on Cold to produce Ice", "Use Ice on Fire to produce Steam"}, 16), 0},
    };
    // Visits come off a budget of 32. Row 4 visits Bread, Dough, Butter and Toast itself, leaving
    // 28; row 5 visits Dough twice, since repeats are not merged, leaving 29. Row 7 alternates
    // with row 8 for 32 visits, and as the deepest visit prints first, the output begins with row
    // 8's line and ends with row 7's.
    for (const auto& chainCase : cases) {
        EXPECT_EQ(Expand(chainCase.rowNumber - 1), chainCase.lines) << "row " << chainCase.rowNumber;
        EXPECT_EQ(chainBudget, chainCase.budgetLeft) << "row " << chainCase.rowNumber;
    }
}

std::vector<RowNames> LongChain(int length) {
    std::vector<RowNames> rows;
    for (int number = 1; number <= length; ++number) {
        // The row at index 0 makes Item1 from Item2, the next makes Item2 from Item3, and so on;
        // Item(length + 1) is made by no row.
        rows.push_back({"Item" + std::to_string(number + 1), "Tool", "Item" + std::to_string(number)});
    }
    return rows;
}

std::string ChainStep(int number) {
    return "Use Item" + std::to_string(number + 1) + " on Tool to produce Item" + std::to_string(number);
}

TEST_F(RecipeChainTest, BudgetCutsTheFarEndOfALongChain) {
    SetTable(LongChain(40));
    std::vector<std::string> expected;
    // The 32 visits reach Item1 to Item32, and the deepest prints first. The steps for Item33 to
    // Item40 are missing, while the asked-for row is still there as the last line.
    for (int number = 32; number >= 1; --number) {
        expected.push_back(ChainStep(number));
    }
    EXPECT_EQ(Expand(0), expected);
}

TEST_F(RecipeChainTest, BudgetSpentOnTheUsedItemLeavesNoneForTheOnItem) {
    std::vector<RowNames> rows = LongChain(40);
    rows.push_back({"Item1", "Glaze", "Cake"});
    rows.push_back({"Sugar", "Water", "Glaze"});
    SetTable(rows);
    // Index 40 is the Cake row. It costs one visit, and Item1 to Item31 cost the other 31, so the
    // first line is step 31 and nothing is left for Glaze.
    std::vector<std::string> lines = Expand(40);
    ASSERT_EQ(lines.size(), 32u);
    EXPECT_EQ(lines.front(), ChainStep(31));
    EXPECT_EQ(lines.back(), "Use Item1 on Glaze to produce Cake");
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "Use Sugar on Water to produce Glaze"), 0);
}

TEST_F(RecipeChainTest, NamesGoInAsStored) {
    SetTable({{" ", "100% %s", "  Odd  Name"}});
    // A name of one space gives three spaces between "Use" and "on", and the percent signs come
    // out unchanged, so names are neither trimmed nor read as a format.
    EXPECT_EQ(Expand(0), std::vector<std::string>{"Use   on 100% %s to produce   Odd  Name"});
}

TEST_F(RecipeChainTest, LinksToNoRowInUseAreNotFollowed) {
    SetTable({{"Flour", "Water", "Dough"}, {"Dough", "Oven", "Bread"}});
    // Set after SetTable, whose reindexing would overwrite them. With two rows in use, 3 lies past
    // the end and -1 before the start.
    recipeTable[1].useIndex = 3;
    recipeTable[1].onIndex = -1;
    EXPECT_EQ(Expand(1), std::vector<std::string>{"Use Dough on Oven to produce Bread"});
    for (std::int32_t rowIndex : {-1, 2, MAX_RECIPES, INT32_MAX}) {
        EXPECT_TRUE(Expand(rowIndex).empty()) << rowIndex;
        // A row that is not in use is turned away before a visit is charged; 2 is the first index
        // past the two rows.
        EXPECT_EQ(chainBudget, CHAIN_VISIT_BUDGET);
    }
}

}  // namespace
