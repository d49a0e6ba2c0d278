// SPDX-License-Identifier: MIT

// The undo history against a plain model that keeps every state whole, the bound on its steps,
// what a step keeps in memory, and what each step reports back.

#include "recipe/undo_history.h"

#include <algorithm>
#include <random>
#include <tuple>

#include "recipe/row_edits.h"
#include "tests/recipe/recipe_fixture.h"

namespace {

using Row = std::tuple<std::string, std::string, std::string, bool>;

struct Document {
    std::vector<Row> rows;
    std::uint8_t dirty = 0;
    std::string path;
    std::string title;
    bool operator==(const Document&) const = default;
};

Document Current() {
    Document document;
    for (int position = 0; position < rowCount; ++position) {
        const RecipeRow& row = recipeTable[position];
        document.rows.emplace_back(row.useItem, row.onItem, row.toProduce, row.sellable != 0);
    }
    document.dirty = isDirty;
    document.path = filePath;
    document.title = fileTitle;
    return document;
}

RecipeRow MakeRow(const std::string& useItem, const std::string& onItem, const std::string& toProduce) {
    RecipeRow row{};
    useItem.copy(row.useItem, NAME_MAX_CHARS);
    onItem.copy(row.onItem, NAME_MAX_CHARS);
    toProduce.copy(row.toProduce, NAME_MAX_CHARS);
    return row;
}

// The changes the editor makes, each recorded as one step.
void InsertBlock(int position, const std::vector<RecipeRow>& rows) {
    BeginUndoStep();
    InsertRecipeRows(position, rows.data(), static_cast<int>(rows.size()));
    RecordInsertedRows(TablePositions(position, static_cast<int>(rows.size())));
    EndUndoStep();
}

void DeleteSet(const std::vector<int>& ascending) {
    BeginUndoStep();
    RecordRemovedRows(ascending);
    DeleteRecipeRows(ascending);
    EndUndoStep();
}

void EditRow(int position, const RecipeRow& replacement) {
    const int edited[] = {position};
    BeginUndoStep();
    RecordRemovedRows(edited);
    recipeTable[position] = replacement;
    ReindexRecipes();
    isDirty = 1;
    RecordInsertedRows(edited);
    EndUndoStep();
}

// As New does: the table loses its rows and its file name.
void ClearTable() {
    BeginUndoStep();
    RecordRemovedRows(TablePositions(0, rowCount));
    ClearRecipeTable();
    filePath[0] = '\0';
    fileTitle[0] = '\0';
    EndUndoStep();
}

class UndoHistoryTest : public RecipeTest {};

// 150 changes, undos and redos chosen by a fixed seed, each compared with a model that keeps
// every state whole. Names repeat, so a row's indices depend on the rows around it.
TEST_F(UndoHistoryTest, FollowsAModelThroughMixedSteps) {
    SetTable({{"Flour", "Water", "Dough"}, {"Dough", "Oven", "Bread", true}});
    std::snprintf(filePath, sizeof filePath, "/data/bakery.txt");
    std::snprintf(fileTitle, sizeof fileTitle, "bakery.txt");
    std::vector<Document> states{Current()};
    std::size_t now = 0;
    std::mt19937 random(21);
    const std::vector<std::string> names = {"Flour", "Water", "Dough", "Bread", "Salt", "Oven"};
    auto name = [&] { return names[random() % names.size()]; };
    for (int turn = 0; turn < 150; ++turn) {
        const unsigned choice = random() % 6;
        if (choice == 0 && now > 0) {
            UndoChange();
            --now;
        } else if (choice == 1 && now + 1 < states.size()) {
            RedoChange();
            ++now;
        } else {
            if (choice == 2 && rowCount > 0) {
                EditRow(static_cast<int>(random() % rowCount), MakeRow(name(), name(), name()));
            } else if (choice == 3 && rowCount > 0) {
                std::vector<int> doomed;
                for (int position = 0; position < rowCount; ++position) {
                    if (random() % 3 == 0) {
                        doomed.push_back(position);
                    }
                }
                DeleteSet(doomed);
            } else if (choice == 4 && turn % 5 == 4) {
                ClearTable();
            } else {
                const int count = 1 + static_cast<int>(random() % 3);
                std::vector<RecipeRow> rows;
                for (int index = 0; index < count && rowCount + count <= MAX_RECIPES; ++index) {
                    rows.push_back(MakeRow(name(), name(), name()));
                }
                InsertBlock(static_cast<int>(random() % (rowCount + 1)), rows);
            }
            states.resize(now + 1);
            states.push_back(Current());
            ++now;
        }
        ASSERT_EQ(Current(), states[now]) << "turn " << turn;
        std::vector<std::int32_t> indices;
        for (int position = 0; position < rowCount; ++position) {
            indices.push_back(recipeTable[position].useIndex);
        }
        ReindexRecipes();
        for (int position = 0; position < rowCount; ++position) {
            ASSERT_EQ(recipeTable[position].useIndex, indices[static_cast<std::size_t>(position)]);
        }
        ASSERT_EQ(CanUndo(), now > 0);
        ASSERT_EQ(CanRedo(), now + 1 < states.size());
    }
}

TEST_F(UndoHistoryTest, ANewChangeDropsWhatCouldBeRedone) {
    SetTable({{"Flour", "Water", "Dough"}});
    InsertBlock(1, {MakeRow("Dough", "Oven", "Bread")});
    UndoChange();
    ASSERT_TRUE(CanRedo());
    EditRow(0, MakeRow("Milk", "Churn", "Butter"));
    EXPECT_FALSE(CanRedo());
    EXPECT_EQ(RedoChange().place, -1);
    EXPECT_EQ(rowCount, 1);
}

TEST_F(UndoHistoryTest, KeepsTheNewestStepsUpToItsBound) {
    SetTable({{"Flour", "Water", "Dough"}});
    for (int step = 0; step < MAX_UNDO_STEPS + 5; ++step) {
        EditRow(0, MakeRow("Flour", "Water", "Dough " + std::to_string(step)));
    }
    int undone = 0;
    while (CanUndo()) {
        UndoChange();
        ++undone;
    }
    EXPECT_EQ(undone, MAX_UNDO_STEPS);
    EXPECT_STREQ(recipeTable[0].toProduce, "Dough 4");
}

// Rows the step leaves in the table, in table positions; and where a step took rows away.
TEST_F(UndoHistoryTest, TellsWhichRowsAStepTouched) {
    SetTable({{"A", "B", "C"}, {"D", "E", "F"}, {"G", "H", "I"}, {"J", "K", "L"}});
    DeleteSet({1, 3});
    SteppedRows undone = UndoChange();
    EXPECT_EQ(undone.rows, (std::vector<int>{1, 3}));
    SteppedRows redone = RedoChange();
    EXPECT_TRUE(redone.rows.empty());
    EXPECT_EQ(redone.place, 1);
    EXPECT_EQ(UndoChange().place, 1);
}

// A step keeps its rows' names and not their whole fields: a change of every row of a full table
// costs far less than a copy of the table.
TEST_F(UndoHistoryTest, AStepKeepsOnlyWhatItTouched) {
    std::vector<RowNames> rows(MAX_RECIPES, RowNames{"Flour", "Water", "Dough"});
    SetTable(rows);
    ClearTable();
    const std::size_t oneStep = UndoHistoryBytes();
    EXPECT_LT(oneStep, sizeof recipeTable / 5);
    UndoChange();
    EXPECT_EQ(rowCount, MAX_RECIPES);
    EXPECT_EQ(UndoHistoryBytes(), oneStep);
}

TEST_F(UndoHistoryTest, ClearingLeavesNothingToUndoOrRedo) {
    SetTable({{"Flour", "Water", "Dough"}});
    ClearTable();
    InsertBlock(0, {MakeRow("Milk", "Churn", "Butter")});
    UndoChange();
    ClearUndoHistory();
    EXPECT_FALSE(CanUndo());
    EXPECT_FALSE(CanRedo());
    EXPECT_EQ(UndoChange().place, -1);
    EXPECT_EQ(rowCount, 0);
    EXPECT_EQ(UndoHistoryBytes(), 0u);
}

}  // namespace
