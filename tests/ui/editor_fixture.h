// SPDX-License-Identifier: MIT
#pragma once

// What the editor's tests share: a fresh program state for every run, recipe files written to a
// temporary folder, and the few steps a user repeats (open a file, read a column).

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/headless/session.h"
#include "tests/support/config_home.h"
#include "tests/support/recipe_files.h"

namespace quillax_test {

struct Recipe {
    const char* useItem;
    const char* onItem;
    const char* toProduce;
    bool sellable;
};

using Cells = std::vector<std::vector<std::string>>;

// The two-row file most tests open: Flour on Water makes Dough, which row 2 bakes into Bread.
extern const std::vector<Recipe> BREAD;

// Five rows whose names repeat across columns: Flour, Dough, Milk, Butter and Ice make Dough,
// Bread, Butter, Toast and Water. Sorted by Use Item they stand Butter, Dough, Flour, Ice, Milk.
extern const std::vector<Recipe> PANTRY;

// One record line as the editor writes it, CR LF included.
std::string RecordLine(const Recipe& recipe, int useIndex, int onIndex);

// Records with zero indices, in order; the reader recomputes the indices.
std::string RecipeFileText(const std::vector<Recipe>& recipes);

class EditorTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Runs the program as a fresh process would start, with the script as its user and the
    // arguments after the program's name on its command line.
    static int Run(const std::function<void(headless::Session&)>& script,
                   const std::vector<std::string>& arguments = {});

    std::string PathOf(const std::string& name) const { return (folder / name).string(); }
    std::string WriteFile(const std::string& name, const std::string& bytes) const;
    std::string WriteRecipes(const std::string& name, const std::vector<Recipe>& recipes) const;

    // Chooses File, Open and answers the dialog with the path.
    static void Open(headless::Session& session, const std::string& path);
    static void SaveAs(headless::Session& session, const std::string& path);

    // From here on no file can be created, so every save fails as on a folder without write access.
    static void RefuseNewFiles();

    // The texts of one column, top to bottom.
    static std::vector<std::string> Column(const headless::Session& session, int column);

    std::filesystem::path folder;
    // Every run of the test keeps its settings here, so a second run starts as after a restart.
    TemporaryConfigHome configHome;
};

}  // namespace quillax_test
