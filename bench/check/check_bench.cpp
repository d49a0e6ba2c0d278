// SPDX-License-Identifier: MIT

// Checking a full file of 1024 records as the editor writes them, beside loading the same file
// into the editor's table.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "check/file_check.h"
#include "recipe/recipe_file.h"
#include "recipe/recipe_table.h"

namespace {

// A file of MAX_RECIPES records whose rows link to each other, some in cycles, in a folder of its own that is
// removed at exit; an empty path when the folder cannot be made.
class FullFileFolder {
public:
    FullFileFolder() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "quillax-check-bench-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) {
            return;
        }
        folder_ = pattern;
        file_ = (folder_ / "full.txt").string();
        std::ofstream out(file_, std::ios::binary);
        for (int row = 1; row <= MAX_RECIPES; ++row) {
            char line[160];
            const int use = (row * 7 + 3) % MAX_RECIPES + 1;
            const int on = (row * 13 + 5) % MAX_RECIPES + 1;
            std::snprintf(line, sizeof line, "Ingredient number %-26d%-4d%-44s%-4d%-44s%c*\r\n", use, use,
                          ("Ingredient number " + std::to_string(on)).c_str(), on,
                          ("Ingredient number " + std::to_string(row)).c_str(), row % 2 == 0 ? 'T' : 'F');
            out << line;
        }
    }
    ~FullFileFolder() {
        if (!folder_.empty()) {
            std::filesystem::remove_all(folder_);
        }
    }
    FullFileFolder(const FullFileFolder&) = delete;
    FullFileFolder& operator=(const FullFileFolder&) = delete;

    const std::string& File() const { return file_; }

private:
    std::filesystem::path folder_;
    std::string file_;
};

const std::string& FullFile() {
    static const FullFileFolder full;
    return full.File();
}

void BM_CheckFullFile(benchmark::State& state) {
    const char* path = FullFile().c_str();
    for (auto _ : state) {
        const int fd = open(path, O_RDONLY | O_CLOEXEC);
        QuietReport report;
        FileSummary summary;
        const bool read = CheckRecipeFile(fd, report, summary);
        close(fd);
        if (!read || summary.records.size() != MAX_RECIPES) {
            state.SkipWithError("the file did not check as a full file");
            return;
        }
    }
}

void BM_LoadFullFile(benchmark::State& state) {
    const char* path = FullFile().c_str();
    for (auto _ : state) {
        if (!LoadRecipeFile(path) || rowCount != MAX_RECIPES) {
            state.SkipWithError("the file did not load");
            return;
        }
    }
}

BENCHMARK(BM_CheckFullFile)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LoadFullFile)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
