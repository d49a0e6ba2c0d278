// SPDX-License-Identifier: MIT

// The single-line edit box and the list box, driven through their messages and typed keys.

#include <cstring>

#include <gtest/gtest.h>

#include "platform/core/controls/controls.h"
#include "platform/driver.h"
#include "tests/platform/platform_fixture.h"

namespace platform_test {
namespace {

using platform::ModNone;
using platform::ModShift;

// Drives an edit box and a list box by messages and by typed keys. Type and Press only queue
// inputs; Play adds the closing of the main window and runs the loop. What a test wants to know
// about typed text is therefore read by a closure queued between the keys, while the box still
// exists, and compared after Play. Tests that just send messages need no loop and get their
// answers at once.
class EditTest : public PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        main = CreateTopLevel("main");
        edit = CreateWindowExA(0, "EDIT", "", WS_CHILD | WS_VISIBLE | WS_TABSTOP, 0, 0, 100, 20, main,
                               reinterpret_cast<HMENU>(1001), nullptr, nullptr);
        SetFocus(edit);
    }

    void Type(const std::string& text) {
        for (char character : text) {
            // One input for each character, with key 0, so that what counts is the character and
            // not a key.
            driver.inputs.push_back([character] { platform::input::Key(0, ModNone, character); });
        }
    }
    void Press(UINT key, unsigned modifiers = ModNone) {
        // Character 0 means the key brings no text with it.
        driver.inputs.push_back([key, modifiers] { platform::input::Key(key, modifiers, 0); });
    }
    std::string Text() {
        // Large enough for the longest text used here, 50 characters; a longer one would be cut at
        // 255.
        char buffer[256] = {};
        GetWindowTextA(edit, buffer, sizeof buffer);
        return buffer;
    }
    // Plays the queued input, then ends the loop by closing the main window.
    void Play() {
        // Must be queued last, as inputs after it would find the window closed.
        driver.inputs.push_back([this] { platform::input::CloseWindow(main); });
        RunLoop();
    }

    HWND main = nullptr;
    HWND edit = nullptr;
};

TEST_F(EditTest, TypingInsertsAtTheCaretAndKeysEditAroundIt) {
    // The text goes from "acd" with the caret after the a to "abcd", then Backspace at the end
    // leaves "abc" and Delete at the start leaves "bc".
    Type("acd");
    Press(VK_HOME);
    Press(VK_RIGHT);
    Type("b");
    Press(VK_END);
    Press(VK_BACK);
    Press(VK_HOME);
    Press(VK_DELETE);
    std::string seen;
    driver.inputs.push_back([&] { seen = Text(); });
    Play();
    EXPECT_EQ(seen, "bc");
}

TEST_F(EditTest, LimitRefusesTheCharacterBeyondItButNotSetText) {
    SendMessageA(edit, EM_LIMITTEXT, 44, 0);
    // One character more than the limit, so 44 must remain. The limit holds for typing; a text set
    // by the program is longer and is kept whole.
    Type(std::string(45, 'x'));
    std::string typed;
    driver.inputs.push_back([&] {
        typed = Text();
        SetWindowTextA(edit, std::string(50, 'y').c_str());
    });
    std::string set;
    driver.inputs.push_back([&] { set = Text(); });
    Play();
    EXPECT_EQ(typed, std::string(44, 'x'));
    EXPECT_EQ(set, std::string(50, 'y'));
}

// The caret stays where the native editor left it, so that typing goes on after a paste.
TEST_F(EditTest, NativeEditorChangesKeepTheirCaretAndStayWithinTheLimit) {
    SendMessageA(edit, EM_LIMITTEXT, 5, 0);
    struct NativeChange {
        const char* text;
        int caret;
        const char* typed;  // typed after the change
    };
    // The first change leaves the caret after the a, so the X typed next gives "aXbcd" with the
    // caret at 2. In the last one the caret 9 lies beyond "abc" and comes out as 3, the end of the
    // text.
    const NativeChange changes[] = {{"abcd", 1, "X"}, {"aXbcdef", 7, ""}, {"abc", 9, ""}};
    std::vector<std::pair<std::string, DWORD>> seen;  // text and caret
    for (const NativeChange& change : changes) {
        // The change is captured by value because the closure runs after the loop variable is
        // gone.
        driver.inputs.push_back(
            [this, change] { platform::input::EditTextChanged(edit, change.text, change.caret); });
        Type(change.typed);
        driver.inputs.push_back([&] {
            DWORD caret = 0;
            // The pointer for the start of the selection is left null. The end is what arrives in
            // caret, and with nothing selected that is the caret itself.
            SendMessageA(edit, EM_GETSEL, 0, reinterpret_cast<LPARAM>(&caret));
            seen.emplace_back(Text(), caret);
        });
    }
    Play();
    EXPECT_EQ(seen, (std::vector<std::pair<std::string, DWORD>>{{"aXbcd", 2}, {"aXbcd", 2}, {"abc", 3}}));
}

