// SPDX-License-Identifier: MIT

// Save and Open at the system's limits, through the whole program: a file-size limit with the
// signal it raises left as a new process gets it, and paths longer than a short buffer would hold.

#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <filesystem>

#include "recipe/recipe_limits.h"
#include "resources/resource_ids.h"
#include "tests/support/child_process.h"
#include "tests/ui/editor_fixture.h"

namespace quillax_test {
namespace {

using headless::ModCtrl;
using headless::Session;

class FileLimitsTest : public EditorTest {};

std::string Entries(const std::filesystem::path& folder) {
    std::string names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        names += entry.path().filename().string() + " ";
    }
    return names;
}

TEST_F(FileLimitsTest, SaveOverTheFileSizeLimitIsReportedAndKeepsTheEdits) {
    const std::string path =
        WriteRecipes("many.txt", std::vector<Recipe>(300, Recipe{"Flour", "Water", "Dough", false}));
    // The limit of `ulimit -f 8`; SIGXFSZ at its default would end the process at the first write
    // past it, so whatever handles it is the program's own.
    const std::string seen = InChild([&] {
        signal(SIGXFSZ, SIG_DFL);
        struct rlimit limit = {8 * 1024, 8 * 1024};
        setrlimit(RLIMIT_FSIZE, &limit);
        std::string shown;
        Run([&](Session& session) {
            Open(session, path);
            session.PressKey(VK_INSERT);
            session.PressKey('S', ModCtrl);
            shown = session.MessageBoxShown() ? session.MessageBoxText() : "no message";
            session.DismissMessageBox();
            shown += " | " + session.Caption() + " | " + std::to_string(session.ListCells().size()) + " rows";
        });
        return shown;
    });
    EXPECT_EQ(seen, "Failed to write recipe file | Quillax - [many.txt (changed)] | 301 rows");
    EXPECT_EQ(ReadFileBytes(path),
              RecipeFileText(std::vector<Recipe>(300, Recipe{"Flour", "Water", "Dough", false})));
    EXPECT_EQ(Entries(folder), "many.txt ");
}

TEST_F(FileLimitsTest, PathsAsLongAsTheSystemAllowsOpenAndSave) {
    // Nested folders of 200 characters each, to a path far beyond 512 bytes.
    std::filesystem::path deep = folder;
    for (int level = 0; level < 10; ++level) {
        deep /= std::string(200, static_cast<char>('a' + level));
    }
    std::filesystem::create_directories(deep);
    const std::string path = (deep / "bread.txt").string();
    ASSERT_GT(path.size(), 2000u);
    WriteFileBytes(path, RecipeFileText(BREAD));
    const std::string tooLong = (deep / std::string(PATH_BUFFER_BYTES - 2000, 'z')).string() + ".txt";
    Run([&](Session& session) {
        Open(session, path);
        EXPECT_FALSE(session.MessageBoxShown());
        EXPECT_EQ(session.Caption(), "Quillax - [bread.txt]");
        session.PressKey(VK_INSERT);
        SaveAs(session, (deep / "saved.txt").string());
        EXPECT_FALSE(session.MessageBoxShown());
        EXPECT_EQ(session.Caption(), "Quillax - [saved.txt]");

        // Beyond the system's limit the dialog says why, and asks again.
        SaveAs(session, tooLong);
        ASSERT_TRUE(session.MessageBoxShown());
        EXPECT_NE(session.MessageBoxText().find("This path is too long"), std::string::npos);
        session.DismissMessageBox();
        ASSERT_TRUE(session.FileDialogShown());
        session.CancelFileDialog();
        EXPECT_EQ(session.Caption(), "Quillax - [saved.txt]");
    });
    EXPECT_EQ(ReadFileBytes(deep / "saved.txt").size(), 3 * 144u);
}

}  // namespace
}  // namespace quillax_test
