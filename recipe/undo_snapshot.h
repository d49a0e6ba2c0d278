// SPDX-License-Identifier: MIT
#pragma once

// One level of undo: a copy of the whole table storage with rowCount, isDirty and the file name.

#include <cstdint>

// 1 exactly while a snapshot is held that RestoreUndoSnapshot may put back.
extern std::uint8_t undoAvailable;

void TakeUndoSnapshot();

// Puts the held snapshot back and has the recipe list rebuilt; does nothing when none is held.
// The indices come back as they were, without a re-index.
void RestoreUndoSnapshot();
