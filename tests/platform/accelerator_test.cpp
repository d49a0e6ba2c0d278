// SPDX-License-Identifier: MIT

// Keys through the program's loop: which key presses become which command, and menu choices.

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

#include "platform/driver.h"
#include "tests/platform/platform_fixture.h"
#include "tests/platform/test_resources.h"

namespace platform_test {
namespace {

using platform::ModAlt;
using platform::ModCtrl;
using platform::ModNone;
using platform::ModShift;

// Plays keys, clicks and menu choices through the message loop and looks at what comes out at the
// other end. Inputs wait as closures in driver.inputs and RunLoop works through them. Messages to
// the windows are read back from MessageLog(), and keys left to default processing from
// driver.defaultKeys. A WM_COMMAND has 1 in the high word of its wParam when a key caused it and 0
// when a menu choice did, and the tests compare that word too.
struct KeyCase {
    const char* name;
    UINT key;
    unsigned modifiers;
    char character;
    int command;  // -1: no command
};

// Rows that match stand beside near misses: Ctrl+Shift+N brings the same character as Ctrl+N and
// must still send nothing. The control characters follow the alphabet: N is the 14th letter, so
// Ctrl+N is 0x0e, and Z the 26th, so Ctrl+Z is 0x1a.
const KeyCase KEY_CASES[] = {
    {"Ctrl+N", 'N', ModCtrl, '\x0e', CMD_NEW},
    {"plain N", 'N', ModNone, 'n', -1},
    {"Ctrl+Shift+N", 'N', ModCtrl | ModShift, '\x0e', -1},
    {"Delete", VK_DELETE, ModNone, 0, CMD_DELETE},
    {"Shift+Delete", VK_DELETE, ModShift, 0, -1},
    {"Insert", VK_INSERT, ModNone, 0, CMD_INSERT},
    {"Ctrl+Insert", VK_INSERT, ModCtrl, 0, -1},
    {"Alt+/", VK_OEM_2, ModAlt, '/', CMD_ABOUT},
    {"Alt+?", VK_OEM_2, ModAlt | ModShift, '?', CMD_ABOUT},
    {"plain /", VK_OEM_2, ModNone, '/', -1},
    {"Ctrl+Z (in the menu text only)", 'Z', ModCtrl, '\x1a', -1},
};

class AcceleratorTest : public PlatformTest {
protected:
    // Needs main to be set, since the loop is run for that window. It returns once the queued
    // inputs are used up, and gives back the WM_COMMAND messages in the order they were logged.
    std::vector<LoggedMessage> CommandsAfter(const std::vector<std::function<void()>>& inputs) {
        for (const auto& input : inputs) {
            driver.inputs.push_back(input);
        }
        // Cleared just before the loop, so that messages from creating windows and setting the
        // focus are not in the log.
        MessageLog().clear();
        RunLoop(main);
        std::vector<LoggedMessage> commands;
        for (const auto& logged : MessageLog()) {
            if (logged.message == WM_COMMAND) {
                commands.push_back(logged);
            }
        }
        return commands;
    }

