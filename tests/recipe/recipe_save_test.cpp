// SPDX-License-Identifier: MIT

// Writing: the exact bytes, display order, the round trip, and what a save changes.

#include "recipe/undo_history.h"
#include "tests/recipe/recipe_fixture.h"

namespace {

using RecipeSaveTest = RecipeTest;

// Fills the table, saves it and compares the file with bytes spelled out by hand, or loads it
// again to see what survives. The save is handed a function that maps list positions to rows,
// which decides the order of the lines, while the numbers written refer to table rows. The changed
// mark and the undo history are checked after a save that succeeds and after one without a file
// name.
std::string Blanks(std::size_t count) {
    return std::string(count, ' ');
}

// Two records of 144 bytes: three names padded to 44, two indices padded to 4, two characters and
// CR LF.
const std::string WORKED_EXAMPLE = "Milk" + Blanks(40) + "0" + Blanks(3) + "Churn" + Blanks(39) + "0" +
                                   Blanks(3) + "Butter" + Blanks(38) + "F*\r\n" + "Butter" + Blanks(38) +
                                   "1" + Blanks(3) + "Bread" + Blanks(39) + "0" + Blanks(3) +
                                   "Buttered Bread" + Blanks(30) + "T*\r\n";

TEST_F(RecipeSaveTest, WritesTheRecordLayoutExactly) {
    SetTable({{"Milk", "Churn", "Butter", false}, {"Butter", "Bread", "Buttered Bread", true}});
    // A wrong index set on purpose: the file must show 0, so the save has to re-index before
    // writing.
    recipeTable[0].useIndex = 99;
    std::string path = PathIn("example.txt");
    ASSERT_TRUE(SaveTo(path));
    EXPECT_EQ(ReadFileBytes(path), WORKED_EXAMPLE);
}

TEST_F(RecipeSaveTest, WritesInDisplayOrderWithTableNumbers) {
    SetTable({{"Milk", "Churn", "Butter", false}, {"Butter", "Bread", "Buttered Bread", true}});
    std::string path = PathIn("sorted.txt");
    std::snprintf(filePath, sizeof filePath, "%s", path.c_str());
    // Hands out the rows backwards: position 0 gives row 2, position 1 gives row 1.
    ASSERT_TRUE(SaveRecipeFile([](int position) { return &recipeTable[rowCount - 1 - position]; }).Saved());
    std::string lines = ReadFileBytes(path);
    EXPECT_EQ(lines, WORKED_EXAMPLE.substr(144) + WORKED_EXAMPLE.substr(0, 144));

    ASSERT_TRUE(LoadRecipeFile(path.c_str()).Loaded());
    EXPECT_STREQ(recipeTable[0].toProduce, "Buttered Bread");
    // The file said 1, the old table number of Butter's producer. After loading in display order
    // that producer is row 2.
    EXPECT_EQ(recipeTable[0].useIndex, 2);
}

TEST_F(RecipeSaveTest, SkipsPositionsThatCannotBeRead) {
    SetTable({{"Milk", "Churn", "Butter", false}, {"Butter", "Bread", "Buttered Bread", true}});
    std::string path = PathIn("gap.txt");
    std::snprintf(filePath, sizeof filePath, "%s", path.c_str());
    ASSERT_TRUE(
        SaveRecipeFile([](int position) { return position == 0 ? nullptr : &recipeTable[1]; }).Saved());
    EXPECT_EQ(ReadFileBytes(path), WORKED_EXAMPLE.substr(144));
}

TEST_F(RecipeSaveTest, SaveLoadSaveGivesTheSameBytes) {
    std::string longName(NAME_MAX_CHARS, 'N');
    SetTable({
        {longName, " ", "  Lead", true},
        {"  Lead", "100% Rye", longName, false},
        {"Tab\tName", "Lead", "Lead", true},
    });
    std::string first = PathIn("first.txt");
    std::string second = PathIn("second.txt");
    ASSERT_TRUE(SaveTo(first));
    ASSERT_TRUE(LoadRecipeFile(first.c_str()).Loaded());
    ASSERT_TRUE(SaveTo(second));
    EXPECT_EQ(ReadFileBytes(first), ReadFileBytes(second));
    EXPECT_STREQ(recipeTable[0].useItem, longName.c_str());
    EXPECT_STREQ(recipeTable[0].onItem, " ");
    EXPECT_STREQ(recipeTable[1].useItem, "  Lead");
}

TEST_F(RecipeSaveTest, TrailingBlanksAreLostOnTheWayBack) {
    SetTable({{"Ore", "Fire", "Lead"}, {"Lead ", "Blank  ", "Pipe"}, {"Clay", "Water", "Lead "}});
    // In memory "Lead " matches row 3 exactly. Once loaded, both names are "Lead" and row 1 is the
    // lowest producer.
    EXPECT_EQ(recipeTable[1].useIndex, 3);
    std::string path = PathIn("blanks.txt");
    ASSERT_TRUE(SaveTo(path));
    ASSERT_TRUE(LoadRecipeFile(path.c_str()).Loaded());
    EXPECT_STREQ(recipeTable[1].onItem, "Blank");
    EXPECT_EQ(recipeTable[1].useIndex, 1);
}

TEST_F(RecipeSaveTest, EmptyTableTruncatesTheFile) {
    std::string path = PathIn("old.txt");
    WriteFileBytes(path, WORKED_EXAMPLE);
    ASSERT_TRUE(SaveTo(path));
    EXPECT_EQ(ReadFileBytes(path), "");
    EXPECT_EQ(FolderEntries(), std::vector<std::string>{"old.txt"});
}

// The history stays; stepping away from the saved state changes the document, stepping back to
// it does not.
TEST_F(RecipeSaveTest, SuccessClearsDirtyAndMarksTheHistorySaved) {
    SetTable({{"Milk", "Churn", "Butter"}});
    BeginUndoStep();
    isDirty = 1;
    EndUndoStep();
    ASSERT_TRUE(SaveTo(PathIn("saved.txt")));
    EXPECT_EQ(isDirty, 0);
    ASSERT_TRUE(CanUndo());
    // The saved state now lies after the step, so undoing leaves it and redoing returns to it.
    UndoChange();
    EXPECT_EQ(isDirty, 1);
    RedoChange();
    EXPECT_EQ(isDirty, 0);
}

TEST_F(RecipeSaveTest, NoFileNameDoesNothing) {
    SetTable({{"Milk", "Churn", "Butter"}});
    // The wrong 5 must survive, which shows that the save returns before it re-indexes.
    recipeTable[0].useIndex = 5;
    isDirty = 1;
    EXPECT_EQ(Described(SaveRecipeFile(TableOrder)), "no file name");
    EXPECT_EQ(recipeTable[0].useIndex, 5);
    EXPECT_EQ(isDirty, 1);
}

}  // namespace
