// SPDX-License-Identifier: MIT

// Feeds arbitrary bytes to the recipe file reader, as they are and grown to several hundred
// kilobytes. After every input the table must hold its invariants, read the same whether the bytes
// arrive in one block or a few at a time, and survive save, load, save with identical bytes.

#include <stdlib.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unordered_map>

#include "recipe/files/file_calls.h"
#include "recipe/recipe_load.h"
#include "recipe/recipe_save.h"
#include "recipe/recipe_table.h"

namespace {

// A folder of its own, in memory where the system offers one, since every input is saved twice.
// Kept in plain storage, so that it is still there when the folder is removed at exit.
char folderPath[] = "/dev/shm/quillax-fuzz-XXXXXX";

const std::string& Folder() {
    static const std::string folder = [] {
        if (mkdtemp(folderPath) == nullptr) {
            std::strcpy(folderPath, "/tmp/quillax-fuzz-XXXXXX");
            if (mkdtemp(folderPath) == nullptr) {
                std::perror("mkdtemp");
                std::abort();
            }
        }
        std::atexit([] { std::filesystem::remove_all(folderPath); });
        return std::string(folderPath);
    }();
    return folder;
}

void Check(bool holds, const char* what) {
    if (!holds) {
        std::fprintf(stderr, "broken: %s\n", what);
        std::abort();
    }
}

std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

bool NameIsBounded(const char* name) {
    return std::memchr(name, '\0', NAME_MAX_CHARS + 1) != nullptr;
}

bool LinkIsNoneOrARowInUse(std::int32_t index) {
    return index >= 0 && index <= rowCount;
}

void CheckTable() {
    // The straight scan asked once per name: a grown input repeats its few names over many rows.
    std::unordered_map<std::string, std::int32_t> producers;
    auto straightScan = [&producers](const char* name) {
        auto [entry, added] = producers.try_emplace(name, 0);
        if (added) {
            entry->second = FindProducer(name);
        }
        return entry->second;
    };
    Check(rowCount >= 0 && rowCount <= MAX_RECIPES, "row count within the table");
    for (std::int32_t position = 0; position < rowCount; ++position) {
        const RecipeRow& row = recipeTable[position];
        Check(NameIsBounded(row.useItem) && NameIsBounded(row.onItem) && NameIsBounded(row.toProduce),
              "names end within 45 bytes");
        Check(LinkIsNoneOrARowInUse(row.useIndex) && LinkIsNoneOrARowInUse(row.onIndex),
              "links are 0 or name rows in use");
        Check(row.useIndex == straightScan(row.useItem) && row.onIndex == straightScan(row.onItem),
              "links agree with the straight scan");
        Check(row.sellable <= 1, "sellable is 0 or 1");
    }
}

const RecipeRow* TableOrder(int listPosition) {
    return &recipeTable[listPosition];
}

std::size_t readLimit;

ssize_t ReadAFew(int fd, void* buffer, size_t count) {
    return ::read(fd, buffer, count < readLimit ? count : readLimit);
}

bool SameRows(const RecipeRow* rows, std::int32_t count) {
    if (count != rowCount) {
        return false;
    }
    for (std::int32_t position = 0; position < count; ++position) {
        const RecipeRow& left = rows[position];
        const RecipeRow& right = recipeTable[position];
        if (std::strcmp(left.useItem, right.useItem) != 0 || std::strcmp(left.onItem, right.onItem) != 0 ||
            std::strcmp(left.toProduce, right.toProduce) != 0 || left.sellable != right.sellable) {
            return false;
        }
    }
    return true;
}

void Save(const std::string& path) {
    std::snprintf(filePath, sizeof filePath, "%s", path.c_str());
    Check(SaveRecipeFile(TableOrder).Saved(), "the save succeeds");
}

// The size an input is grown to before it is fed again: several of the reader's blocks.
constexpr std::size_t GROWN_INPUT_BYTES = 300 * 1024;

// The input's bytes repeated until they pass the grown size, so that its records and long lines
// lie across the reader's block edges, each edge at another offset of the input. The first byte
// moves the end by up to a block, so that the last piece also varies.
std::string Grown(const std::string& bytes) {
    const std::size_t target = GROWN_INPUT_BYTES + static_cast<unsigned char>(bytes[0]) * 257;
    std::string grown;
    grown.reserve(target + bytes.size());
    while (grown.size() < target) {
        grown += bytes;
    }
    return grown;
}

// Loads the bytes in whole reads, and again in reads of readSize bytes; saves, loads and saves.
void CheckFile(const std::string& bytes, std::size_t readSize) {
    static RecipeRow firstRead[MAX_RECIPES];
    const std::string input = Folder() + "/input.txt";
    const std::string first = Folder() + "/first.txt";
    const std::string second = Folder() + "/second.txt";
    {
        std::ofstream out(input, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }

    fileCalls = systemFileCalls;
    Check(LoadRecipeFile(input.c_str()).Loaded(), "a readable file loads");
    CheckTable();
    std::memcpy(firstRead, recipeTable, sizeof firstRead);
    std::int32_t firstCount = rowCount;

    readLimit = readSize;
    fileCalls.read = ReadAFew;
    Check(LoadRecipeFile(input.c_str()).Loaded(), "a readable file loads a few bytes at a time");
    fileCalls = systemFileCalls;
    Check(SameRows(firstRead, firstCount), "the table does not depend on how the bytes arrive");

    Save(first);
    Check(LoadRecipeFile(first.c_str()).Loaded(), "a saved file loads");
    CheckTable();
    Check(SameRows(firstRead, firstCount), "a saved file loads as the table it came from");
    Save(second);
    Check(ReadAll(first) == ReadAll(second), "save, load, save gives the same bytes");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    const std::size_t fewBytes = size == 0 ? 1 : 1 + data[0] % 13;
    CheckFile(input, fewBytes);
    // A grown input takes many times as long, so only a quarter of the inputs, chosen by their
    // first byte, are grown as well. Reads of a few bytes would make it slower still; odd sizes of
    // some kilobytes still end the reads at ever different places.
    if (size > 0 && data[0] % 4 == 0) {
        CheckFile(Grown(input), fewBytes * 4093);
    }
    return 0;
}