    HWND main = nullptr;
    HWND child = nullptr;
};

TEST_F(AcceleratorTest, KeyMatchesOnlyWithExactlyItsModifiers) {
    for (const KeyCase& key : KEY_CASES) {
        SCOPED_TRACE(key.name);
        // Run again for each row, on top of the run before the test body, so that a row does not
        // build on the windows of the last one.
        SetUp();
        main = CreateTopLevel("main", true);
        child = CreateChild(main, "child", 9);
        // The key goes to the child, yet the command is expected at the main window.
        SetFocus(child);
        auto commands = CommandsAfter({[&] { platform::input::Key(key.key, key.modifiers, key.character); }});
        if (key.command < 0) {
            // The streamed front() is evaluated only when the check fails, and then the list has
            // an element.
            EXPECT_TRUE(commands.empty()) << commands.front();
        } else {
            ASSERT_EQ(commands.size(), 1u);
            EXPECT_EQ(commands[0], (LoggedMessage{"main", WM_COMMAND, MAKEWPARAM(key.command, 1)}));
        }
    }
}

TEST_F(AcceleratorTest, KeysNoOneTookReachDefaultProcessingAndAcceleratorsDoNot) {
    main = CreateTopLevel("main", true);
    // Alt+F brings a character, so it arrives as WM_SYSKEYDOWN and then WM_SYSCHAR. F10 is a
    // system key even without Alt, and with character 0 it has no second message.
    CommandsAfter({[] { platform::input::Key('F', ModAlt, 'f'); },
                   [] { platform::input::Key(VK_F10, ModNone, 0); },
                   [] { platform::input::Key(VK_OEM_2, ModAlt, '/'); }});
    const std::vector<std::pair<UINT, WPARAM>> expected{
        {WM_SYSKEYDOWN, 'F'}, {WM_SYSCHAR, 'f'}, {WM_SYSKEYDOWN, VK_F10}, {WM_SYSKEYDOWN, VK_OEM_2}};
    EXPECT_EQ(driver.defaultKeys, expected);
}

// Only Alt pressed and released with nothing between reaches default processing as the menu key:
// another key or a click while Alt is held makes the release an ordinary one.
TEST_F(AcceleratorTest, AltReleasedAloneIsTheMenuKey) {
    main = CreateTopLevel("main", true);
    child = CreateChild(main, "child", 9);
    SetFocus(child);
    const auto altDown = [] { platform::input::Key(VK_MENU, ModAlt, 0); };
    const auto altUp = [] { platform::input::KeyUp(VK_MENU, ModNone); };
    // Four presses of Alt: alone, with Shift between, with a click between, and alone again. The
    // first and the last count as the menu key, hence two entries below.
    CommandsAfter({altDown, altUp, altDown, [] { platform::input::Key(VK_SHIFT, ModAlt | ModShift, 0); },
                   altUp, altDown, [this] { platform::input::ClickButton(child); }, altUp, altDown, altUp});
    std::vector<std::pair<UINT, WPARAM>> menuKeys;
    // Key presses can be in the list as well, so just the system key releases are kept.
    std::copy_if(driver.defaultKeys.begin(), driver.defaultKeys.end(), std::back_inserter(menuKeys),
                 [](const std::pair<UINT, WPARAM>& key) { return key.first == WM_SYSKEYUP; });
    const std::vector<std::pair<UINT, WPARAM>> expected{{WM_SYSKEYUP, VK_MENU}, {WM_SYSKEYUP, VK_MENU}};
    EXPECT_EQ(menuKeys, expected);
}

TEST_F(AcceleratorTest, GrayedCommandSendsNothingAndTheKeyIsConsumed) {
    main = CreateTopLevel("main", true);
    EnableMenuItem(GetMenu(main), CMD_DELETE, MF_GRAYED);
    auto commands = CommandsAfter({[&] { platform::input::Key(VK_DELETE, ModNone, 0); },
                                   [&] {
                                       // Enabled inside the second input, because a call made
                                       // before the loop would come ahead of the first key as
                                       // well. One command in the end means that the grayed press
                                       // sent none.
                                       EnableMenuItem(GetMenu(main), CMD_DELETE, MF_ENABLED);
                                       platform::input::Key(VK_DELETE, ModNone, 0);
                                   }});
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_EQ(commands[0].wParam, MAKEWPARAM(CMD_DELETE, 1));
}

TEST_F(AcceleratorTest, ChoosingAMenuItemPostsItsCommandUnlessGrayed) {
    main = CreateTopLevel("main", true);
    // EnableMenuItem returns the state before the change, here still enabled.
    EXPECT_EQ(EnableMenuItem(GetMenu(main), CMD_SAVE, MF_GRAYED), MF_ENABLED);
    EXPECT_EQ(GetMenuState(GetMenu(main), CMD_SAVE, MF_BYCOMMAND), MF_GRAYED);
    // An item the menu does not have gives -1, which differs from the state of an enabled one, 0.
    EXPECT_EQ(GetMenuState(GetMenu(main), 9999, MF_BYCOMMAND), static_cast<UINT>(-1));
    auto commands = CommandsAfter({[&] { platform::input::ChooseMenuItem(main, CMD_SAVE); },
                                   [&] { platform::input::ChooseMenuItem(main, CMD_UNDO); }});
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_EQ(commands[0], (LoggedMessage{"main", WM_COMMAND, MAKEWPARAM(CMD_UNDO, 0)}));
}

}  // namespace
}  // namespace platform_test
