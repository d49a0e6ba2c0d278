// SPDX-License-Identifier: MIT

// The scripted driver, the logging window class and the test program's WinMain.

#include "tests/platform/platform_fixture.h"

#include <algorithm>
#include <map>

#include "platform/core/resources.h"
#include "platform/program.h"
#include "tests/platform/test_resources.h"

namespace platform_test {

// Drives platform tests without real input: queued callbacks stand in for the user, and a window
// procedure records what reaches the test windows. SetUp resets the core, installs the driver,
// empties the shared log and name map, and registers the window classes that CreateTopLevel and
// CreateChild need. RunLoop then pumps messages until a window named "main" is destroyed, and
// ExpectMessages compares the log that built up.
std::function<int(HINSTANCE)> testProgram;

namespace {

std::map<HWND, std::string>& Names() {
    static std::map<HWND, std::string> names;
    return names;
}

// A logged window is named by the text it was created with.
LRESULT CALLBACK LoggedProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // This message arrives while CreateWindowExA is still running, before the caller has a handle
    // to pass to NameWindow. Taking the name here, ahead of the logging step, lets even
    // WM_NCCREATE be logged under it; the window must be created with a non-null text.
    if (message == WM_NCCREATE) {
        Names()[window] = reinterpret_cast<const CREATESTRUCTA*>(lParam)->lpszName;
    }
    if (IsLoggedKind(message)) {
        auto name = Names().find(window);
        MessageLog().push_back({name == Names().end() ? "?" : name->second, message, wParam});
    }
    if (message == WM_DESTROY && Names()[window] == "main") {
        PostQuitMessage(0);
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

}  // namespace

bool ScriptedDriver::WaitForInput() {
    if (inputs.empty()) {
        return false;
    }
    // The input leaves the queue before it runs, so one that starts a nested loop and waits again
    // gets the next input instead of replaying itself.
    auto input = std::move(inputs.front());
    inputs.pop_front();
    input();
    return true;
}

int ScriptedDriver::MessageBox(HWND owner, const char* text, const char* caption, UINT) {
    messageBoxOwners.push_back(owner);
    messageBoxes.push_back(std::string(caption) + ": " + text);
    if (messageBoxAnswers.empty()) {
        return IDOK;
    }
    const int answer = messageBoxAnswers.front();
    messageBoxAnswers.pop_front();
    return answer;
}

std::optional<std::string> ScriptedDriver::FileDialog(const platform::FileDialogRequest& request) {
    // The request is recorded even when no answer is queued; an empty queue and a queued nullopt
    // give the caller the same result.
    fileRequests.push_back(request);
    if (fileAnswers.empty()) {
        return std::nullopt;
    }
    auto answer = fileAnswers.front();
    fileAnswers.pop_front();
    return answer;
}

// Fonts measure differently here, so a test can tell which font a text was measured in.
SIZE ScriptedDriver::MeasureText(const platform::FontSpec& font, const char*, int length) {
    // With length 4, an empty family gives a width of 20 and a named one 36; the height is 13 for
    // both.
    return SIZE{(font.family.empty() ? 5 : 9) * length, 13};
}

std::ostream& operator<<(std::ostream& out, const LoggedMessage& logged) {
    static const std::map<UINT, const char*> names{
        {WM_NCCREATE, "WM_NCCREATE"},   {WM_CREATE, "WM_CREATE"},         {WM_SIZE, "WM_SIZE"},
        {WM_DESTROY, "WM_DESTROY"},     {WM_NCDESTROY, "WM_NCDESTROY"},   {WM_CLOSE, "WM_CLOSE"},
        {WM_COMMAND, "WM_COMMAND"},     {WM_SYSCOMMAND, "WM_SYSCOMMAND"}, {WM_SETFOCUS, "WM_SETFOCUS"},
        {WM_KILLFOCUS, "WM_KILLFOCUS"}, {WM_NOTIFY, "WM_NOTIFY"},         {WM_ENABLE, "WM_ENABLE"}};
    auto name = names.find(logged.message);
    out << logged.window << " ";
    if (name != names.end()) {
        out << name->second;
    } else {
        // std::dec undoes the sticky std::hex, otherwise wParam below would print in hexadecimal.
        out << "0x" << std::hex << logged.message << std::dec;
    }
    return out << " " << logged.wParam;
}

std::vector<LoggedMessage>& MessageLog() {
    static std::vector<LoggedMessage> log;
    return log;
}

void NameWindow(HWND window, const std::string& name) {
    Names()[window] = name;
}

// Focus messages and WM_NOTIFY fall to the default, so LoggedProc leaves them out of the log
// although operator<< can name them.
bool IsLoggedKind(UINT message) {
    switch (message) {
        case WM_NCCREATE:
        case WM_CREATE:
        case WM_SIZE:
        case WM_DESTROY:
        case WM_NCDESTROY:
        case WM_CLOSE:
        case WM_COMMAND:
        case WM_SYSCOMMAND:
        case WM_ENABLE:
            return true;
        default:
            return false;
    }
}

// Compares the whole log since it was last cleared, and leaves it as it is.
void ExpectMessages(const std::vector<LoggedMessage>& expected) {
    ExpectSequence(MessageLog(), expected);
}

void PlatformTest::SetUp() {
    platform::ResetCore();
    platform::InstallDriver(&driver);
    MessageLog().clear();
    Names().clear();
    WNDCLASSEXA windowClass{};
    windowClass.cbSize = sizeof(WNDCLASSEXA);
    windowClass.lpfnWndProc = LoggedProc;
    windowClass.lpszClassName = "Logged";
    // A top-level window created without a menu handle takes its class's menu, hence a second
    // class with none.
    windowClass.lpszMenuName = MAKEINTRESOURCEA(MENU_MAIN);
    ASSERT_TRUE(RegisterClassExA(&windowClass));
    windowClass.lpszClassName = "LoggedPlain";
    windowClass.lpszMenuName = nullptr;
    ASSERT_TRUE(RegisterClassExA(&windowClass));
}

void PlatformTest::TearDown() {
    // The core is reset while the driver is still installed; the pointer is then withdrawn because
    // the driver dies with this fixture.
    platform::ResetCore();
    platform::InstallDriver(nullptr);
}

HWND PlatformTest::CreateTopLevel(const std::string& name, bool withMenu) {
    HWND window = CreateWindowExA(0, withMenu ? "Logged" : "LoggedPlain", name.c_str(), WS_OVERLAPPEDWINDOW,
                                  CW_USEDEFAULT, 0, CW_USEDEFAULT, 0, nullptr, nullptr, nullptr, nullptr);
    NameWindow(window, name);
    ShowWindow(window, SW_SHOWDEFAULT);
    return window;
}

HWND PlatformTest::CreateChild(HWND parent, const std::string& name, int id) {
    // For a WS_CHILD window the menu argument carries the child's id.
    HWND window =
        CreateWindowExA(0, "LoggedPlain", name.c_str(), WS_CHILD | WS_VISIBLE | WS_TABSTOP, 0, 0, 10, 10,
                        parent, reinterpret_cast<HMENU>(static_cast<std::intptr_t>(id)), nullptr, nullptr);
    NameWindow(window, name);
    return window;
}

int PlatformTest::RunLoop(HWND acceleratorWindow) {
    HACCEL table = LoadAcceleratorsA(platform::core::ProgramInstance(), MAKEINTRESOURCEA(ACCEL_MAIN));
    MSG message;
    while (GetMessageA(&message, nullptr, 0, 0)) {
        // A translated key is already handled as a command, so dispatching it too would deliver it
        // twice.
        if (acceleratorWindow && TranslateAcceleratorA(acceleratorWindow, table, &message)) {
            continue;
        }
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
    // GetMessageA returned zero for WM_QUIT, whose wParam is the code given to PostQuitMessage.
    return static_cast<int>(message.wParam);
}

}  // namespace platform_test

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
    // Calling an empty std::function would throw, so an unset program exits with 0.
    return platform_test::testProgram ? platform_test::testProgram(instance) : 0;
}
