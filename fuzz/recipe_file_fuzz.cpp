// SPDX-License-Identifier: MIT

// Feeds arbitrary bytes to the recipe file reader. After every input the table must hold its
// invariants, read the same whether the bytes arrive in one block or a few at a time, and survive
// save, load, save with identical bytes.

#include <stdlib.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "recipe/file_calls.h"
#include "recipe/recipe_file.h"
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
    Check(rowCount >= 0 && rowCount <= MAX_RECIPES, "row count within the table");
    for (std::int32_t position = 0; position < rowCount; ++position) {
        const RecipeRow& row = recipeTable[position];
        Check(NameIsBounded(row.useItem) && NameIsBounded(row.onItem) && NameIsBounded(row.toProduce),
              "names end within 45 bytes");
        Check(LinkIsNoneOrARowInUse(row.useIndex) && LinkIsNoneOrARowInUse(row.onIndex),
              "links are 0 or name rows in use");
        Check(row.useIndex == FindProducer(row.useItem) && row.onIndex == FindProducer(row.onItem),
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
    Check(SaveRecipeFile(TableOrder), "the save succeeds");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static RecipeRow firstRead[MAX_RECIPES];
    const std::string input = Folder() + "/input.txt";
    const std::string first = Folder() + "/first.txt";
    const std::string second = Folder() + "/second.txt";
    {
        std::ofstream out(input, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }

    fileCalls = systemFileCalls;
    Check(LoadRecipeFile(input.c_str()), "a readable file loads");
    CheckTable();
    std::memcpy(firstRead, recipeTable, sizeof firstRead);
    std::int32_t firstCount = rowCount;

    readLimit = size == 0 ? 1 : 1 + data[0] % 13;
    fileCalls.read = ReadAFew;
    Check(LoadRecipeFile(input.c_str()), "a readable file loads a few bytes at a time");
    fileCalls = systemFileCalls;
    Check(SameRows(firstRead, firstCount), "the table does not depend on how the bytes arrive");

    Save(first);
    Check(LoadRecipeFile(first.c_str()), "a saved file loads");
    CheckTable();
    Check(SameRows(firstRead, firstCount), "a saved file loads as the table it came from");
    Save(second);
    Check(ReadAll(first) == ReadAll(second), "save, load, save gives the same bytes");
    return 0;
}
