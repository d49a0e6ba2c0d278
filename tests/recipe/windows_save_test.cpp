// SPDX-License-Identifier: MIT

// Saves and opens on Windows: both path separators, the saves that must fail without harm, and the
// names that open but are no files. Every failed save checks that the user is told, the original is
// intact byte for byte, and no temporary file is left.

#include <windows.h>

#include "recipe/files/file_calls.h"
#include "tests/recipe/recipe_fixture.h"

namespace {

// Runs real saves and loads in a temporary folder and swaps single system calls through the
// fileCalls table to force failures that are hard to cause otherwise. The fixture supplies a
// one-row table, and SaveTo leaves its outcome in lastSave, whose description is compared with the
// two messages here. A target that cannot be opened gives the first message, while a call failing
// later in the save gives the second. Tests that expect the original to survive write it first and
// then share one helper for the checks.
const std::string OPEN_FAILED = "open failed";
const std::string WRITE_FAILED = "write failed";
const std::string ORIGINAL = "the user's own bytes, which no failed save may touch\r\n";

class WindowsSaveTest : public RecipeTest {
protected:
    void SetUp() override {
        RecipeTest::SetUp();
        SetTable({{"Milk", "Churn", "Butter", false}});
        // The counter is static and outlives a test, so it is set back before each one.
        openHandles = 0;
    }

    // Saves over recipes.txt, which holds ORIGINAL, and expects the save to fail with message.
    void ExpectFailedSaveKeeps(const std::string& message) {
        // The caller must have written ORIGINAL to this file already and set up the cause of the
        // failure; the helper does neither.
        const std::string path = PathIn("recipes.txt");
        EXPECT_FALSE(SaveTo(path));
        EXPECT_EQ(Described(lastSave), message);
        EXPECT_EQ(ReadFileBytes(path), ORIGINAL);
        // Compares the whole folder listing, so a leftover temporary file fails the check whatever
        // its name is.
        EXPECT_EQ(FolderEntries(), std::vector<std::string>{"recipes.txt"});
    }

    // Static because the replacement calls that change it are lambdas without captures, which
    // cannot reach a fixture object.
    static int openHandles;
};

int WindowsSaveTest::openHandles = 0;

// Works on its own copy of the path and turns both kinds of separator into the one asked for, so
// C:\a/b with '/' becomes C:/a/b.
std::string Separated(std::string path, char separator) {
    for (char& character : path) {
        if (character == '/' || character == '\\') {
            character = separator;
        }
    }
    return path;
}

TEST_F(WindowsSaveTest, EitherSeparatorNamesTheFileAndItsFolder) {
    for (char separator : {'\\', '/'}) {
        SCOPED_TRACE(separator);
        const std::string path = Separated(PathIn("recipes.txt"), separator);
        // Puts the old bytes back on the second pass too, so a save that wrote nothing cannot pass
        // on the first pass's result.
        WriteFileBytes(path, ORIGINAL);
        ASSERT_TRUE(SaveTo(path));
        EXPECT_EQ(ReadFileBytes(path), RecordLine("Milk", "Churn", "Butter") + "\r\n");
        EXPECT_EQ(FolderEntries(), std::vector<std::string>{"recipes.txt"});
    }
}

TEST_F(WindowsSaveTest, ANewFileIsCreated) {
    const std::string path = PathIn("new.txt");
    ASSERT_TRUE(SaveTo(path));
    EXPECT_EQ(ReadFileBytes(path), RecordLine("Milk", "Churn", "Butter") + "\r\n");
    EXPECT_EQ(FolderEntries(), std::vector<std::string>{"new.txt"});
}

TEST_F(WindowsSaveTest, AReadOnlyFileIsNotReplaced) {
    const std::string path = PathIn("recipes.txt");
    WriteFileBytes(path, ORIGINAL);
    ASSERT_TRUE(SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_READONLY));
    ExpectFailedSaveKeeps(OPEN_FAILED);
    // Windows refuses to delete a read-only file, so the attribute is cleared to let the folder be
    // cleaned up.
    SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_NORMAL);
}

