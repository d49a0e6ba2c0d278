// SPDX-License-Identifier: MIT

// SaveRecipeFile: the rows in display order as record lines, handed to the safe file replacement.

#include "recipe/recipe_save.h"
#include "recipe/files/file_replace.h"
#include "recipe/recipe_record.h"
#include "recipe/remembered_file.h"
#include "recipe/undo_history.h"

namespace {

// A save lays the rows out as records in this one static buffer, in the order the caller's list
// shows them, and hands them over in a single call. Only a completed replacement reaches the steps
// that settle the document state.
char fileBytes[MAX_RECIPES * RECORD_FILE_BYTES];

std::size_t FormatInDisplayOrder(const DisplayOrder& displayOrder) {
    std::size_t length = 0;
    for (int listPosition = 0; listPosition < rowCount; ++listPosition) {
        const RecipeRow* row = displayOrder(listPosition);
        if (row != nullptr) {
            FormatRecord(*row, fileBytes + length);
            length += RECORD_FILE_BYTES;
        }
    }
    return length;
}

}  // namespace

SaveResult SaveRecipeFile(const DisplayOrder& displayOrder) {
    if (filePath[0] == '\0') {
        return {SaveOutcome::NoFileName, ""};
    }
    // Must precede the formatting, which copies the indices into the record lines.
    ReindexRecipes();
    char keptAt[PATH_MAX];
    switch (ReplaceFileContents(filePath, fileBytes, FormatInDisplayOrder(displayOrder), keptAt)) {
        case ReplaceOutcome::OpenFailed:
            return {SaveOutcome::OpenFailed, ""};
        case ReplaceOutcome::WriteFailed:
            return {SaveOutcome::WriteFailed, ""};
        case ReplaceOutcome::Damaged:
            return {SaveOutcome::Damaged, keptAt};
        case ReplaceOutcome::Replaced:
            break;
    }
    // The write may have given the file a new identity; left unremembered, ChangedSinceRemembered
    // could take this save for another program's change.
    RememberFileIdentity(filePath);
    isDirty = 0;
    MarkUndoHistorySaved();
    return {SaveOutcome::Saved, ""};
}
