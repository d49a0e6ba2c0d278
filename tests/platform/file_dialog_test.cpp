// SPDX-License-Identifier: MIT

// The open and save dialogs: the record they fill, the default extension, the folder check,
// and the filter pattern.

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "platform/core/file_dialog.h"
#include "tests/platform/platform_fixture.h"

namespace platform_test {
namespace {

namespace fs = std::filesystem;

constexpr char FILTER[] = "Recipe Files (.txt)\0*.TXT\0";

class FileDialogTest : public PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        folder = fs::temp_directory_path() /
                 ("quillax-file-dialog-" +
                  std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(folder);
        fs::create_directories(folder);
        std::ofstream(folder / "existing.txt") << "x";
        record.lStructSize = OPENFILENAME_SIZE_VERSION_400A;
        record.lpstrFilter = FILTER;
        record.nFilterIndex = 1;
        record.lpstrFile = path;
        record.nMaxFile = sizeof path;
        record.lpstrFileTitle = title;
        record.nMaxFileTitle = sizeof title;
        record.Flags = OFN_PATHMUSTEXIST;
        record.lpstrDefExt = "TXT";
    }
    void TearDown() override {
        fs::remove_all(folder);
        PlatformTest::TearDown();
    }

    fs::path folder;
    char path[512] = {};
    char title[512] = {};
    OPENFILENAMEA record{};
};

TEST_F(FileDialogTest, ChosenNameFillsTheFullPathAndTheTitle) {
    const struct {
        const char* typed;
        const char* expectedName;
    } cases[] = {
        {"new", "new.TXT"},                // no extension: the default one is added
        {"existing.txt", "existing.txt"},  // an extension of its own is kept
        {"sub/../notes.md", "notes.md"},   // the path is made plain
    };
    for (const auto& typed : cases) {
        SCOPED_TRACE(typed.typed);
        driver.fileAnswers.push_back((folder / typed.typed).string());
        ASSERT_TRUE(GetSaveFileNameA(&record));
        const std::string full = (folder / typed.expectedName).string();
        EXPECT_EQ(std::string(path), full);
        EXPECT_EQ(std::string(title), typed.expectedName);
        EXPECT_EQ(std::string(path + record.nFileOffset), typed.expectedName);
    }
    EXPECT_TRUE(driver.messageBoxes.empty());
}

// The short size of the record and the full one are taken; any other, such as the 32-bit 76, fails
// before the user is asked, and CommDlgExtendedError tells that failure from a cancel.
TEST_F(FileDialogTest, RecordSizeIsTheShortOrTheFullOne) {
    for (DWORD size :
         {static_cast<DWORD>(OPENFILENAME_SIZE_VERSION_400A), static_cast<DWORD>(sizeof record)}) {
        record.lStructSize = size;
        driver.fileAnswers.push_back((folder / "existing.txt").string());
        EXPECT_TRUE(GetOpenFileNameA(&record)) << size;
    }
    record.lStructSize = 76;
    driver.fileAnswers.push_back((folder / "existing.txt").string());
    EXPECT_FALSE(GetOpenFileNameA(&record));
    EXPECT_EQ(CommDlgExtendedError(), CDERR_STRUCTSIZE);
    EXPECT_EQ(driver.fileRequests.size(), 2u);

    record.lStructSize = sizeof record;
    driver.fileAnswers.assign({std::nullopt});
    EXPECT_FALSE(GetSaveFileNameA(&record));
    EXPECT_EQ(CommDlgExtendedError(), 0u);
}

TEST_F(FileDialogTest, DriverIsGivenTheInitialNameAndTheChosenFilter) {
    const std::string initial = (folder / "existing.txt").string();
    initial.copy(path, initial.size());
    EXPECT_FALSE(GetOpenFileNameA(&record));  // the user cancels
    ASSERT_EQ(driver.fileRequests.size(), 1u);
    EXPECT_EQ(driver.fileRequests[0].initialFolder, folder.string());
    EXPECT_EQ(driver.fileRequests[0].initialName, "existing.txt");
    EXPECT_EQ(driver.fileRequests[0].filterName, "Recipe Files (.txt)");
    EXPECT_EQ(driver.fileRequests[0].filterPattern, "*.TXT");
    EXPECT_FALSE(driver.fileRequests[0].save);
}

// A name without an extension finds the file whose extension differs from the default one only in
// case; Open also finds a file of exactly the typed name. Otherwise the default extension is added.
TEST_F(FileDialogTest, TypedNameWithoutExtensionFindsTheFileTheUserMeant) {
    for (const char* name : {"basic.txt", "Mixed.Txt", "plain", "both", "both.TXT"}) {
        std::ofstream(folder / name) << "x";
    }
    fs::create_directories(folder / "folder.txt");
    const struct {
        bool save;
        const char* typed;
        const char* expected;
    } cases[] = {
        {false, "basic", "basic.txt"},   {false, "Mixed", "Mixed.Txt"}, {false, "BASIC", "BASIC.TXT"},
        {false, "plain", "plain"},       {false, "both", "both.TXT"},   {false, "missing", "missing.TXT"},
        {false, "folder", "folder.TXT"}, {true, "basic", "basic.txt"},  {true, "plain", "plain.TXT"},
        {true, "new", "new.TXT"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.save ? "Save As " : "Open ") + c.typed);
        driver.fileAnswers.push_back((folder / c.typed).string());
        ASSERT_TRUE(c.save ? GetSaveFileNameA(&record) : GetOpenFileNameA(&record));
        EXPECT_EQ(std::string(path), (folder / c.expected).string());
        EXPECT_EQ(std::string(title), c.expected);
    }
}