// Ctrl with a letter and keys the box has no use for are left to the driver's native editor.
TEST_F(EditTest, KeysTheBoxDoesNotHandleGoOnToDefaultProcessing) {
    // The letter and the Left key are handled by the box, so neither is in the expected list.
    // Ctrl+V brings a character, 0x16 for the 22nd letter, and so gives two entries, while Up
    // gives one.
    Type("a");
    Press(VK_LEFT);
    driver.inputs.push_back([] { platform::input::Key('V', platform::ModCtrl, 0x16); });
    Press(VK_UP);
    Play();
    const std::vector<std::pair<UINT, WPARAM>> expected{
        {WM_KEYDOWN, 'V'}, {WM_CHAR, 0x16}, {WM_KEYDOWN, VK_UP}};
    EXPECT_EQ(driver.defaultKeys, expected);
}

TEST_F(EditTest, SelectedTextIsReplacedByTyping) {
    SetWindowTextA(edit, "old name");
    // From 0 to -1 selects the whole text, so the n replaces it and the next letters are inserted.
    // Shift+Left then selects the w, which the W replaces.
    SendMessageA(edit, EM_SETSEL, 0, -1);
    Type("new");
    Press(VK_LEFT, ModShift);
    Type("W");
    std::string seen;
    driver.inputs.push_back([&] { seen = Text(); });
    Play();
    EXPECT_EQ(seen, "neW");
}

TEST_F(EditTest, GetLineCopiesAtMostTheSizeInItsFirstWordWithoutANul) {
    SetWindowTextA(edit, "Flour");
    EXPECT_EQ(SendMessageA(edit, EM_LINELENGTH, 0, 0), 5);
    char field[16];
    // The filler shows which bytes the copy did not touch.
    std::memset(field, '#', sizeof field);
    const WORD size = 3;
    // EM_GETLINE reads the room from the first two bytes of the very buffer it then writes over,
    // so the size must be put there again before each call.
    std::memcpy(field, &size, sizeof size);
    EXPECT_EQ(SendMessageA(edit, EM_GETLINE, 0, reinterpret_cast<LPARAM>(field)), 3);
    // Three characters are copied and the fourth byte is still the filler, so no NUL was added.
    // With room for 16 the same holds for the byte after "Flour".
    EXPECT_EQ(std::string(field, 5), "Flo##");
    const WORD room = 16;
    std::memcpy(field, &room, sizeof room);
    EXPECT_EQ(SendMessageA(edit, EM_GETLINE, 0, reinterpret_cast<LPARAM>(field)), 5);
    EXPECT_EQ(std::string(field, 6), "Flour#");
}

TEST_F(EditTest, ListBoxAppendsUnlessSortedAndKeepsItsExtent) {
    // Sorting ignores case: by byte value C (0x43) would come before a (0x61), but the sorted list
    // is a, b, C.
    for (DWORD style : {DWORD{0}, LBS_SORT}) {
        HWND list = CreateWindowExA(0, "LISTBOX", nullptr, WS_CHILD | style, 0, 0, 100, 100, main, nullptr,
                                    nullptr, nullptr);
        for (const char* line : {"b", "C", "a"}) {
            SendMessageA(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(line));
        }
        const auto expected =
            style ? std::vector<std::string>{"a", "b", "C"} : std::vector<std::string>{"b", "C", "a"};
        EXPECT_EQ(platform::core::ListBoxLines(list), expected);
        EXPECT_EQ(SendMessageA(list, LB_GETCOUNT, 0, 0), 3);
        char line[8];
        // Index 2 is the last line, one character long in both lists, and the result is that
        // length. Index 3 is one past the end and gives LB_ERR.
        EXPECT_EQ(SendMessageA(list, LB_GETTEXT, 2, reinterpret_cast<LPARAM>(line)), 1);
        EXPECT_EQ(SendMessageA(list, LB_GETTEXT, 3, reinterpret_cast<LPARAM>(line)), LB_ERR);
        SendMessageA(list, LB_SETHORIZONTALEXTENT, 217, 0);
        EXPECT_EQ(SendMessageA(list, LB_GETHORIZONTALEXTENT, 0, 0), 217);
    }
}

}  // namespace
}  // namespace platform_test
