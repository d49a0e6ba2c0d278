// SPDX-License-Identifier: MIT

// Products made by several rows, and cycles among the rows' links.

#include "check/table_findings.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

#include "check/message_text.h"

namespace {

using Positions = std::vector<std::int32_t>;

// Each row's number, and its product or else its line.
void AppendRowList(std::string& message, const Positions& positions, std::span<const RecipeRow> rows,
                   const std::vector<RecordSource>& sources, bool withNames) {
    for (std::size_t index = 0; index < positions.size(); ++index) {
        if (index > 0) {
            // Three rows read "1 (...), 4 (...) and 9 (...)"; two are joined by "and" alone.
            message += index + 1 == positions.size() ? " and " : ", ";
        }
        const std::int32_t position = positions[index];
        // Positions count from 0, while messages and links number the rows from 1.
        message += std::to_string(position + 1) + " (";
        if (withNames) {
            AppendQuoted(message, rows[position].toProduce);
        } else {
            message += "line " + std::to_string(sources[position].line);
        }
        message += ")";
    }
}

// Tarjan's strongly connected components over the rows, each row pointing at the rows that produce
// its two inputs. A component of several rows, or a row that makes its own input, is a cycle.
class CycleFinder {
public:
    // Keeps a view of the rows, not a copy, so they must outlive the finder. The vectors hold one
    // entry per row, indexed by position.
    explicit CycleFinder(std::span<const RecipeRow> rows)
        : rows(rows), order(rows.size(), UNVISITED), lowest(rows.size()), onStack(rows.size(), false) {}

    // Starts a visit at every row that no earlier visit reached, so separate chains are all
    // covered. No row is in two components and each is sorted, so the final sort orders the cycles
    // by their lowest row. The result is returned by value, which lets a caller loop over it after
    // a temporary finder is gone.
    std::vector<Positions> Cycles() {
        for (std::int32_t position = 0; position < static_cast<std::int32_t>(order.size()); ++position) {
            if (order[position] == UNVISITED) {
                Visit(position);
            }
        }
        std::sort(cycles.begin(), cycles.end());
        return cycles;
    }

private:
    static constexpr std::int32_t UNVISITED = -1;

    std::array<std::int32_t, 2> Links(std::int32_t position) const {
        const RecipeRow& row = rows[position];
        return {row.useIndex, row.onIndex};
    }

    // Numbers the rows in the order they are reached and follows links depth first, recursing once
    // for each new row on a chain. lowest starts as the row's own number and drops when a link
    // leads back to a row still on the stack. If rows 1 and 2 need each other, row 1 gets 0 and
    // row 2 gets 1; row 2's link back lowers its value to 0, so only row 1 closes a component,
    // which holds both.
    void Visit(std::int32_t position) {
        order[position] = lowest[position] = next++;
        stack.push_back(position);
        onStack[position] = true;
        for (std::int32_t link : Links(position)) {
            // 0 means that no row produces the input. It has to be skipped before 1 is subtracted,
            // or it would index position -1.
            if (link == 0) {
                continue;
            }
            const std::int32_t producer = link - 1;
            if (order[producer] == UNVISITED) {
                Visit(producer);
                lowest[position] = std::min(lowest[position], lowest[producer]);
            } else if (onStack[producer]) {
                lowest[position] = std::min(lowest[position], order[producer]);
            }
        }
        // Nothing reached from here leads further back, so this row and all those above it on the
        // stack form one component.
        if (lowest[position] == order[position]) {
            TakeComponent(position);
        }
    }

    // Pops down to and including root, which therefore has to be on the stack.
    void TakeComponent(std::int32_t root) {
        Positions component;
        std::int32_t position;
        do {
            position = stack.back();
            stack.pop_back();
            onStack[position] = false;
            component.push_back(position);
        } while (position != root);
        const auto links = Links(root);
        // A component of one row is usually just a row without a cycle, so its own links decide.
        // They count from 1, hence root + 1.
        const bool makesOwnInput = links[0] == root + 1 || links[1] == root + 1;
        if (component.size() > 1 || makesOwnInput) {
            // Rows come off the stack last visited first; sorting puts the lowest in front, where
            // ReportCycles takes the line of its finding.
            std::sort(component.begin(), component.end());
            cycles.push_back(std::move(component));
        }
    }

    std::span<const RecipeRow> rows;
    std::vector<std::int32_t> order;
    std::vector<std::int32_t> lowest;
    std::vector<bool> onStack;
    Positions stack;
    std::int32_t next = 0;
    std::vector<Positions> cycles;
};

}  // namespace

void ReportDuplicateProducts(std::span<const RecipeRow> rows, const std::vector<RecordSource>& sources,
                             FindingStream& findings) {
    const auto count = static_cast<std::int32_t>(rows.size());
    // The keys are views into the names in rows, so the rows must stay in place while the map is
    // used. The first pass fills it in table order, which leaves each list ascending.
    std::unordered_map<std::string_view, Positions> producers;
    for (std::int32_t position = 0; position < count; ++position) {
        producers[rows[position].toProduce].push_back(position);
    }
    // Each name once, at the line of its second producer, the first row whose product is ignored.
    for (std::int32_t position = 0; position < count; ++position) {
        const std::string_view name = rows[position].toProduce;
        const Positions& producersOfName = producers[name];
        // If rows 3, 5 and 9 make the same product, the list is 2, 4, 8 and only position 4
        // passes. The finding then names all three rows and says that links go to row 3. Walking
        // the rows again, not the map, keeps the findings in table order.
        if (producersOfName.size() < 2 || producersOfName[1] != position) {
            continue;
        }
        std::string& message = findings.Begin(sources[position].line, FindingKind::DuplicateProduct);
        AppendQuoted(message, name);
        message += " is produced by rows ";
        AppendRowList(message, producersOfName, rows, sources, false);
        message += "; links go to row " + std::to_string(producersOfName.front() + 1);
        findings.Emit();
    }
}

void ReportCycles(std::span<const RecipeRow> rows, const std::vector<RecordSource>& sources,
                  FindingStream& findings) {
    for (const Positions& cycle : CycleFinder(rows).Cycles()) {
        // One finding per cycle, however many rows it has, placed at its lowest row.
        std::string& message = findings.Begin(sources[cycle.front()].line, FindingKind::Cycle);
        if (cycle.size() == 1) {
            message += "recipe chain runs into a cycle: row ";
            AppendRowList(message, cycle, rows, sources, true);
            message += " makes its own input";
        } else {
            message += "recipe chain runs into a cycle: rows ";
            AppendRowList(message, cycle, rows, sources, true);
            message += " make each other's inputs";
        }
        findings.Emit();
    }
}
