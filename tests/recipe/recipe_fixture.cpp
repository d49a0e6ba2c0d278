// SPDX-License-Identifier: MIT

// The shared fixture of the recipe tests.

#include "tests/recipe/recipe_fixture.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include "recipe/files/file_calls.h"
#include "recipe/undo_history.h"

// Gives the recipe tests a known starting state and the helpers to fill the table, build file
// bytes and load or save them. The program keeps its table, file name and file calls in globals,
// so SetUp clears them and makes a private folder, and TearDown restores the file calls and
// deletes that folder. LoadBytes and SaveTo return plain success and leave the full result in
// these two members, for a test that wants to look closer.
LoadResult RecipeTest::lastLoad;
SaveResult RecipeTest::lastSave;

namespace {

// A name that is too long fails the test and leaves the field as it was. The assertion returns
// from this helper alone, so the caller carries on.
void PutName(char (&field)[NAME_FIELD_BYTES], const std::string& name) {
    ASSERT_LE(name.size(), static_cast<std::size_t>(NAME_MAX_CHARS));
    // Cleared first so that a shorter name leaves no rest of a longer one: "Dough" over "Apple
    // Pie" would otherwise keep "Pie" at its end.
    std::memset(field, 0, sizeof field);
    std::memcpy(field, name.data(), name.size());
}

std::string Padded(const std::string& text, std::size_t width) {
    // Text longer than the width is kept whole. The comparison also keeps the unsigned subtraction
    // from wrapping round to a huge count.
    return text + std::string(width > text.size() ? width - text.size() : 0, ' ');
}

// A folder that a test made read-only is made writable again, or a user without root could not
// remove what is in it.
void MakeFoldersWritable(const std::string& root) {
    namespace fs = std::filesystem;
    std::error_code ignored;
    // The root comes first, because the iterator below could not list a folder its owner may not
    // read.
    fs::permissions(root, fs::perms::owner_all, fs::perm_options::add, ignored);
    std::error_code error;
    for (fs::recursive_directory_iterator entry(root, fs::directory_options::skip_permission_denied, error),
         end;
         !error && entry != end; entry.increment(error)) {
        // Permissions change before the iterator steps on, which is when it descends into this
        // folder. Links are left out, as changing one would reach its target, perhaps outside the
        // test's folder.
        if (entry->is_directory(ignored) && !entry->is_symlink(ignored)) {
            fs::permissions(entry->path(), fs::perms::owner_all, fs::perm_options::add, ignored);
        }
    }
}

}  // namespace

std::string Described(const SaveResult& result) {
    switch (result.outcome) {
        case SaveOutcome::Saved:
            return "saved";
        case SaveOutcome::NoFileName:
            return "no file name";
        case SaveOutcome::OpenFailed:
            return "open failed";
        case SaveOutcome::WriteFailed:
            return "write failed";
        case SaveOutcome::Damaged:
            return "damaged, kept in " + result.keptAt;
    }
    // Reached when the value matches none of the cases above, such as an outcome added later
    // without a text here.
    return "unknown outcome";
}

void SetTable(const std::vector<RowNames>& rows) {
    ASSERT_LE(rows.size(), static_cast<std::size_t>(MAX_RECIPES));
    rowCount = static_cast<std::int32_t>(rows.size());
    for (std::size_t position = 0; position < rows.size(); ++position) {
        RecipeRow& row = recipeTable[position];
        PutName(row.useItem, rows[position].useItem);
        PutName(row.onItem, rows[position].onItem);
        PutName(row.toProduce, rows[position].toProduce);
        row.sellable = rows[position].sellable ? 1 : 0;
    }
    // The loop sets names and the sellable flag; the links between rows are worked out here from
    // those names, so it must run after the rows and rowCount are set.
    ReindexRecipes();
}

std::string RecordLine(const std::string& useItem, const std::string& onItem, const std::string& toProduce,
                       char sellable, const std::string& indices) {
    // With four-character indices the record is 44 + 4 + 44 + 4 + 44 = 140 characters before the
    // sellable mark, which therefore sits at offset 140. The same indices text follows both
    // ingredients.
    return Padded(useItem, 44) + indices + Padded(onItem, 44) + indices + Padded(toProduce, 44) + sellable +
           "*";
}

std::string ReadFileBytes(const std::string& path) {
    // Binary, so line ends arrive unchanged. A file that cannot be opened reads as an empty string
    // and is not reported.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

void WriteFileBytes(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
    ASSERT_TRUE(out.good()) << path;
}

const RecipeRow* TableOrder(int listPosition) {
    // List position and table index are the same here, so a save through this function writes the
    // rows in table order.
    return &recipeTable[listPosition];
}

void RecipeTest::SetUp() {
    std::memset(recipeTable, 0, sizeof recipeTable);
    rowCount = 0;
    filePath[0] = '\0';
    fileTitle[0] = '\0';
    isDirty = 0;
    ClearUndoHistory();
    fileCalls = systemFileCalls;
    lastLoad = {};
    lastSave = {};
    // A new folder of a random name; creating it fails when the name is taken, so none is shared.
    std::random_device random;
    const auto base = std::filesystem::temp_directory_path();
    // create_directory returns false for a name already taken, and the next random name is tried;
    // folder stays empty until one is really made.
    for (int attempt = 0; folder.empty() && attempt < 100; ++attempt) {
        const auto candidate = base / ("quillax-recipe-" + std::to_string(random()));
        if (std::filesystem::create_directory(candidate)) {
            folder = candidate.generic_string();
        }
    }
    ASSERT_FALSE(folder.empty());
}

void RecipeTest::TearDown() {
    // Put back first, so that a call replaced by the test does not stay in place for the next one.
    fileCalls = systemFileCalls;
    MakeFoldersWritable(folder);
    std::error_code error;
    // With an error code, a failed removal becomes a test failure naming the folder instead of an
    // exception out of TearDown.
    std::filesystem::remove_all(folder, error);
    EXPECT_FALSE(error) << folder << ": " << error.message();
}

std::vector<std::string> RecipeTest::EntriesIn(const std::string& path) {
    std::vector<std::string> names;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(path, error)) {
        names.push_back(entry.path().filename().string());
    }
    // The file system lists entries in no fixed order; sorting lets tests compare against a
    // written list. A folder that cannot be opened gives an empty one.
    std::sort(names.begin(), names.end());
    return names;
}

bool RecipeTest::LoadBytes(const std::string& bytes) {
    std::string path = PathIn("load.txt");
    WriteFileBytes(path, bytes);
    lastLoad = LoadRecipeFile(path.c_str());
    return lastLoad.Loaded();
}

bool RecipeTest::SaveTo(const std::string& path) {
    // The save takes its target from the global filePath, not from an argument. The path goes in
    // through "%s", so a percent sign in a file name is copied as it is.
    std::snprintf(filePath, sizeof filePath, "%s", path.c_str());
    lastSave = SaveRecipeFile(TableOrder);
    return lastSave.Saved();
}