TEST_F(WindowsSaveTest, NoFileIsMadeWhereThereIsAFolderOrNoFolder) {
    ASSERT_TRUE(CreateDirectoryA(PathIn("folder.txt").c_str(), nullptr));
    // The first name is taken by a folder; the second lies in a folder that does not exist. The
    // listing afterwards shows that the save neither created the missing folder nor left a file
    // behind.
    for (const char* name : {"folder.txt", "missing\\recipes.txt"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(SaveTo(PathIn(name)));
        EXPECT_EQ(Described(lastSave), OPEN_FAILED);
    }
    EXPECT_EQ(FolderEntries(), std::vector<std::string>{"folder.txt"});
}

TEST_F(WindowsSaveTest, EveryFailingCallKeepsTheOriginal) {
    struct Case {
        const char* name;
        // Replaces one entry of the table it is given and leaves the others working, so the save
        // runs normally up to that call.
        void (*breakCall)(FileCalls& calls);
    };
    const Case cases[] = {
        {"no temporary name",
         [](FileCalls& calls) {
             // GetTempFileName reports failure by returning 0.
             calls.getTempFileName = [](LPCSTR, LPCSTR, UINT, LPSTR) -> UINT { return 0; };
         }},
        {"write",
         [](FileCalls& calls) {
             calls.writeFile = [](HANDLE, LPCVOID, DWORD, LPDWORD, LPOVERLAPPED) -> BOOL { return FALSE; };
         }},
        {"short write",
         [](FileCalls& calls) {
             // Reports success with no bytes written, so the save must compare the written count
             // with what it asked for and not rely on the return value.
             calls.writeFile = [](HANDLE, LPCVOID, DWORD, LPDWORD written, LPOVERLAPPED) -> BOOL {
                 *written = 0;
                 return TRUE;
             };
         }},
        {"flush", [](FileCalls& calls) { calls.flushFileBuffers = [](HANDLE) -> BOOL { return FALSE; }; }},
        {"close",
         [](FileCalls& calls) {
             // Really closes the handle and then reports failure. Without the real close the
             // temporary file would stay open and could not be deleted, which would spoil the
             // folder check.
             calls.closeHandle = [](HANDLE handle) -> BOOL { return CloseHandle(handle) && FALSE; };
         }},
        {"move",
         [](FileCalls& calls) { calls.moveFileEx = [](LPCSTR, LPCSTR, DWORD) -> BOOL { return FALSE; }; }},
    };
    for (const Case& failing : cases) {
        SCOPED_TRACE(failing.name);
        // Starts from the working calls so that a case breaks one call and does not inherit the
        // break of the case before it.
        fileCalls = systemFileCalls;
        WriteFileBytes(PathIn("recipes.txt"), ORIGINAL);
        failing.breakCall(fileCalls);
        ExpectFailedSaveKeeps(WRITE_FAILED);
        fileCalls = systemFileCalls;
    }
}

// The system moves nothing over a file that is open, so every handle must be closed by then.
TEST_F(WindowsSaveTest, NoHandleIsOpenWhenTheNewFileIsMoved) {
    // The three replacements pass their arguments on to the system, so the save really happens
    // while the handles are counted. One successful open takes the count from 0 to 1, and its
    // close takes it back to 0.
    fileCalls.createFile = [](LPCSTR path, DWORD access, DWORD share, LPSECURITY_ATTRIBUTES security,
                              DWORD disposition, DWORD attributes, HANDLE model) {
        HANDLE file = CreateFileA(path, access, share, security, disposition, attributes, model);
        // A failed open gives no handle to close, so counting it would leave the balance too high.
        openHandles += file != INVALID_HANDLE_VALUE ? 1 : 0;
        return file;
    };
    fileCalls.closeHandle = [](HANDLE handle) {
        --openHandles;
        return CloseHandle(handle);
    };
    fileCalls.moveFileEx = [](LPCSTR from, LPCSTR to, DWORD flags) {
        EXPECT_EQ(openHandles, 0);
        // With this flag MoveFileEx does not return until the move has reached the disk.
        EXPECT_NE(flags & MOVEFILE_WRITE_THROUGH, 0u);
        return MoveFileExA(from, to, flags);
    };
    const std::string path = PathIn("recipes.txt");
    WriteFileBytes(path, ORIGINAL);
    ASSERT_TRUE(SaveTo(path));
    EXPECT_EQ(ReadFileBytes(path), RecordLine("Milk", "Churn", "Butter") + "\r\n");
}

// A device such as NUL opens like a file, and a folder does not open at all; neither is read.
TEST_F(WindowsSaveTest, OpenReadsOnlyOrdinaryFiles) {
    ASSERT_TRUE(CreateDirectoryA(PathIn("folder.txt").c_str(), nullptr));
    for (const std::string& path : {std::string("NUL"), PathIn("folder.txt")}) {
        SCOPED_TRACE(path);
        // Sets the table again for each path, so the row count of 1 below shows that the refused
        // load left the present rows alone.
        SetTable({{"Milk", "Churn", "Butter", false}});
        EXPECT_FALSE(LoadRecipeFile(path.c_str()).Loaded());
        EXPECT_EQ(rowCount, 1);
    }
}

}  // namespace
