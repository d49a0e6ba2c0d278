// SPDX-License-Identifier: MIT

// The shared test fixture of the editor's tests.

#include "tests/ui/editor_fixture.h"

#include <unistd.h>

#include <cerrno>

#include "platform/headless/run_program.h"
#include "recipe/files/file_calls.h"

#include "resources/resource_ids.h"
#include "tests/support/fresh_program_state.h"

namespace quillax_test {

// The extern declaration in the header gives this const external linkage. Without it, a const at
// namespace scope would stay local to this file.
const std::vector<Recipe> BREAD = {{"Flour", "Water", "Dough", false}, {"Dough", "Oven", "Bread", true}};

const std::vector<Recipe> PANTRY = {
    {"Flour", "Water", "Dough", false}, {"Dough", "Oven", "Bread", true}, {"Milk", "Churn", "Butter", false},
    {"Butter", "Bread", "Toast", true}, {"Ice", "Fire", "Water", false},
};

// Spreads the recipe over the six-argument overload, which builds the line; the indices come from
// the caller because a Recipe holds no links.
std::string RecordLine(const Recipe& recipe, int useIndex, int onIndex) {
    return RecordLine(recipe.useItem, useIndex, recipe.onItem, onIndex, recipe.toProduce, recipe.sellable);
}

std::string RecipeFileText(const std::vector<Recipe>& recipes) {
    std::string text;
    for (const Recipe& recipe : recipes) {
        // The zeros also let a test tell an untouched file from a saved one: for BREAD the editor
        // writes 1 as the use index of row 2.
        text += RecordLine(recipe, 0, 0);
    }
    return text;
}

int EditorTest::Run(const std::function<void(headless::Session&)>& script,
                    const std::vector<std::string>& arguments) {
    // Several runs may follow each other in one test process, so what the last one left in the
    // program's state must go first.
    ResetProgramState();
    return headless::RunProgram(script, arguments);
}

void EditorTest::SetUp() {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    // Process id, suite and test name keep tests apart when several test processes run at once.
    folder = std::filesystem::temp_directory_path() /
             ("quillax-ui-" + std::to_string(getpid()) + "-" + test->test_suite_name() + "-" + test->name());
    // A process that ended before TearDown may have left a folder of the same name; its files
    // would show up in this test.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
}

void EditorTest::TearDown() {
    std::filesystem::remove_all(folder);
}

std::string EditorTest::WriteFile(const std::string& name, const std::string& bytes) const {
    const std::string path = PathOf(name);
    WriteFileBytes(path, bytes);
    return path;
}

std::string EditorTest::WriteRecipes(const std::string& name, const std::vector<Recipe>& recipes) const {
    return WriteFile(name, RecipeFileText(recipes));
}

namespace {

// The command has to bring up the file dialog at once. Opening over unsaved changes asks a
// question first, so such tests choose the command and answer the question themselves.
void ChooseFile(headless::Session& session, UINT command, const std::string& path) {
    session.ChooseMenuItem(command);
    ASSERT_TRUE(session.FileDialogShown());
    session.AnswerFileDialog(path);
}

}  // namespace

void EditorTest::Open(headless::Session& session, const std::string& path) {
    ChooseFile(session, IDM_OPEN, path);
}

void EditorTest::SaveAs(headless::Session& session, const std::string& path) {
    ChooseFile(session, IDM_SAVEAS, path);
}

void EditorTest::RefuseNewFiles() {
    // The flags are ignored, so opening for reading fails too: a test has to open its file before
    // it calls this.
    fileCalls.open = [](const char*, int, mode_t) {
        errno = EACCES;
        return -1;
    };
    fileCalls.makeTemporary = [](char*) {
        errno = EACCES;
        return -1;
    };
}

std::vector<std::string> EditorTest::Column(const headless::Session& session, int column) {
    std::vector<std::string> texts;
    for (const std::vector<std::string>& item : session.ListCells()) {
        // at() throws for a column the item lacks. A negative column becomes a huge index in the
        // cast and throws as well.
        texts.push_back(item.at(static_cast<std::size_t>(column)));
    }
    return texts;
}

}  // namespace quillax_test
