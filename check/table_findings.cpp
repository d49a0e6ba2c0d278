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
#include "recipe/recipe_table.h"

namespace {

using Positions = std::vector<std::int32_t>;

void AppendRowList(std::string& message, const Positions& positions, const std::vector<RecordSource>& sources,
                   bool withNames) {
    for (std::size_t index = 0; index < positions.size(); ++index) {
        if (index > 0) {
            message += index + 1 == positions.size() ? " and " : ", ";
        }
        const std::int32_t position = positions[index];
        message += std::to_string(position + 1) + " (";
        if (withNames) {
            AppendQuoted(message, recipeTable[position].toProduce);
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
    explicit CycleFinder(std::int32_t rows) : order_(rows, UNVISITED), lowest_(rows), onStack_(rows, false) {}

    std::vector<Positions> Cycles() {
        for (std::int32_t position = 0; position < static_cast<std::int32_t>(order_.size()); ++position) {
            if (order_[position] == UNVISITED) {
                Visit(position);
            }
        }
        std::sort(cycles_.begin(), cycles_.end());
        return cycles_;
    }

private:
    static constexpr std::int32_t UNVISITED = -1;

    static std::array<std::int32_t, 2> Links(std::int32_t position) {
        const RecipeRow& row = recipeTable[position];
        return {row.useIndex, row.onIndex};
    }

    void Visit(std::int32_t position) {
        order_[position] = lowest_[position] = next_++;
        stack_.push_back(position);
        onStack_[position] = true;
        for (std::int32_t link : Links(position)) {
            if (link == 0) {
                continue;
            }
            const std::int32_t producer = link - 1;
            if (order_[producer] == UNVISITED) {
                Visit(producer);
                lowest_[position] = std::min(lowest_[position], lowest_[producer]);
            } else if (onStack_[producer]) {
                lowest_[position] = std::min(lowest_[position], order_[producer]);
            }
        }
        if (lowest_[position] == order_[position]) {
            TakeComponent(position);
        }
    }

    void TakeComponent(std::int32_t root) {
        Positions component;
        std::int32_t position;
        do {
            position = stack_.back();
            stack_.pop_back();
            onStack_[position] = false;
            component.push_back(position);
        } while (position != root);
        const auto links = Links(root);
        const bool makesOwnInput = links[0] == root + 1 || links[1] == root + 1;
        if (component.size() > 1 || makesOwnInput) {
            std::sort(component.begin(), component.end());
            cycles_.push_back(std::move(component));
        }
    }

    std::vector<std::int32_t> order_;
    std::vector<std::int32_t> lowest_;
    std::vector<bool> onStack_;
    Positions stack_;
    std::int32_t next_ = 0;
    std::vector<Positions> cycles_;
};

}  // namespace

void ReportDuplicateProducts(const std::vector<RecordSource>& sources, FindingStream& findings) {
    std::unordered_map<std::string_view, Positions> producers;
    for (std::int32_t position = 0; position < rowCount; ++position) {
        producers[recipeTable[position].toProduce].push_back(position);
    }
    // Each name once, at the line of its second producer, the first row whose product is ignored.
    for (std::int32_t position = 0; position < rowCount; ++position) {
        const std::string_view name = recipeTable[position].toProduce;
        const Positions& rows = producers[name];
        if (rows.size() < 2 || rows[1] != position) {
            continue;
        }
        std::string& message = findings.Begin(sources[position].line, FindingKind::DuplicateProduct);
        AppendQuoted(message, name);
        message += " is produced by rows ";
        AppendRowList(message, rows, sources, false);
        message += "; links go to row " + std::to_string(rows.front() + 1);
        findings.Emit();
    }
}

void ReportCycles(const std::vector<RecordSource>& sources, FindingStream& findings) {
    for (const Positions& cycle : CycleFinder(rowCount).Cycles()) {
        std::string& message = findings.Begin(sources[cycle.front()].line, FindingKind::Cycle);
        if (cycle.size() == 1) {
            message += "recipe chain runs into a cycle: row ";
            AppendRowList(message, cycle, sources, true);
            message += " makes its own input";
        } else {
            message += "recipe chain runs into a cycle: rows ";
            AppendRowList(message, cycle, sources, true);
            message += " make each other's inputs";
        }
        findings.Emit();
    }
}
