// SPDX-License-Identifier: MIT
#pragma once

// What the platform tests share: a driver that plays queued input when the core waits for it, a
// window procedure that logs the messages it gets, one helper that compares logs, and the
// program that the test WinMain runs under headless::RunProgram.

#include <deque>
#include <functional>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/driver.h"
#include "platform/win32.h"

namespace platform_test {

// Plays one queued input each time the core waits; when none is left, no input will come again.
class ScriptedDriver : public platform::Driver {
public:
    std::deque<std::function<void()>> inputs;
    std::vector<std::string> messageBoxes;  // "title: text"
    std::vector<HWND> messageBoxOwners;
    std::deque<int> messageBoxAnswers;  // one per box, in turn; IDOK once none is left
    std::deque<std::optional<std::string>> fileAnswers;
    std::vector<platform::FileDialogRequest> fileRequests;
    SIZE averageChar{7, 13};
    int rowsPerPage = 0;  // a list view's rows as the driver shows them; 0 leaves them to the core
    std::vector<std::pair<UINT, WPARAM>> defaultKeys;  // key messages left to default processing

    bool WaitForInput() override;
    int MessageBox(HWND owner, const char* text, const char* caption, UINT type) override;
    std::optional<std::string> FileDialog(const platform::FileDialogRequest& request) override;
    SIZE AverageCharSize(const platform::FontSpec&) override { return averageChar; }
    int ListRowsPerPage(HWND) override { return rowsPerPage; }
    void DefaultKey(HWND, UINT message, WPARAM key) override { defaultKeys.emplace_back(message, key); }
    SIZE MeasureText(const platform::FontSpec& font, const char*, int length) override;
};

struct LoggedMessage {
    std::string window;  // the name the test gave the window
    UINT message;
    WPARAM wParam;
    bool operator==(const LoggedMessage&) const = default;
};
std::ostream& operator<<(std::ostream& out, const LoggedMessage& logged);

// Compares what passed between windows with what should have, printing both lists on a difference.
template <typename Entry>
void ExpectSequence(const std::vector<Entry>& actual, const std::vector<Entry>& expected) {
    if (actual == expected) {
        return;
    }
    std::ostringstream text;
    text << "expected:\n";
    for (const Entry& entry : expected) {
        text << "  " << entry << "\n";
    }
    text << "actual:\n";
    for (const Entry& entry : actual) {
        text << "  " << entry << "\n";
    }
    ADD_FAILURE() << text.str();
}

// The messages logged so far by windows of the "Logged" class, and the names given to them.
std::vector<LoggedMessage>& MessageLog();
void NameWindow(HWND window, const std::string& name);
// Messages that are worth comparing: creation, destruction, focus, commands, notifications.
bool IsLoggedKind(UINT message);
void ExpectMessages(const std::vector<LoggedMessage>& expected);

// Starts every test from a clean core, with a "Logged" window class and the scripted driver.
class PlatformTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    HWND CreateTopLevel(const std::string& name, bool withMenu = false);
    HWND CreateChild(HWND parent, const std::string& name, int id);
    // Runs the program's loop, with accelerator translation for the window, until WM_QUIT.
    int RunLoop(HWND acceleratorWindow = nullptr);

    ScriptedDriver driver;
};

// The body the test WinMain runs; headless tests set it before RunProgram.
extern std::function<int(HINSTANCE)> testProgram;

}  // namespace platform_test
