// SPDX-License-Identifier: MIT

// The re-index against the straight scan it replaces, and reading and writing a full file beside
// a floor that only reads the same file's bytes into memory.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "recipe/recipe_load.h"
#include "recipe/recipe_save.h"
#include "recipe/recipe_table.h"

namespace {

// Taking the field as an array reference keeps its real size for sizeof. Clearing it first leaves
// no bytes of a longer, earlier name behind the terminator. The text is cut at NAME_MAX_CHARS, and
// the number stands last, so a longer prefix could cut off the digits that tell names apart.
void PutName(char (&field)[NAME_FIELD_BYTES], const char* format, int number) {
    std::memset(field, 0, sizeof field);
    std::snprintf(field, NAME_MAX_CHARS + 1, format, number);
}

// Names as long as a real file's, so each comparison reads most of a field.
void FillTable(bool oneProduct) {
    rowCount = MAX_RECIPES;
    for (int position = 0; position < MAX_RECIPES; ++position) {
        RecipeRow& row = recipeTable[position];
        // With 1024 rows, the odd factors 7 and 13 share no divisor with the row count, so each
        // column names every number from 0 to 1023 once, in scattered order: position 200 uses
        // 1403 % 1024 = 379.
        PutName(row.useItem, "Ingredient made of many things, number %d", (position * 7 + 3) % MAX_RECIPES);
        PutName(row.onItem, "Ingredient made of many things, number %d", (position * 13 + 5) % MAX_RECIPES);
        // With oneProduct every row makes number 0, so only position 731 uses a produced item and
        // only 551 has one in onItem; the other names have no producer.
        PutName(row.toProduce, "Ingredient made of many things, number %d", oneProduct ? 0 : position);
        row.sellable = position % 2;
    }
}

void ReindexByStraightScan() {
    for (std::int32_t position = 0; position < rowCount; ++position) {
        recipeTable[position].useIndex = FindProducer(recipeTable[position].useItem);
        recipeTable[position].onIndex = FindProducer(recipeTable[position].onItem);
    }
}

// Leaves the table as ReindexRecipes indexed it and stops at the first row where either index
// differs from the scan's.
bool ReindexAgreesWithScan() {
    ReindexRecipes();
    for (std::int32_t position = 0; position < rowCount; ++position) {
        const RecipeRow& row = recipeTable[position];
        if (row.useIndex != FindProducer(row.useItem) || row.onIndex != FindProducer(row.onItem)) {
            return false;
        }
    }
    return true;
}

// Filling and checking happen before the timed loop. Reindexing leaves the names alone, so every
// pass repeats the same lookups.
void Reindex(benchmark::State& state, bool oneProduct, void (*reindex)()) {
    FillTable(oneProduct);
    if (!ReindexAgreesWithScan()) {
        state.SkipWithError("the index and the straight scan disagree");
        return;
    }
    for (auto _ : state) {
        reindex();
        // Makes the compiler treat the table's writes as seen, so that it cannot drop them.
        benchmark::ClobberMemory();
    }
}

void BM_ReindexDistinctNames(benchmark::State& state) {
    Reindex(state, false, ReindexRecipes);
}
void BM_ReindexDistinctNamesStraightScan(benchmark::State& state) {
    Reindex(state, false, ReindexByStraightScan);
}
void BM_ReindexOneProduct(benchmark::State& state) {
    Reindex(state, true, ReindexRecipes);
}
void BM_ReindexOneProductStraightScan(benchmark::State& state) {
    Reindex(state, true, ReindexByStraightScan);
}

BENCHMARK(BM_ReindexDistinctNames);
BENCHMARK(BM_ReindexDistinctNamesStraightScan);
BENCHMARK(BM_ReindexOneProduct);
BENCHMARK(BM_ReindexOneProductStraightScan);

// Gives the save its rows by list position; here the list is in table order.
const RecipeRow* TableOrder(int listPosition) {
    return &recipeTable[listPosition];
}

// A full file written once by the program itself, in a folder of its own that is removed at exit.
// An empty path when the folder cannot be made, which the benchmarks report as a file that did not
// load.
class FullFileFolder {
public:
    FullFileFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "quillax-bench-XXXXXX").string();
        // mkdtemp writes the chosen name over the X's, hence the mutable string.
        if (mkdtemp(pattern.data()) == nullptr) {
            return;
        }
        // Set only once the folder exists, which is how the destructor knows there is something to
        // remove.
        folder_ = pattern;
        file_ = (folder_ / "full.txt").string();
        FillTable(false);
        // SaveRecipeFile takes no path, so the global filePath must be set before the call.
        std::snprintf(filePath, sizeof filePath, "%s", file_.c_str());
        SaveRecipeFile(TableOrder);
    }
    ~FullFileFolder() {
        if (!folder_.empty()) {
            std::filesystem::remove_all(folder_);
        }
    }
    // A copy would remove the same folder a second time, perhaps while the other still needs it.
    FullFileFolder(const FullFileFolder&) = delete;
    FullFileFolder& operator=(const FullFileFolder&) = delete;

    const std::string& File() const { return file_; }

private:
    std::filesystem::path folder_;
    std::string file_;
};

// Built on the first call, which also overwrites the table and filePath; later calls only return
// the path, which stays valid until exit.
const std::string& FullFile() {
    static const FullFileFolder full;
    return full.File();
}

void BM_ReadFileFloor(benchmark::State& state) {
    static char bytes[2 * MAX_RECIPES * (RECORD_LINE_CHARS + 2)];
    const char* path = FullFile().c_str();
    for (auto _ : state) {
        int fd = open(path, O_RDONLY | O_CLOEXEC);
        ssize_t total = 0;
        // A read may return only part of the file, so it goes on at the offset reached until read
        // gives 0 or an error.
        for (ssize_t got; (got = read(fd, bytes + total, sizeof bytes - total)) > 0;) {
            total += got;
        }
        close(fd);
        benchmark::DoNotOptimize(total);
        benchmark::ClobberMemory();
    }
}

void BM_LoadRecipeFile(benchmark::State& state) {
    const char* path = FullFile().c_str();
    for (auto _ : state) {
        if (!LoadRecipeFile(path).Loaded() || rowCount != MAX_RECIPES) {
            state.SkipWithError("the file did not load");
            return;
        }
    }
}

void BM_SaveRecipeFile(benchmark::State& state) {
    // Called for its side effect: filePath must name the file before the load below, which refills
    // the table whatever ran earlier.
    FullFile();
    LoadRecipeFile(filePath);
    for (auto _ : state) {
        if (!SaveRecipeFile(TableOrder).Saved()) {
            state.SkipWithError("the file was not saved");
            return;
        }
    }
}

BENCHMARK(BM_ReadFileFloor);
BENCHMARK(BM_LoadRecipeFile);
BENCHMARK(BM_SaveRecipeFile)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
