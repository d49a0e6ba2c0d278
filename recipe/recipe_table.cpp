// SPDX-License-Identifier: MIT

// Storage of the recipe table and the document state; the straight-scan lookup, and the re-index
// through a map from product name to row.

#include "recipe/recipe_table.h"

#include <cstring>
#include <string_view>
#include <unordered_map>

RecipeRow recipeTable[MAX_RECIPES];
std::int32_t rowCount;

char filePath[PATH_BUFFER_BYTES];
char fileTitle[PATH_BUFFER_BYTES];
std::uint8_t isDirty;

std::int32_t FindProducer(const char* name) {
    for (std::int32_t position = 0; position < rowCount; ++position) {
        if (std::strcmp(name, recipeTable[position].toProduce) == 0) {
            return position + 1;
        }
    }
    return 0;
}

void ReindexRecipes() {
    ReindexRows({recipeTable, static_cast<std::size_t>(rowCount)});
}

void ReindexRows(std::span<RecipeRow> rows) {
    // Each product name and the first row that produces it: a later row with the same product
    // leaves the entry as it is.
    std::unordered_map<std::string_view, std::int32_t> firstProducer;
    firstProducer.reserve(rows.size());
    for (std::size_t position = 0; position < rows.size(); ++position) {
        firstProducer.try_emplace(rows[position].toProduce, static_cast<std::int32_t>(position) + 1);
    }
    auto producerOf = [&firstProducer](const char* name) {
        const auto found = firstProducer.find(name);
        return found != firstProducer.end() ? found->second : 0;
    };
    for (RecipeRow& row : rows) {
        row.useIndex = producerOf(row.useItem);
        row.onIndex = producerOf(row.onItem);
    }
}
