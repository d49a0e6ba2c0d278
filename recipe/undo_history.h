// SPDX-License-Identifier: MIT
#pragma once

// Undo and Redo through the table's recent changes. A step keeps only what its change touched:
// the rows it removed and the rows it inserted, each with its table position, names and sellable
// flag, isDirty before and after, and the file name when the change gave the document another
// one (New leaves it without). The indices are not kept, since every change re-indexes:
// stepping re-indexes the table, which gives them back as they were.

#include <cstddef>
#include <span>
#include <vector>

constexpr int MAX_UNDO_STEPS = 128;

// A change is recorded around it. Positions are ascending table positions: those of the removed
// rows as the table stands before they go, those of the inserted rows once they are in. A row
// that is edited in place is removed and inserted at the same position.
void BeginUndoStep();
void RecordRemovedRows(std::span<const int> positions);
void RecordInsertedRows(std::span<const int> positions);
// The positions first to first + count - 1, for a block of rows.
std::vector<int> TablePositions(int first, int count);
// The step joins the history and the steps that could have been redone are dropped; beyond
// MAX_UNDO_STEPS the oldest step goes.
void EndUndoStep();

bool CanUndo();
bool CanRedo();

// The table positions that the rows of a step hold once it was undone or redone, and where the
// change took place, for a step that leaves none of its rows in the table.
struct SteppedRows {
    std::vector<int> rows;
    int place = -1;  // -1 when there was no step to take
};

// Puts the table, rowCount, isDirty and the file name back as they were before the last change
// that was not undone, or forward again as the next change that can be redone left them.
SteppedRows UndoChange();
SteppedRows RedoChange();

void ClearUndoHistory();

// The table was written to its file: from here on, a step that leads away from this state leaves
// the document changed, and a step that leads back to it leaves it unchanged.
void MarkUndoHistorySaved();

// What the history holds in memory, its records included.
std::size_t UndoHistoryBytes();
