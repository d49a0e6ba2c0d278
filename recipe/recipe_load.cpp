// SPDX-License-Identifier: MIT

// LoadRecipeFile: every chunk of exactly one record line and its line end becomes a row; all other
// chunks are skipped without a word.

#include <fcntl.h>

#include <algorithm>

#include "recipe/file_calls.h"
#include "recipe/hooks.h"
#include "recipe/producer_index.h"
#include "recipe/recipe_file.h"
#include "recipe/recipe_record.h"
#include "recipe/text_reader.h"

namespace {

// The rows of the file being read, kept apart from the document's table until the whole file was
// read, so that a failed read leaves the table as it was.
RecipeRow loadedRows[MAX_RECIPES];

}  // namespace

bool LoadRecipeFile(const char* path) {
    int fd = fileCalls.open(path, O_RDONLY | O_CLOEXEC, 0);
    if (fd < 0) {
        return false;
    }
    TextChunkReader reader(fd);
    std::int32_t rows = 0;
    bool tooManyRecords = false;
    auto takeRecord = [&](const char* line) {
        if (rows == MAX_RECIPES) {
            tooManyRecords = true;
            return false;
        }
        ParseRecord(line, loadedRows[rows], rowKeys[rows]);
        ++rows;
        return true;
    };
    TextChunk chunk;
    ChunkStatus status = ChunkStatus::Chunk;
    while (!tooManyRecords) {
        reader.TakeRecordLines(takeRecord);
        if (tooManyRecords || (status = reader.ReadChunk(chunk)) != ChunkStatus::Chunk) {
            break;
        }
        if (chunk.measuredLength == RECORD_LINE_CHARS + 1) {
            takeRecord(chunk.text);
        }
    }
    fileCalls.close(fd);
    if (status == ChunkStatus::ReadError) {
        return false;
    }
    std::copy(loadedRows, loadedRows + rows, recipeTable);
    rowCount = rows;
    // The re-index, with the keys that were taken while the records were read.
    LinkReadRowsByKeys();
    if (tooManyRecords) {
        ReportToUser("Recipe file holds more than 1024 recipes; only the first 1024 were loaded");
    }
    return true;
}
