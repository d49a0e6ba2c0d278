// SPDX-License-Identifier: MIT

// Checking a full file of 1024 records as the editor writes them, beside loading the same file
// into the editor's table.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "check/file_check.h"
#include "recipe/recipe_load.h"
#include "recipe/recipe_table.h"

namespace {

// A file of MAX_RECIPES records whose rows link to each other, some in cycles. It is never given a
// name in a folder, so nothing is left behind; the editor's reader opens it by its descriptor's
// name. -1 when it cannot be made.
int MakeFullFile() {
    const int fd = open(std::filesystem::temp_directory_path().c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
    if (fd < 0) {
        return -1;
    }
    std::string bytes;
    for (int row = 1; row <= MAX_RECIPES; ++row) {
        char line[160];
        const int use = (row * 7 + 3) % MAX_RECIPES + 1;
        const int on = (row * 13 + 5) % MAX_RECIPES + 1;
        std::snprintf(line, sizeof line, "Ingredient number %-26d%-4d%-44s%-4d%-44s%c*\r\n", use, use,
                      ("Ingredient number " + std::to_string(on)).c_str(), on,
                      ("Ingredient number " + std::to_string(row)).c_str(), row % 2 == 0 ? 'T' : 'F');
        bytes += line;
    }
    if (write(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size())) {
        close(fd);
        return -1;
    }
    return fd;
}

int FullFile() {
    static const int fd = MakeFullFile();
    return fd;
}

// Says nothing, as --quiet does, but keeps how many records the check read.
class RecordCount : public QuietReport {
public:
    void BeginFile(const std::string&, const std::vector<RecordPlace>& placed) override {
        records = placed.size();
    }
    std::size_t records = 0;
};

void BM_CheckFullFile(benchmark::State& state) {
    const int fd = FullFile();
    for (auto _ : state) {
        RecordCount report;
        const bool read =
            lseek(fd, 0, SEEK_SET) == 0 && CheckRecipeFile(fd, "full.txt", report).failure.empty();
        if (!read || report.records != MAX_RECIPES) {
            state.SkipWithError("the file did not check as a full file");
            return;
        }
    }
}

void BM_LoadFullFile(benchmark::State& state) {
    const std::string path = "/proc/self/fd/" + std::to_string(FullFile());
    for (auto _ : state) {
        if (!LoadRecipeFile(path.c_str()).Loaded() || rowCount != MAX_RECIPES) {
            state.SkipWithError("the file did not load");
            return;
        }
    }
}

BENCHMARK(BM_CheckFullFile)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LoadFullFile)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
