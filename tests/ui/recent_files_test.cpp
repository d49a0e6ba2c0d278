// SPDX-License-Identifier: MIT

// The recent files in the File menu: their order and number, what choosing one does, a file that
// is gone, and the list kept in the settings from one start of the program to the next.

#include <filesystem>
#include <string>
#include <vector>

#include "platform/driver.h"
#include "resources/resource_ids.h"
#include "tests/ui/editor_fixture.h"
#include "ui/win_main.h"

namespace quillax_test {
namespace {

using headless::Session;
using Labels = std::vector<std::string>;

class RecentFilesTest : public EditorTest {};

const Labels FILE_MENU_HEAD = {"&New...", "&Open...", "&Save", "Save &As...", ""};

// The File menu's labels, separators as empty labels.
Labels FileMenu() {
    Labels labels;
    const std::vector<platform::view::MenuPopup> bar = platform::view::MenuBar(mainWindow);
    for (const platform::view::MenuItem& item : bar.at(0).items) {
        labels.push_back(item.label);
    }
    return labels;
}

// The File menu as it shows these recent files, most recent first.
Labels FileMenuWith(const Labels& recent) {
    Labels labels = FILE_MENU_HEAD;
    labels.insert(labels.end(), recent.begin(), recent.end());
    if (!recent.empty()) {
        labels.push_back("");
    }
    labels.push_back("E&xit");
    return labels;
}

TEST_F(RecentFilesTest, OpenedAndSavedFilesComeFirstOnceAndOnlyTheLastFourStay) {
    for (const char* name : {"a.txt", "b.txt", "c.txt", "d.txt", "e.txt"}) {
        WriteRecipes(name, BREAD);
    }
    Run([&](Session& session) {
        EXPECT_EQ(FileMenu(), FileMenuWith({}));
        Open(session, PathOf("a.txt"));
        Open(session, PathOf("b.txt"));
        EXPECT_EQ(FileMenu(), FileMenuWith({"&1 b.txt", "&2 a.txt"}));
        Open(session, PathOf("a.txt"));  // known already: it moves up, and is listed once
        EXPECT_EQ(FileMenu(), FileMenuWith({"&1 a.txt", "&2 b.txt"}));
        for (const char* name : {"c.txt", "d.txt", "e.txt"}) {
            Open(session, PathOf(name));
        }
        EXPECT_EQ(FileMenu(), FileMenuWith({"&1 e.txt", "&2 d.txt", "&3 c.txt", "&4 a.txt"}));

        session.PressKey(VK_INSERT);
        SaveAs(session, PathOf("salt & pepper.txt"));  // a saved file joins too; "&" is no mnemonic
        EXPECT_EQ(FileMenu(), FileMenuWith({"&1 salt && pepper.txt", "&2 e.txt", "&3 d.txt", "&4 c.txt"}));
        session.ChooseMenuItem(IDM_OPEN);
        session.CancelFileDialog();  // a cancelled Open changes nothing in the list
        EXPECT_EQ(FileMenu(), FileMenuWith({"&1 salt && pepper.txt", "&2 e.txt", "&3 d.txt", "&4 c.txt"}));
    });
}

TEST_F(RecentFilesTest, TheListOutlastsARestartAndChoosingOneOpensItAfterTheQuestion) {
    const std::string bread = WriteRecipes("bread.txt", BREAD);
    const std::string cake = WriteRecipes("cake.txt", {{"Egg", "Sugar", "Cake", true}});
    Run([&](Session& session) {
        Open(session, bread);
        Open(session, cake);
    });
    Run([&](Session& session) {
        EXPECT_EQ(FileMenu(), FileMenuWith({"&1 cake.txt", "&2 bread.txt"}));
        session.PressKey(VK_INSERT);
        session.ChooseMenuItem(IDM_RECENTFILE_FIRST + 1);
        ASSERT_TRUE(session.MessageBoxShown());
        EXPECT_EQ(session.MessageBoxText(), "Save changes to the recipe table?");
        session.AnswerMessageBox(IDCANCEL);  // Cancel: nothing is opened
        EXPECT_EQ(session.Caption(), "Quillax");
        EXPECT_EQ(session.ListCells().size(), 1u);

        session.ChooseMenuItem(IDM_RECENTFILE_FIRST + 1);
        session.AnswerMessageBox(IDNO);
        EXPECT_EQ(session.Caption(), "Quillax - [bread.txt]");
        EXPECT_EQ(Column(session, 5), (std::vector<std::string>{"Dough", "Bread"}));
        EXPECT_EQ(FileMenu(), FileMenuWith({"&1 bread.txt", "&2 cake.txt"}));
    });
}

// A file named on the command line by a name relative to the folder the program starts in is kept
// by its full name, so a start from another folder still finds it.
TEST_F(RecentFilesTest, AFileOpenedByARelativeNameIsKeptByItsFullName) {
    WriteRecipes("bread.txt", BREAD);
    const std::filesystem::path started = std::filesystem::current_path();
    std::filesystem::current_path(folder);
    Run([](Session& session) { EXPECT_EQ(session.Caption(), "Quillax - [bread.txt]"); }, {"bread.txt"});
    std::filesystem::current_path(started);
    Run([&](Session& session) {
        session.ChooseMenuItem(IDM_RECENTFILE_FIRST);
        EXPECT_FALSE(session.MessageBoxShown());
        EXPECT_EQ(session.Caption(), "Quillax - [bread.txt]");
    });
    EXPECT_NE(ReadFileBytes(configHome.SettingsFile()).find(PathOf("bread.txt")), std::string::npos);
}

TEST_F(RecentFilesTest, AFileThatIsGoneIsNamedInTheMessageAndLeavesTheList) {
    const std::string bread = WriteRecipes("bread.txt", BREAD);
    const std::string cake = WriteRecipes("cake.txt", BREAD);
    Run([&](Session& session) {
        Open(session, bread);
        Open(session, cake);
        std::filesystem::remove(bread);
        session.ChooseMenuItem(IDM_RECENTFILE_FIRST + 1);
        ASSERT_TRUE(session.MessageBoxShown());
        EXPECT_EQ(session.MessageBoxText(),
                  "Failed to open recipe file\nbread.txt: No such file or directory");
        session.DismissMessageBox();
        EXPECT_EQ(FileMenu(), FileMenuWith({"&1 cake.txt"}));
    });
    Run([&](Session&) { EXPECT_EQ(FileMenu(), FileMenuWith({"&1 cake.txt"})); });
}

// Settings that cannot be read or written are passed over without a word: the editor works on.
TEST_F(RecentFilesTest, DamagedOrUnwritableSettingsNeitherStopNorBotherTheEditor) {
    const std::string bread = WriteRecipes("bread.txt", BREAD);
    std::filesystem::create_directories(configHome.SettingsFile().parent_path());
    WriteFileBytes(configHome.SettingsFile().string(),
                   "[Software\\Quillax]\nRecent1=sz:\\xZZ\nRecent2=dword:00000001\n\x01garbage\nRecent3");
    Run([&](Session& session) {
        EXPECT_EQ(FileMenu(), FileMenuWith({}));
        Open(session, bread);
        EXPECT_FALSE(session.MessageBoxShown());
    });
    Run([&](Session&) { EXPECT_EQ(FileMenu(), FileMenuWith({"&1 bread.txt"})); });  // replaced whole

    // The settings folder's place is taken by a file: nothing can be kept, and nothing is said.
    std::filesystem::remove_all(configHome.Folder() / "quillax");
    WriteFileBytes((configHome.Folder() / "quillax").string(), "");
    Run([&](Session& session) {
        EXPECT_EQ(FileMenu(), FileMenuWith({}));
        Open(session, bread);
        EXPECT_FALSE(session.MessageBoxShown());
        EXPECT_EQ(FileMenu(), FileMenuWith({"&1 bread.txt"}));
    });
}

}  // namespace
}  // namespace quillax_test