// The next dialog starts where the last one ended, and a relative name is taken from there.
TEST_F(FileDialogTest, ADialogStartsInTheFolderOfTheLastChoice) {
    driver.fileAnswers.push_back((folder / "existing.txt").string());
    ASSERT_TRUE(GetOpenFileNameA(&record));
    path[0] = '\0';
    driver.fileAnswers.push_back("existing");
    ASSERT_TRUE(GetOpenFileNameA(&record));
    EXPECT_EQ(driver.fileRequests[1].initialFolder, folder.string());
    EXPECT_EQ(driver.fileRequests[1].initialName, "");
    EXPECT_EQ(std::string(path), (folder / "existing.txt").string());
}

TEST_F(FileDialogTest, OpenAcceptsAMissingFileButNotAMissingFolder) {
    driver.fileAnswers.push_back((folder / "missing-folder" / "a.txt").string());
    driver.fileAnswers.push_back((folder / "missing.txt").string());
    ASSERT_TRUE(GetOpenFileNameA(&record));
    EXPECT_EQ(std::string(path), (folder / "missing.txt").string());
    ASSERT_EQ(driver.messageBoxes.size(), 1u);  // the refusal, and the dialog asked again
    EXPECT_NE(driver.messageBoxes[0].find("The folder does not exist"), std::string::npos);
    EXPECT_EQ(driver.fileRequests.size(), 2u);
}

// The dialog and its refusals belong to the owner's top-level window; a record without an owner
// gives a dialog of its own.
TEST_F(FileDialogTest, DialogAndRefusalsBelongToTheOwnersTopLevelWindow) {
    const HWND main = CreateTopLevel("main");
    const HWND child = CreateChild(main, "child", 1);
    const struct {
        HWND given;
        HWND expected;
    } cases[] = {{child, main}, {main, main}, {nullptr, nullptr}};
    for (const auto& test : cases) {
        driver.fileRequests.clear();
        driver.messageBoxOwners.clear();
        record.hwndOwner = test.given;
        driver.fileAnswers.push_back((folder / "missing-folder" / "a.txt").string());
        driver.fileAnswers.push_back((folder / "missing.txt").string());
        ASSERT_TRUE(GetOpenFileNameA(&record));
        ASSERT_EQ(driver.fileRequests.size(), 2u);
        EXPECT_EQ(driver.fileRequests[0].owner, test.expected);
        EXPECT_EQ(driver.messageBoxOwners, std::vector<HWND>{test.expected});
    }
}

TEST_F(FileDialogTest, NameWithANulIsRefusedRatherThanCut) {
    driver.fileAnswers.push_back((folder / "a.txt").string() + std::string(1, '\0') + "b");
    EXPECT_FALSE(GetOpenFileNameA(&record));  // refused, then the user cancels
    EXPECT_EQ(driver.messageBoxes.size(), 1u);
    EXPECT_EQ(driver.fileRequests.size(), 2u);
}

