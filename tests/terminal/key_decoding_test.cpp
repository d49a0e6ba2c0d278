// SPDX-License-Identifier: MIT

// What the terminal sends, as the keys the core takes.

#include "platform/terminal/key_decoding.h"

#include <curses.h>
#include <gtest/gtest.h>

namespace {

using platform::ModAlt;
using platform::ModCtrl;
using platform::ModNone;
using platform::ModShift;
using platform::terminal::DecodeKey;

// Feeds DecodeKey the codes curses delivers and checks the virtual key, modifiers and character
// that come out. One table covers plain characters, control codes, Alt combinations and curses
// function keys, and a separate test covers the typed character kept beside them.
struct KeyCase {
    const char* name;
    wint_t code;
    // Tells a curses KEY_ code from a character, because the two number ranges overlap and the
    // code by itself is ambiguous.
    bool isKeyCode;
    // Set when an Esc came just before the character, which is how a terminal sends Alt.
    bool alt;
    UINT virtualKey;
    unsigned modifiers;
    char character;
};

const KeyCase CASES[] = {
    {"a letter", 'e', false, false, 'E', ModNone, 'e'},
    {"a capital", 'E', false, false, 'E', ModShift, 'E'},
    {"Ctrl+S in raw mode", 0x13, false, false, 'S', ModCtrl, 0x13},
    {"Ctrl+Z", 0x1A, false, false, 'Z', ModCtrl, 0x1A},
    {"Ctrl+C", 0x03, false, false, 'C', ModCtrl, 0x03},
    {"Tab, not Ctrl+I", '\t', false, false, VK_TAB, ModNone, '\t'},
    {"Enter as CR", '\r', false, false, VK_RETURN, ModNone, '\r'},
    {"Backspace as DEL", 0x7F, false, false, VK_BACK, ModNone, '\b'},
    {"Esc", 0x1B, false, false, VK_ESCAPE, ModNone, 0x1B},
    {"Alt+F as Esc then f", 'f', false, true, 'F', ModAlt, 'f'},
    {"Alt+/ for About", '/', false, true, VK_OEM_2, ModAlt, '/'},
    {"space", ' ', false, false, VK_SPACE, ModNone, ' '},
    {"Ctrl+Space as NUL", 0, false, false, VK_SPACE, ModCtrl, 0},
    {"a character of the code page", 0x20AC, false, false, 0, ModNone, '\x80'},
    {"a character beyond it", 0x4E00, false, false, 0, ModNone, 0},
    {"Down", KEY_DOWN, true, false, VK_DOWN, ModNone, 0},
    {"Shift+Tab", KEY_BTAB, true, false, VK_TAB, ModShift, '\t'},
    {"Page Down", KEY_NPAGE, true, false, VK_NEXT, ModNone, 0},
    {"Insert", KEY_IC, true, false, VK_INSERT, ModNone, 0},
    {"F10", KEY_F(10), true, false, VK_F10, ModNone, 0},
};

TEST(KeyDecodingTest, KeysOfTheDesktopProgram) {
    for (const KeyCase& key : CASES) {
        const auto decoded = DecodeKey(key.code, key.isKeyCode, key.alt);
        EXPECT_EQ(decoded.virtualKey, key.virtualKey) << key.name;
        EXPECT_EQ(decoded.modifiers, key.modifiers) << key.name;
        EXPECT_EQ(decoded.character, key.character) << key.name;
    }
}

TEST(KeyDecodingTest, ACharacterBeyondTheCodePageKeepsWhatWasTyped) {
    const auto decoded = DecodeKey(0x4E00, false, false);
    // The character field is 0 for this input, so the wide character is the one place where it
    // survives.
    EXPECT_EQ(decoded.typed, static_cast<wchar_t>(0x4E00));
}

}  // namespace
