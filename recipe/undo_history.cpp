// SPDX-License-Identifier: MIT

// The history of steps, and the packed rows each step keeps: a row is its position, its sellable
// flag and its three names up to their NULs, so a step costs what its names cost.

#include "recipe/undo_history.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <deque>
#include <numeric>
#include <string>

#include "recipe/recipe_table.h"
#include "recipe/row_edits.h"

namespace {

struct PackedRows {
    std::vector<char> bytes;
    int count = 0;
};

// The document's file name; kept by a step only when its change gave the document another one.
struct FileName {
    std::string path;
    std::string title;
    bool operator==(const FileName&) const = default;
};

struct UndoStep {
    PackedRows removed;   // positions in the table before the change
    PackedRows inserted;  // positions in the table after it
    std::uint8_t dirtyBefore = 0;
    std::uint8_t dirtyAfter = 0;
    bool renames = false;
    FileName nameBefore;
    FileName nameAfter;
};

// steps[0, nextStep) can be undone, newest last; steps[nextStep, end) can be redone.
std::deque<UndoStep> steps;
std::size_t nextStep = 0;
UndoStep pending;

FileName CurrentName() {
    return {filePath, fileTitle};
}

void NameDocument(const FileName& name) {
    std::snprintf(filePath, sizeof filePath, "%s", name.path.c_str());
    std::snprintf(fileTitle, sizeof fileTitle, "%s", name.title.c_str());
}

void AppendBytes(std::vector<char>& bytes, const void* data, std::size_t length) {
    const char* begin = static_cast<const char*>(data);
    bytes.insert(bytes.end(), begin, begin + length);
}

void Pack(PackedRows& packed, std::span<const int> positions) {
    for (const int position : positions) {
        const RecipeRow& row = recipeTable[position];
        const std::int32_t stored = position;
        AppendBytes(packed.bytes, &stored, sizeof stored);
        AppendBytes(packed.bytes, &row.sellable, sizeof row.sellable);
        for (const char* name : {row.useItem, row.onItem, row.toProduce}) {
            AppendBytes(packed.bytes, name, std::strlen(name) + 1);
        }
        ++packed.count;
    }
}

// Reads one packed row at offset into row, its name fields zero-filled; returns its position and
// moves offset past it.
int Unpack(const std::vector<char>& bytes, std::size_t& offset, RecipeRow& row) {
    std::int32_t position = 0;
    std::memcpy(&position, &bytes[offset], sizeof position);
    offset += sizeof position;
    row = RecipeRow{};
    std::memcpy(&row.sellable, &bytes[offset], sizeof row.sellable);
    offset += sizeof row.sellable;
    for (char* name : {row.useItem, row.onItem, row.toProduce}) {
        const std::size_t length = std::strlen(&bytes[offset]);
        std::memcpy(name, &bytes[offset], length);
        offset += length + 1;
    }
    return position;
}

std::vector<int> PositionsOf(const PackedRows& packed) {
    std::vector<int> positions;
    positions.reserve(static_cast<std::size_t>(packed.count));
    std::size_t offset = 0;
    RecipeRow row;
    for (int index = 0; index < packed.count; ++index) {
        positions.push_back(Unpack(packed.bytes, offset, row));
    }
    return positions;
}

// Puts the packed rows in at their positions, which are ascending and name where each row stands
// once all are in: each run of consecutive positions goes in as one block, after those before it.
void InsertRows(const PackedRows& packed) {
    std::vector<RecipeRow> run;
    int runStart = 0;
    std::size_t offset = 0;
    for (int index = 0; index < packed.count; ++index) {
        RecipeRow row;
        const int position = Unpack(packed.bytes, offset, row);
        if (!run.empty() && position != runStart + static_cast<int>(run.size())) {
            InsertRecipeRows(runStart, run.data(), static_cast<int>(run.size()));
            run.clear();
        }
        if (run.empty()) {
            runStart = position;
        }
        run.push_back(row);
    }
    if (!run.empty()) {
        InsertRecipeRows(runStart, run.data(), static_cast<int>(run.size()));
    }
}

// Takes the rows of `from` out of the table and puts those of `to` in.
SteppedRows Apply(const PackedRows& from, const PackedRows& to, std::uint8_t dirty, const FileName* name) {
    const std::vector<int> removed = PositionsOf(from);
    DeleteRecipeRows(removed);
    InsertRows(to);
    isDirty = dirty;
    if (name != nullptr) {
        NameDocument(*name);
    }
    SteppedRows stepped{PositionsOf(to), 0};
    if (!stepped.rows.empty()) {
        stepped.place = stepped.rows.front();
    } else if (!removed.empty()) {
        stepped.place = removed.front();
    }
    return stepped;
}

std::size_t PackedBytes(const PackedRows& packed) {
    return packed.bytes.capacity();
}

}  // namespace

std::vector<int> TablePositions(int first, int count) {
    std::vector<int> positions(static_cast<std::size_t>(std::max(count, 0)));
    std::iota(positions.begin(), positions.end(), first);
    return positions;
}

void BeginUndoStep() {
    pending = UndoStep{};
    pending.dirtyBefore = isDirty;
    pending.nameBefore = CurrentName();
}

void RecordRemovedRows(std::span<const int> positions) {
    Pack(pending.removed, positions);
}

void RecordInsertedRows(std::span<const int> positions) {
    Pack(pending.inserted, positions);
}

void EndUndoStep() {
    pending.dirtyAfter = isDirty;
    pending.renames = !(pending.nameBefore == CurrentName());
    if (pending.renames) {
        pending.nameAfter = CurrentName();
    } else {
        pending.nameBefore = FileName{};
    }
    pending.removed.bytes.shrink_to_fit();
    pending.inserted.bytes.shrink_to_fit();
    steps.erase(steps.begin() + static_cast<std::ptrdiff_t>(nextStep), steps.end());
    steps.push_back(std::move(pending));
    pending = UndoStep{};
    if (steps.size() > MAX_UNDO_STEPS) {
        steps.pop_front();
    }
    nextStep = steps.size();
}

bool CanUndo() {
    return nextStep > 0;
}

bool CanRedo() {
    return nextStep < steps.size();
}

SteppedRows UndoChange() {
    if (!CanUndo()) {
        return {};
    }
    --nextStep;
    const UndoStep& step = steps[nextStep];
    return Apply(step.inserted, step.removed, step.dirtyBefore, step.renames ? &step.nameBefore : nullptr);
}

SteppedRows RedoChange() {
    if (!CanRedo()) {
        return {};
    }
    const UndoStep& step = steps[nextStep];
    ++nextStep;
    return Apply(step.removed, step.inserted, step.dirtyAfter, step.renames ? &step.nameAfter : nullptr);
}

void ClearUndoHistory() {
    steps.clear();
    steps.shrink_to_fit();
    nextStep = 0;
    pending = UndoStep{};
}

void MarkUndoHistorySaved() {
    for (std::size_t index = 0; index < steps.size(); ++index) {
        steps[index].dirtyBefore = index == nextStep ? 0 : 1;
        steps[index].dirtyAfter = index + 1 == nextStep ? 0 : 1;
    }
}

std::size_t UndoHistoryBytes() {
    std::size_t bytes = 0;
    for (const UndoStep& step : steps) {
        bytes += sizeof step + PackedBytes(step.removed) + PackedBytes(step.inserted);
        for (const FileName* name : {&step.nameBefore, &step.nameAfter}) {
            bytes += name->path.capacity() + name->title.capacity();
        }
    }
    return bytes;
}
