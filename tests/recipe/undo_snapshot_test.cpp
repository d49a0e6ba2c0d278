// SPDX-License-Identifier: MIT

// Undo's two states, what a restore brings back, and when the list is rebuilt.

#include "recipe/undo_snapshot.h"
#include "recipe/hooks.h"
#include "tests/recipe/recipe_fixture.h"

namespace {

// Checks a single-slot undo: taking a snapshot fills it, and restoring empties it again. The tests
// set the table and globals directly, take a snapshot, damage the live state, then restore and
// compare. A hook that counts list rebuilds shows whether a restore did anything, since one with
// nothing held must leave even the list alone.
int rebuilds;
// Noted from inside the hook, because the flag is back at 0 once the restore returns. It shows
// that the rebuild runs before the snapshot is given up.
std::uint8_t undoAvailableDuringRebuild;

void CountRebuild() {
    ++rebuilds;
    undoAvailableDuringRebuild = undoAvailable;
}

class UndoSnapshotTest : public RecipeTest {
protected:
    void SetUp() override {
        RecipeTest::SetUp();
        rebuilds = 0;
        InstallListRebuildHook(CountRebuild);
    }
};

TEST_F(UndoSnapshotTest, NothingHeldChangesNothing) {
    SetTable({{"Flour", "Water", "Dough"}});
    isDirty = 1;
    RestoreUndoSnapshot();
    EXPECT_EQ(rowCount, 1);
    EXPECT_EQ(isDirty, 1);
    EXPECT_EQ(rebuilds, 0);
}

TEST_F(UndoSnapshotTest, RestoresTheLastSnapshotOnce) {
    SetTable({{"Flour", "Water", "Dough"}});
    recipeTable[0].useIndex = 42;
    TakeUndoSnapshot();
    SetTable({{"Milk", "Churn", "Butter"}, {"Butter", "Bread", "Toast"}});
    isDirty = 1;
    // Replaces the one-row snapshot. The restore below must give two rows ending in Toast, not the
    // Flour row with index 42.
    TakeUndoSnapshot();
    SetTable({});
    EXPECT_EQ(undoAvailable, 1);

    RestoreUndoSnapshot();
    EXPECT_EQ(rowCount, 2);
    EXPECT_STREQ(recipeTable[1].toProduce, "Toast");
    EXPECT_EQ(recipeTable[1].useIndex, 1);
    EXPECT_EQ(isDirty, 1);
    EXPECT_EQ(undoAvailable, 0);
    EXPECT_EQ(rebuilds, 1);

    SetTable({{"X", "Y", "Z"}});
    // With the slot already empty this must do nothing, so the row ending in Z stays and the
    // rebuild count stays at 1.
    RestoreUndoSnapshot();
    EXPECT_STREQ(recipeTable[0].toProduce, "Z");
    EXPECT_EQ(rebuilds, 1);
}

TEST_F(UndoSnapshotTest, BringsBackRowsBehindTheCountTheCleanFlagAndTheFileName) {
    SetTable({{"Flour", "Water", "Dough"}, {"Dough", "Oven", "Bread"}});
    recipeTable[0].useIndex = 42;
    isDirty = 0;
    std::snprintf(filePath, sizeof filePath, "/data/opened.txt");
    std::snprintf(fileTitle, sizeof fileTitle, "opened.txt");
    TakeUndoSnapshot();
    rowCount = 0;
    // Overwrites both rows as well as the count, so a snapshot that had kept just the count, or a
    // pointer to the table, would bring back garbage.
    std::memset(recipeTable, 0xAB, 2 * sizeof(RecipeRow));
    isDirty = 1;
    filePath[0] = '\0';
    fileTitle[0] = '\0';

    RestoreUndoSnapshot();
    EXPECT_EQ(rowCount, 2);
    EXPECT_EQ(isDirty, 0);
    EXPECT_EQ(recipeTable[0].useIndex, 42) << "a restore must not re-index";
    EXPECT_STREQ(recipeTable[1].toProduce, "Bread");
    EXPECT_STREQ(filePath, "/data/opened.txt");
    EXPECT_STREQ(fileTitle, "opened.txt");
    EXPECT_EQ(undoAvailableDuringRebuild, 1);
}

}  // namespace
