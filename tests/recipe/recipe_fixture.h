// SPDX-License-Identifier: MIT
#pragma once

// What the recipe tests share: a clean document per test, a scratch folder, reported messages,
// and small ways to build tables and file bytes.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "recipe/recipe_load.h"
#include "recipe/recipe_save.h"
#include "recipe/recipe_table.h"

struct RowNames {
    std::string useItem;
    std::string onItem;
    std::string toProduce;
    bool sellable = false;
};

// Fills the table with rows in order and re-indexes it.
void SetTable(const std::vector<RowNames>& rows);

// The record line of a row as the file holds it, without its line end.
std::string RecordLine(const std::string& useItem, const std::string& onItem, const std::string& toProduce,
                       char sellable = 'F', const std::string& indices = "0   ");

std::string ReadFileBytes(const std::string& path);
void WriteFileBytes(const std::string& path, const std::string& bytes);

// The display order of a list that shows the table unsorted.
const RecipeRow* TableOrder(int listPosition);

// What a save gave back, in words a test compares: "saved", "no file name", "open failed",
// "write failed", or "damaged, kept in PATH".
std::string Described(const SaveResult& result);

// Resets the document and undo, makes a scratch folder, and keeps what the last load and save gave.
class RecipeTest : public ::testing::Test {
public:
    static LoadResult lastLoad;
    static SaveResult lastSave;

protected:
    void SetUp() override;
    void TearDown() override;

    std::string PathIn(const std::string& name) const { return folder + "/" + name; }
    // Names in the scratch folder, or in another, sorted, so that a left-over temporary file shows.
    std::vector<std::string> FolderEntries() const { return EntriesIn(folder); }
    static std::vector<std::string> EntriesIn(const std::string& path);
    bool LoadBytes(const std::string& bytes);
    // Points filePath at path and saves in table order.
    bool SaveTo(const std::string& path);

    std::string folder;
};
