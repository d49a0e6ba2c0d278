// Quillax. Licensed under the project's licence.
#pragma once

// A hash index from product name to the lowest-numbered row that produces it, in fixed storage,
// and the linking of every row through it. Only the re-index and the file reader use it.

#include <cstddef>
#include <cstdint>

#include "recipe/recipe_limits.h"

// What the index knows of a name before it compares bytes: a hash of the name as a column of
// NAME_MAX_CHARS characters filled with blanks, and the name's length. Equal names have equal keys.
struct NameKey {
    std::uint32_t hash;
    std::uint32_t length;
};

struct RowKeys {
    NameKey useItem;
    NameKey onItem;
    NameKey toProduce;
};

// The keys of the rows being linked, one entry per row position.
extern RowKeys rowKeys[MAX_RECIPES];

// The key of a name that stands in column, NAME_MAX_CHARS characters filled with blanks, and is
// length characters long.
NameKey KeyOfColumn(const char* column, std::size_t length);

// The key of a name as the table holds it.
NameKey KeyOfName(const char (&name)[NAME_FIELD_BYTES]);

// Sets every row's useIndex and onIndex to the number of the lowest row whose toProduce equals the
// name byte for byte, or 0, given each row's keys in rowKeys.
void LinkRowsByKeys();
