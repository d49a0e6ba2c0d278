// SPDX-License-Identifier: MIT

// What the file dialog lists of a folder.

#include "platform/terminal/folder_listing.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using platform::terminal::FolderEntry;
using platform::terminal::ListFolder;

// Builds a small real folder for each test and compares what ListFolder returns, order included,
// after turning the entries into plain strings. The folder is named after the running test, so
// tests do not disturb one another.
class FolderListingTest : public testing::Test {
protected:
    void SetUp() override {
        folder =
            fs::temp_directory_path() /
            ("quillax-listing-" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
        // Clears what an earlier run may have left if it stopped before TearDown.
        fs::remove_all(folder);
        fs::create_directories(folder / "zebra");
        fs::create_directories(folder / "apples");
        fs::create_directories(folder / ".hidden");
        // Created out of order to show the sorting. The .md file fails the filter, while
        // .secret.txt matches it and must be dropped for being hidden.
        for (const char* name : {"b.TXT", "a.txt", "notes.md", ".secret.txt"}) {
            std::ofstream(folder / name) << "x";
        }
    }
    void TearDown() override { fs::remove_all(folder); }

    fs::path folder;
};

std::vector<std::string> Shown(const std::vector<FolderEntry>& entries) {
    std::vector<std::string> shown;
    for (const FolderEntry& entry : entries) {
        // The slash tells a folder from a file of the same name.
        shown.push_back(entry.name + (entry.folder ? "/" : ""));
    }
    return shown;
}

TEST_F(FolderListingTest, FoldersThenTheFilesTheFilterShowsWithoutHiddenOnes) {
    EXPECT_EQ(Shown(ListFolder(folder, "*.TXT")),
              (std::vector<std::string>{"../", "apples/", "zebra/", "a.txt", "b.TXT"}));
}

TEST_F(FolderListingTest, TheRootHasNoParentAndAnUnreadableFolderListsOnlyTheWayOut) {
    // Looks at the first entry alone, as the rest of the root differs between machines.
    EXPECT_NE(Shown(ListFolder("/", "*.TXT")).front(), "../");
    EXPECT_EQ(Shown(ListFolder(folder / "missing", "*.TXT")), (std::vector<std::string>{"../"}));
}

}  // namespace
