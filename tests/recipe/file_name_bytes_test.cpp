// SPDX-License-Identifier: MIT

// File names as the POSIX file system holds them: bytes, whatever their encoding.

#include <cstdio>

#include "tests/recipe/recipe_fixture.h"

namespace {

using FileNameBytesTest = RecipeTest;

const std::string TWO_RECORDS = RecordLine("Milk", "Churn", "Butter") + "\r\n" +
                                RecordLine("Butter", "Bread", "Buttered Bread", 'T', "1   ") + "\r\n";

// A file name is the file system's bytes, whatever they are: UTF-8 or not, the file read and the
// file written are the ones named, and no other name appears beside them.
TEST_F(FileNameBytesTest, FileNamesOfAnyBytesAreReadAndWrittenAsNamed) {
    for (const std::string name : {"caf\xC3\xA9.txt", "caf\xE9.txt", "\xC4\x81.txt", "\xFF\xFE.txt"}) {
        SCOPED_TRACE(name);
        const std::string path = PathIn(name);
        WriteFileBytes(path, TWO_RECORDS);
        ASSERT_TRUE(LoadRecipeFile(path.c_str()).Loaded());
        EXPECT_EQ(rowCount, 2);
        recipeTable[0].sellable = 1;
        ASSERT_TRUE(SaveTo(path));
        EXPECT_EQ(ReadFileBytes(path).substr(140, 1), "T");
        EXPECT_EQ(FolderEntries(), std::vector<std::string>{name});
        std::remove(path.c_str());
    }
}

}  // namespace
