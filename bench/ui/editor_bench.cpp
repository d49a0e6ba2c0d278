// Quillax. Licensed under the project's licence.

// The editor's actions timed through the headless driver, as a user gives them, at 128 to 1024
// rows: each figure includes the hand-over between the user's script and the program.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "platform/core/listview/listview.h"
#include "platform/headless/headless.h"
#include "recipe/recipe_table.h"
#include "resources/resource_ids.h"
#include "tests/support/fresh_program_state.h"
#include "ui/recipe_list.h"

namespace {

using headless::ModCtrl;
using headless::Session;

// Row 1 makes its own inputs; every other row uses the product of a row spread across the table,
// so the links and the sort keys are all different.
std::string RecipeFileOf(int rows) {
    std::string text;
    char line[256];
    for (int i = 0; i < rows; ++i) {
        char use[32], on[32], produce[32];
        if (i == 0) {
            std::strcpy(use, "Salt");
            std::strcpy(on, "Salt");
            std::strcpy(produce, "Salt");
        } else {
            std::snprintf(use, sizeof use, "Part %04d", (i * 37 + 11) % rows);
            std::snprintf(on, sizeof on, "Tool %04d", (i * 101) % rows);
            std::snprintf(produce, sizeof produce, "Part %04d", i);
        }
        std::snprintf(line, sizeof line, "%-44s%-4d%-44s%-4d%-44s%c*\r\n", use, 0, on, 0, produce,
                      i % 2 == 0 ? 'T' : 'F');
        text += line;
    }
    return text;
}

std::string WriteRecipeFile(int rows) {
    const std::filesystem::path path =
        std::filesystem::temp_directory_path() /
        ("quillax-ui-bench-" + std::to_string(getpid()) + "-" + std::to_string(rows) + ".txt");
    std::ofstream(path, std::ios::binary) << RecipeFileOf(rows);
    return path.string();
}

void Open(Session& session, const std::string& path) {
    session.ChooseMenuItem(IDM_OPEN);
    session.AnswerFileDialog(path);
}

// Runs the program fresh on a file of the given number of rows, then the benchmark's loop.
void RunOnFile(benchmark::State& state, int rows,
               const std::function<void(Session&, const std::string& path)>& loop) {
    quillax_test::ResetProgramState();
    const std::string path = WriteRecipeFile(rows);
    headless::RunProgram([&](Session& session) {
        Open(session, path);
        loop(session, path);
    });
    std::filesystem::remove(path);
    state.SetComplexityN(state.range(0));
}

int Rows(const benchmark::State& state) {
    return static_cast<int>(state.range(0));
}

// The rows a page of the list shows below its heading row.
int VisibleRows() {
    RECT client{};
    GetClientRect(recipeList, &client);
    return (client.bottom - client.top) / headless::LINE_HEIGHT - 1;
}

// Asks for every cell of the first page as painting it does.
void PaintVisibleCells() {
    const int rows = std::min(VisibleRows(), rowCount);
    for (int item = 0; item < rows; ++item) {
        for (int column = 0; column < RECIPE_COLUMN_COUNT; ++column) {
            benchmark::DoNotOptimize(platform::core::listview::CellText(recipeList, item, column));
        }
    }
}

void OpenAndPaintVisibleCells(benchmark::State& state) {
    RunOnFile(state, Rows(state), [&](Session& session, const std::string& path) {
        state.counters["visible rows"] = VisibleRows();
        for (auto _ : state) {
            Open(session, path);
            PaintVisibleCells();
        }
    });
}

// The headless driver reads every item's cells, as a list tall enough to show them all would.
void PaintEveryCell(benchmark::State& state) {
    RunOnFile(state, Rows(state), [&](Session& session, const std::string&) {
        for (auto _ : state) {
            benchmark::DoNotOptimize(session.ListCells());
        }
    });
}

void SortByUseItem(benchmark::State& state) {
    RunOnFile(state, Rows(state), [&](Session& session, const std::string&) {
        for (auto _ : state) {
            session.ClickHeading(1);
        }
    });
}

// The table holds one row less than the size, so the insert reaches it.
void InsertRowAtTop(benchmark::State& state) {
    RunOnFile(state, Rows(state) - 1, [&](Session& session, const std::string&) {
        for (auto _ : state) {
            session.ClickListItem(0);
            session.PressKey(VK_INSERT);
            state.PauseTiming();
            session.ClickListItem(0);
            session.PressKey(VK_DELETE);
            state.ResumeTiming();
        }
    });
}

void DeleteRowAtTop(benchmark::State& state) {
    RunOnFile(state, Rows(state), [&](Session& session, const std::string&) {
        for (auto _ : state) {
            session.ClickListItem(0);
            session.PressKey(VK_DELETE);
            state.PauseTiming();
            session.ClickListItem(0);
            session.PressKey(VK_INSERT);
            state.ResumeTiming();
        }
    });
}

void EditRowOk(benchmark::State& state) {
    RunOnFile(state, Rows(state), [&](Session& session, const std::string&) {
        session.ClickListItem(0);
        for (auto _ : state) {
            session.PressKey('E', ModCtrl);
            session.PressKey(VK_RETURN);
        }
    });
}

void UndoNew(benchmark::State& state) {
    RunOnFile(state, Rows(state), [&](Session& session, const std::string&) {
        for (auto _ : state) {
            state.PauseTiming();
            session.PressKey('N', ModCtrl);
            state.ResumeTiming();
            session.ChooseMenuItem(IDM_UNDO);
        }
    });
}

void ShowRecipeOnACycle(benchmark::State& state) {
    RunOnFile(state, Rows(state), [&](Session& session, const std::string&) {
        session.ClickListItem(0);
        for (auto _ : state) {
            session.PressKey('R', ModCtrl);
            session.PressKey(VK_ESCAPE);
        }
    });
}

void Sizes(benchmark::internal::Benchmark* benchmark) {
    benchmark->RangeMultiplier(2)->Range(128, 1024)->Unit(benchmark::kMicrosecond)->Complexity();
}

}  // namespace

BENCHMARK(OpenAndPaintVisibleCells)->Apply(Sizes);
BENCHMARK(PaintEveryCell)->Apply(Sizes);
BENCHMARK(SortByUseItem)->Apply(Sizes);
BENCHMARK(InsertRowAtTop)->Apply(Sizes);
BENCHMARK(DeleteRowAtTop)->Apply(Sizes);
BENCHMARK(EditRowOk)->Apply(Sizes);
BENCHMARK(UndoNew)->Apply(Sizes);
BENCHMARK(ShowRecipeOnACycle)->Apply(Sizes);

BENCHMARK_MAIN();
