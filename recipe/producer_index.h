// Quillax. Licensed under the project's licence.
#pragma once

// A hash index from product name to the lowest-numbered row that produces it, in fixed storage.
// It reflects the table as it was when it was last built; only the re-index uses it.

#include <cstdint>

#include "recipe/recipe_limits.h"

void BuildProducerIndex();

// The same answer as FindProducer for the table the index was built from. Takes a whole name
// field, since the lookup reads it a word at a time.
std::int32_t LookUpProducer(const char (&name)[NAME_FIELD_BYTES]);
