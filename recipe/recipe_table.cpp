// SPDX-License-Identifier: MIT

// Storage of the recipe table and the document state; the straight-scan lookup and the re-index.

#include "recipe/recipe_table.h"

#include <cstring>

#include "recipe/producer_index.h"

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
    for (std::int32_t position = 0; position < rowCount; ++position) {
        const RecipeRow& row = recipeTable[position];
        rowKeys[position] = {KeyOfName(row.useItem), KeyOfName(row.onItem), KeyOfName(row.toProduce)};
    }
    LinkRowsByKeys();
}