TEST_F(FileDialogTest, PathTooLongForTheBufferIsRefusedRatherThanCut) {
    record.nMaxFile = 8;
    driver.fileAnswers.push_back((folder / "existing.txt").string());
    EXPECT_FALSE(GetSaveFileNameA(&record));  // refused, then the user cancels
    ASSERT_EQ(driver.messageBoxes.size(), 1u);
    EXPECT_NE(driver.messageBoxes[0].find("This path is too long"), std::string::npos);
    EXPECT_EQ(driver.fileRequests.size(), 2u);
    EXPECT_EQ(std::string(path), "");
}

TEST_F(FileDialogTest, PatternMatchesWithoutRegardToCase) {
    const struct {
        const char* pattern;
        const char* name;
        bool matches;
    } cases[] = {
        {"*.TXT", "recipes.txt", true}, {"*.TXT", "RECIPES.TXT", true}, {"*.TXT", "recipes.txt.bak", false},
        {"*.TXT", "txt", false},        {"*.md;*.TXT", "a.Txt", true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(platform::core::MatchesFilterPattern(c.pattern, c.name), c.matches)
            << c.pattern << " " << c.name;
    }
}

// A chosen name keeps its bytes in the path and is shown in the code page in the title, as
// GetFileTitleA shows any path.
TEST_F(FileDialogTest, NamesAreShownInTheCodePageWhilePathsKeepTheirBytes) {
    const struct {
        const char* name;
        const char* shown;
    } cases[] = {
        {"caf\xC3\xA9.txt", "caf\xE9.txt"},         // UTF-8 é is the code page's 0xE9
        {"\xE2\x82\xAC.txt", "\x80.txt"},           // the euro sign is 0x80
        {"\xC4\x81.txt", "?.txt"},                  // ā is not in the code page
        {"caf\xE9.txt", "caf?.txt"},                // not UTF-8
        {"\xC0\xAF\xED\xA0\x80.txt", "?????.txt"},  // an overlong form and a surrogate, byte by byte
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::ofstream(folder / c.name) << "x";
        driver.fileAnswers.push_back((folder / c.name).string());
        ASSERT_TRUE(GetOpenFileNameA(&record));
        EXPECT_EQ(std::string(path), (folder / c.name).string());
        EXPECT_EQ(std::string(title), c.shown);
        char shown[64] = {};
        EXPECT_EQ(GetFileTitleA(path, shown, sizeof shown), 0);
        EXPECT_EQ(std::string(shown), c.shown);
    }
    char small[4];
    EXPECT_EQ(GetFileTitleA("/data/recipes.txt", small, sizeof small),
              static_cast<short>(sizeof "recipes.txt"));
}

// Replacing another file is asked about only with OFN_OVERWRITEPROMPT, and never for the file the
// dialog was offered; the question names the file as it is shown.
TEST_F(FileDialogTest, OverwritePromptAsksAboutAnotherExistingFileOnly) {
    std::ofstream(folder / "caf\xC3\xA9.txt") << "x";
    const std::string offered = (folder / "existing.txt").string();
    const struct {
        DWORD flags;
        const char* answer;
        bool asked;
    } cases[] = {
        {OFN_OVERWRITEPROMPT, "caf\xC3\xA9.txt", true},
        {OFN_OVERWRITEPROMPT, "existing.txt", false},
        {OFN_OVERWRITEPROMPT, "new.txt", false},
        {0, "caf\xC3\xA9.txt", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        driver.messageBoxes.clear();
        offered.copy(path, offered.size());
        path[offered.size()] = '\0';
        record.Flags = OFN_PATHMUSTEXIST | c.flags;
        driver.fileAnswers.push_back((folder / c.answer).string());
        driver.messageBoxAnswers.assign({IDYES});
        ASSERT_TRUE(GetSaveFileNameA(&record));
        EXPECT_EQ(std::string(path), (folder / c.answer).string());
        EXPECT_EQ(
            driver.messageBoxes,
            c.asked
                ? std::vector<std::string>{"Save As: caf\xE9.txt already exists.\nDo you want to replace it?"}
                : std::vector<std::string>{});
    }
}

}  // namespace
}  // namespace platform_test
