// SPDX-License-Identifier: MIT

// The registry calls over the settings file: values kept from one program run to the next, the
// answers for missing, short and refused values, and files that are not settings.

#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "platform/core/core_state.h"
#include "platform/win32.h"

namespace {

class RegistryTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "quillax-registry-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder = pattern;
        setenv("XDG_CONFIG_HOME", folder.c_str(), 1);
        platform::core::ResetState();
    }

    void TearDown() override {
        unsetenv("XDG_CONFIG_HOME");
        std::filesystem::remove_all(folder);
        platform::core::ResetState();
    }

    // As a program that starts again: nothing is known but what the file holds.
    static void Restart() { platform::core::ResetState(); }

    std::filesystem::path SettingsFile() const { return folder / "quillax" / "settings"; }

    static HKEY Open(bool create) {
        HKEY key = nullptr;
        const LSTATUS status =
            create ? RegCreateKeyExA(HKEY_CURRENT_USER, "Software\\Quillax", 0, nullptr,
                                     REG_OPTION_NON_VOLATILE, KEY_WRITE, nullptr, &key, nullptr)
                   : RegOpenKeyExA(HKEY_CURRENT_USER, "Software\\Quillax", 0, KEY_READ, &key);
        return status == ERROR_SUCCESS ? key : nullptr;
    }

    std::filesystem::path folder;
};

std::string ReadText(HKEY key, const char* name) {
    char buffer[256] = {};
    DWORD type = 0;
    DWORD size = sizeof buffer;
    if (RegQueryValueExA(key, name, nullptr, &type, reinterpret_cast<BYTE*>(buffer), &size) !=
            ERROR_SUCCESS ||
        type != REG_SZ) {
        return "(none)";
    }
    return std::string(buffer, size);
}

TEST_F(RegistryTest, ValuesOutlastARestartWhateverBytesTheyHold) {
    const std::string awkward = "C:\\recipes\\new\nline\t\xe9[x]=y";
    const std::string withNul = awkward + '\0';
    HKEY key = Open(true);
    ASSERT_NE(key, nullptr);
    ASSERT_EQ(RegSetValueExA(key, "Recent1", 0, REG_SZ, reinterpret_cast<const BYTE*>(withNul.data()),
                             static_cast<DWORD>(withNul.size())),
              ERROR_SUCCESS);
    const DWORD number = 0xfffffff6;
    ASSERT_EQ(
        RegSetValueExA(key, "Left", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&number), sizeof number),
        ERROR_SUCCESS);
    EXPECT_EQ(RegCloseKey(key), ERROR_SUCCESS);
    EXPECT_EQ(RegCloseKey(key), ERROR_INVALID_HANDLE);

    Restart();
    key = Open(false);
    ASSERT_NE(key, nullptr);
    EXPECT_EQ(ReadText(key, "recent1"), withNul);  // names are compared without regard to case
    DWORD read = 0;
    DWORD type = 0;
    DWORD size = sizeof read;
    EXPECT_EQ(RegQueryValueExA(key, "Left", nullptr, &type, reinterpret_cast<BYTE*>(&read), &size),
              ERROR_SUCCESS);
    EXPECT_EQ(type, REG_DWORD);
    EXPECT_EQ(read, number);

    // Too small a buffer is told the size it needs; a missing value is not found.
    char small[4];
    size = sizeof small;
    EXPECT_EQ(RegQueryValueExA(key, "Recent1", nullptr, nullptr, reinterpret_cast<BYTE*>(small), &size),
              ERROR_MORE_DATA);
    EXPECT_EQ(size, withNul.size());
    EXPECT_EQ(RegQueryValueExA(key, "Recent2", nullptr, nullptr, nullptr, &size), ERROR_FILE_NOT_FOUND);
    RegCloseKey(key);
    EXPECT_EQ(
        (std::filesystem::status(SettingsFile().parent_path()).permissions() & std::filesystem::perms::all),
        std::filesystem::perms::owner_all);
}

TEST_F(RegistryTest, NamesTheFileCannotHoldAndUnknownKeysAreRefused) {
    HKEY key = nullptr;
    EXPECT_EQ(RegOpenKeyExA(HKEY_CURRENT_USER, "Software\\Quillax", 0, KEY_READ, &key), ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(key, nullptr);
    EXPECT_EQ(RegOpenKeyExA(HKEY_CURRENT_USER, "Software]\n[Other", 0, KEY_READ, &key), ERROR_INVALID_HANDLE);
    key = Open(true);
    const BYTE data[] = {'x', 0};
    EXPECT_EQ(RegSetValueExA(key, "a=b", 0, REG_SZ, data, sizeof data), ERROR_INVALID_PARAMETER);
    EXPECT_EQ(RegSetValueExA(key, "short", 0, REG_DWORD, data, sizeof data), ERROR_INVALID_PARAMETER);
    EXPECT_EQ(RegDeleteValueA(key, "absent"), ERROR_FILE_NOT_FOUND);
    RegCloseKey(key);
}

// A file that is no settings file is not read, and the next write puts a good one in its place.
TEST_F(RegistryTest, APipeOrAHugeFileInTheFilesPlaceIsPassedOverAtOnce) {
    std::filesystem::create_directories(SettingsFile().parent_path());
    ASSERT_EQ(mkfifo(SettingsFile().c_str(), 0600), 0);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(Open(false), nullptr);  // the open of the pipe does not wait for a writer
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));

    std::filesystem::remove(SettingsFile());
    std::ofstream(SettingsFile()) << "[Software\\Quillax]\nRecent1=sz:a\n" << std::string(70 * 1024, '#');
    Restart();
    EXPECT_EQ(Open(false), nullptr);
    HKEY key = Open(true);
    const BYTE data[] = {'b', 0};
    RegSetValueExA(key, "Recent1", 0, REG_SZ, data, sizeof data);
    RegCloseKey(key);

    Restart();
    key = Open(false);
    ASSERT_NE(key, nullptr);
    EXPECT_EQ(ReadText(key, "Recent1"), std::string("b", 2));
    RegCloseKey(key);
}

}  // namespace
