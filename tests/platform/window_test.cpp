// SPDX-License-Identifier: MIT

// Window creation and destruction, the close box, and the end of the message loop.

#include <gtest/gtest.h>

#include "platform/core/window.h"
#include "platform/driver.h"
#include "tests/platform/platform_fixture.h"

namespace platform_test {
namespace {

using WindowTest = PlatformTest;

// Drives windows through Win32 calls and simulated input, and checks the messages their procedures
// log. A test with input pushes a callback onto driver.inputs, clears the log so that creation
// does not count, and calls RunLoop, which ends on a quit or when the inputs run out.
// ExpectMessages then compares the log in order, by window name, message and a third value that
// carries the command where there is one.
TEST_F(WindowTest, CreationSendsCreateAndSizeBeforeReturning) {
    HWND main = CreateWindowExA(0, "LoggedPlain", "main", WS_OVERLAPPEDWINDOW, 10, 20, 300, 200, nullptr,
                                nullptr, nullptr, nullptr);
    ASSERT_TRUE(IsWindow(main));
    ExpectMessages({{"main", WM_NCCREATE, 0}, {"main", WM_CREATE, 0}, {"main", WM_SIZE, 0}});
    RECT client;
    ASSERT_TRUE(GetClientRect(main, &client));
    // The client area has the full size asked for, 300 by 200; no frame or caption is taken off
    // it.
    EXPECT_EQ(client.right, 300);
    EXPECT_EQ(client.bottom, 200);
}

TEST_F(WindowTest, CreationFailsForAnUnknownClassOrAChildWithoutParent) {
    EXPECT_EQ(CreateWindowExA(0, "NoSuchClass", "", 0, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr),
              nullptr);
    EXPECT_EQ(CreateWindowExA(0, "LoggedPlain", "", WS_CHILD, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr),
              nullptr);
}

// A record sized for another target, such as the 32-bit size 48, is refused as the system refuses it.
TEST_F(WindowTest, ClassRegistrationWantsTheRecordsOwnSize) {
    WNDCLASSEXA windowClass{};
    windowClass.lpfnWndProc = DefWindowProcA;
    windowClass.lpszClassName = "Sized";
    for (UINT size : {0u, 48u, static_cast<UINT>(sizeof(WNDCLASSEXA)) + 4}) {
        windowClass.cbSize = size;
        EXPECT_EQ(RegisterClassExA(&windowClass), 0) << size;
    }
    windowClass.cbSize = sizeof(WNDCLASSEXA);
    // This also shows that the refused calls registered nothing: the name "Sized" is still free.
    EXPECT_NE(RegisterClassExA(&windowClass), 0);
}

// WM_DESTROY goes down the tree while all the windows still exist, and WM_NCDESTROY comes back up,
// so a parent can still reach its children in the first and has outlived them in the second.
TEST_F(WindowTest, DestroyTellsParentBeforeChildrenAndFreesChildrenFirst) {
    HWND main = CreateTopLevel("main");
    HWND child = CreateChild(main, "child", 5);
    CreateChild(child, "grandchild", 6);
    MessageLog().clear();
    ASSERT_TRUE(DestroyWindow(main));
    ExpectMessages({{"main", WM_DESTROY, 0},
                    {"child", WM_DESTROY, 0},
                    {"grandchild", WM_DESTROY, 0},
                    {"grandchild", WM_NCDESTROY, 0},
                    {"child", WM_NCDESTROY, 0},
                    {"main", WM_NCDESTROY, 0}});
    EXPECT_FALSE(IsWindow(main));
    EXPECT_FALSE(IsWindow(child));
    EXPECT_FALSE(DestroyWindow(main));
}

TEST_F(WindowTest, CloseBoxClosesAndDestroysAndTheLoopEndsWithTheQuitCode) {
    HWND main = CreateTopLevel("main");
    // Pushing runs nothing yet; the close happens once RunLoop takes the callback as its next
    // input.
    driver.inputs.push_back([main] { platform::input::CloseWindow(main); });
    MessageLog().clear();
    // RunLoop also returns 0 when the inputs run out, so it is the message list below that shows
    // the close took place.
    EXPECT_EQ(RunLoop(), 0);
    ExpectMessages({{"main", WM_SYSCOMMAND, SC_CLOSE},
                    {"main", WM_CLOSE, 0},
                    {"main", WM_DESTROY, 0},
                    {"main", WM_NCDESTROY, 0}});
}

TEST_F(WindowTest, AltF4ClosesTheTopLevelWindowOfTheFocusedControlAsTheCloseBoxDoes) {
    HWND main = CreateTopLevel("main");
    HWND child = CreateChild(main, "child", 5);
    // The focus is on the child, so the key arrives there, yet SC_CLOSE has to go to main.
    SetFocus(child);
    driver.inputs.push_back([] { platform::input::Key(VK_F4, platform::ModAlt, 0); });
    MessageLog().clear();
    EXPECT_EQ(RunLoop(), 0);
    ExpectMessages({{"main", WM_SYSCOMMAND, SC_CLOSE},
                    {"main", WM_CLOSE, 0},
                    {"main", WM_DESTROY, 0},
                    {"child", WM_DESTROY, 0},
                    {"child", WM_NCDESTROY, 0},
                    {"main", WM_NCDESTROY, 0}});
    // The key was used up by the close and not handed on for default handling.
    EXPECT_TRUE(driver.defaultKeys.empty());
}

TEST_F(WindowTest, SessionEndByDefaultIsAllowedAndLeavesTheWindow) {
    HWND main = CreateTopLevel("main");
    EXPECT_EQ(DefWindowProcA(main, WM_QUERYENDSESSION, 0, 0), TRUE);
    // TRUE in wParam says that the session really is ending; even then the default handling does
    // not destroy the window.
    EXPECT_EQ(DefWindowProcA(main, WM_ENDSESSION, TRUE, 0), 0);
    EXPECT_TRUE(IsWindow(main));
}

TEST_F(WindowTest, AMessageBoxAnswersOnlyWithItsOwnButtons) {
    // This driver answers OK whatever it is shown: a question then counts as closed unanswered.
    EXPECT_EQ(MessageBoxA(nullptr, "Save?", "Q", MB_YESNOCANCEL), IDCANCEL);
    EXPECT_EQ(MessageBoxA(nullptr, "Done", "Q", MB_OK), IDOK);
}

TEST_F(WindowTest, LoopEndsWhenTheDriverHasNoMoreInput) {
    HWND main = CreateTopLevel("main");
    // Posting queues the message without calling the window; the 7 is the value that comes back in
    // the expected entry.
    PostMessageA(main, WM_COMMAND, 7, 0);
    MessageLog().clear();
    EXPECT_EQ(RunLoop(), 0);
    ExpectMessages({{"main", WM_COMMAND, 7}});  // what was queued is still delivered first
    EXPECT_TRUE(IsWindow(main));
}

TEST_F(WindowTest, ResizeMovesAndTellsTheWindow) {
    HWND main = CreateTopLevel("main");
    driver.inputs.push_back([main] { platform::input::Resize(main, 640, 480); });
    MessageLog().clear();
    RunLoop();
    ExpectMessages({{"main", WM_SIZE, 0}});
    RECT client;
    GetClientRect(main, &client);
    EXPECT_EQ(client.right, 640);
    EXPECT_EQ(client.bottom, 480);
}

TEST_F(WindowTest, InputForADisabledWindowIsDropped) {
    HWND main = CreateTopLevel("main");
    // Disabled before the log is cleared, so anything this call sends does not count below.
    EnableWindow(main, FALSE);
    driver.inputs.push_back([main] { platform::input::CloseWindow(main); });
    MessageLog().clear();
    RunLoop();
    EXPECT_TRUE(IsWindow(main));
    ExpectMessages({});
}

TEST_F(WindowTest, TextMeasuresInTheContextsDefaultFontUntilOneIsSelected) {
    HWND main = CreateTopLevel("main");
    SendMessageA(main, WM_SETFONT, SendMessageA(main, WM_GETFONT, 0, 0), 0);
    // Changes the font in the window's own record, behind the handle that WM_GETFONT gives out, so
    // the window and a new context now differ in font.
    platform::core::FromHandle(main)->font = platform::FontSpec{"Serif", 8};
    HDC dc = GetDC(main);
    SIZE size{};
    ASSERT_TRUE(GetTextExtentPoint32A(dc, "abcd", 4, &size));
    EXPECT_EQ(size.cx, 20);  // the default font, not the window's
    SelectObject(dc, reinterpret_cast<HGDIOBJ>(SendMessageA(main, WM_GETFONT, 0, 0)));
    GetTextExtentPoint32A(dc, "abcd", 4, &size);
    // Four characters now take 36, or 9 each, against 20, or 5 each, in the default font.
    EXPECT_EQ(size.cx, 36);
    EXPECT_EQ(ReleaseDC(main, dc), 1);
}

}  // namespace
}  // namespace platform_test
