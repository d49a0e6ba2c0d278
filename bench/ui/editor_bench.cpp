// SPDX-License-Identifier: MIT

// The editor's actions timed through the headless driver, as a user gives them, at 128 to 1024
// rows: each figure includes the hand-over between the user's script and the program.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>

#include "platform/core/listview/listview.h"
#include "platform/headless/headless_driver.h"
#include "platform/headless/run_program.h"
#include "recipe/recipe_table.h"
#include "recipe/undo_history.h"
#include "resources/resource_ids.h"
#include "tests/support/config_home.h"
#include "tests/support/fresh_program_state.h"
#include "tests/support/recipe_files.h"
#include "ui/recipe_list.h"

namespace {

using headless::ModCtrl;
using headless::Session;

std::string Numbered(const char* stem, int number) {
    char name[32];
    std::snprintf(name, sizeof name, "%s %04d", stem, number);
    return name;
}

// Row 1 makes its own inputs; every other row uses the product of a row spread across the table,
// so the links and the sort keys are all different.
std::string RecipeFileOf(int rows) {
    std::string text = quillax_test::RecordLine("Salt", 0, "Salt", 0, "Salt", true);
    for (int i = 1; i < rows; ++i) {
        text +=
            quillax_test::RecordLine(Numbered("Part", (i * 37 + 11) % rows), 0,
                                     Numbered("Tool", (i * 101) % rows), 0, Numbered("Part", i), i % 2 == 0);
    }
    return text;
}

std::string WriteRecipeFile(int rows) {
    const std::filesystem::path path =
        std::filesystem::temp_directory_path() /
        ("quillax-ui-bench-" + std::to_string(getpid()) + "-" + std::to_string(rows) + ".txt");
    quillax_test::WriteFileBytes(path, RecipeFileOf(rows));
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

// Times a key pressed on the top row, which Home selects; the other key, untimed, puts the row
// count back.
void PressOnTopRow(benchmark::State& state, int rows, UINT timedKey, UINT restoringKey) {
    RunOnFile(state, rows, [&](Session& session, const std::string&) {
        for (auto _ : state) {
            session.PressKey(VK_HOME);
            session.PressKey(timedKey);
            state.PauseTiming();
            session.PressKey(VK_HOME);
            session.PressKey(restoringKey);
            state.ResumeTiming();
        }
    });
}

// The table holds one row less than the size, so the insert reaches it.
void InsertRowAtTop(benchmark::State& state) {
    PressOnTopRow(state, Rows(state) - 1, VK_INSERT, VK_DELETE);
}

void DeleteRowAtTop(benchmark::State& state) {
    PressOnTopRow(state, Rows(state), VK_DELETE, VK_INSERT);
}

// Times a dialog opened on the top row with Ctrl and a letter, and closed with a key.
void DialogOnTopRow(benchmark::State& state, char commandLetter, UINT closingKey) {
    RunOnFile(state, Rows(state), [&](Session& session, const std::string&) {
        session.ClickListItem(0);
        for (auto _ : state) {
            session.PressKey(commandLetter, ModCtrl);
            session.PressKey(closingKey);
        }
    });
}

void EditRowOk(benchmark::State& state) {
    DialogOnTopRow(state, 'E', VK_RETURN);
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

// Undo and Redo of a change of every row (New), each with the first page painted: within one
// frame of 16.7 ms at 1024 rows, the history's counters give its memory.
void UndoAndRedoNew(benchmark::State& state, bool timeRedo) {
    RunOnFile(state, Rows(state), [&](Session& session, const std::string&) {
        session.PressKey('N', ModCtrl);
        state.counters["bytes per step"] = static_cast<double>(UndoHistoryBytes());
        for (auto _ : state) {
            if (!timeRedo) {
                session.ChooseMenuItem(IDM_UNDO);
                PaintVisibleCells();
            }
            state.PauseTiming();
            session.ChooseMenuItem(timeRedo ? IDM_UNDO : IDM_REDO);
            state.ResumeTiming();
            if (timeRedo) {
                session.ChooseMenuItem(IDM_REDO);
                PaintVisibleCells();
            }
        }
    });
}

void UndoNewAndPaint(benchmark::State& state) {
    UndoAndRedoNew(state, false);
}

void RedoNewAndPaint(benchmark::State& state) {
    UndoAndRedoNew(state, true);
}

// The history's memory after 100 steps that each take or put back every row of a full table.
void HundredStepsOfEveryRow(benchmark::State& state) {
    RunOnFile(state, Rows(state), [&](Session& session, const std::string&) {
        for (auto _ : state) {
            state.PauseTiming();
            ClearUndoHistory();
            state.ResumeTiming();
            for (int step = 0; step < 100; step += 2) {
                session.PressKey('A', ModCtrl);
                session.PressKey('X', ModCtrl);
                session.PressKey('V', ModCtrl);
            }
        }
        state.counters["bytes for 100 steps"] = static_cast<double>(UndoHistoryBytes());
        state.counters["table bytes"] = static_cast<double>(sizeof recipeTable);
    });
}

// 1000 records pasted into a table of 24 rows, the first page painted; Undo, untimed, takes them
// out again.
void PasteThousandRowsAndPaint(benchmark::State& state) {
    RunOnFile(state, 24, [&](Session& session, const std::string&) {
        std::string records;
        for (int record = 0; record < 1000; ++record) {
            records += quillax_test::RecordLine(Numbered("Part", record), 0, "Oven", 0,
                                                Numbered("Bread", record), false);
        }
        session.PutOnClipboard(records);
        for (auto _ : state) {
            session.PressKey('V', ModCtrl);
            PaintVisibleCells();
            state.PauseTiming();
            session.PressKey('Z', ModCtrl);
            state.ResumeTiming();
        }
    });
}

// Row 1 makes Salt from Salt and Salt: its chain runs to the visit budget.
void ShowRecipeOnACycle(benchmark::State& state) {
    DialogOnTopRow(state, 'R', VK_ESCAPE);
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
BENCHMARK(UndoNewAndPaint)->Apply(Sizes);
BENCHMARK(RedoNewAndPaint)->Apply(Sizes);
BENCHMARK(HundredStepsOfEveryRow)->Arg(1024)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(PasteThousandRowsAndPaint)->Arg(1000)->Unit(benchmark::kMicrosecond);

// The benchmarks open files, which the editor notes in its recent files: they are kept in a
// settings folder of the run's own, not in the user's.
int main(int argc, char** argv) {
    const quillax_test::TemporaryConfigHome configHome;
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
