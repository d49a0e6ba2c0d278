// SPDX-License-Identifier: MIT

// Characters and key codes to virtual keys. In raw mode the control keys arrive as their
// control characters: Ctrl+S as 0x13, Ctrl+Z as 0x1A, Ctrl+C as 0x03, and Tab, Enter, Backspace
// and Esc as the characters they share with Ctrl+I, Ctrl+M, Ctrl+H and Ctrl+[.

#include "platform/terminal/key_decoding.h"

#include <curses.h>
#include <term.h>

#include <string>

#include "platform/code_page.h"

namespace platform::terminal {
namespace {

// Turns what ncurses reports into TerminalInput values. DecodeKey sends a key code through
// FromKeyCode and its table, and a character through FromCharacter, then adds Alt to the key that
// came out. Arrows and the like with modifiers have no fixed codes and take another path:
// ModifiedKeyCodes collects them from the terminal's description, and the caller hands that list
// to DecodeModifiedKey. A result of kind Nothing means that the input stands for no key here.
constexpr wint_t ESCAPE = 0x1B;
constexpr wint_t DELETE_CHARACTER = 0x7F;

struct KeyCode {
    int code;
    UINT virtualKey;
    unsigned modifiers;
};

// KEY_SR and KEY_SF are the curses keys for scrolling back and forward, taken here as Shift+Up and
// Shift+Down. F1 to F12 are not in the table because FromKeyCode handles them as a range.
const KeyCode KEY_CODES[] = {
    {KEY_UP, VK_UP, ModNone},          {KEY_DOWN, VK_DOWN, ModNone},     {KEY_LEFT, VK_LEFT, ModNone},
    {KEY_RIGHT, VK_RIGHT, ModNone},    {KEY_SR, VK_UP, ModShift},        {KEY_SF, VK_DOWN, ModShift},
    {KEY_SLEFT, VK_LEFT, ModShift},    {KEY_SRIGHT, VK_RIGHT, ModShift}, {KEY_HOME, VK_HOME, ModNone},
    {KEY_END, VK_END, ModNone},        {KEY_SHOME, VK_HOME, ModShift},   {KEY_SEND, VK_END, ModShift},
    {KEY_PPAGE, VK_PRIOR, ModNone},    {KEY_NPAGE, VK_NEXT, ModNone},    {KEY_IC, VK_INSERT, ModNone},
    {KEY_DC, VK_DELETE, ModNone},      {KEY_BTAB, VK_TAB, ModShift},     {KEY_ENTER, VK_RETURN, ModNone},
    {KEY_BACKSPACE, VK_BACK, ModNone},
};

TerminalInput Key(UINT virtualKey, unsigned modifiers, char character) {
    TerminalInput key;
    key.kind = TerminalInput::Kind::Key;
    key.virtualKey = virtualKey;
    key.modifiers = modifiers;
    key.character = character;
    // The cast keeps a byte from 0x80 up from being sign-extended into an unrelated wide
    // character.
    key.typed = static_cast<unsigned char>(character);
    return key;
}

TerminalInput FromKeyCode(wint_t code) {
    if (code >= static_cast<wint_t>(KEY_F(1)) && code <= static_cast<wint_t>(KEY_F(12))) {
        // Function key codes are consecutive, so the distance from F1 carries over: KEY_F(5) gives
        // VK_F1 + 4, which is VK_F5.
        return Key(VK_F1 + (code - KEY_F(1)), ModNone, 0);
    }
    for (const KeyCode& entry : KEY_CODES) {
        if (static_cast<wint_t>(entry.code) == code) {
            // Enter and Backspace get the same characters as in FromCharacter, so callers need not
            // know which way the key arrived.
            const char character = entry.virtualKey == VK_RETURN ? '\r'
                                   : entry.virtualKey == VK_BACK ? '\b'
                                                                 : 0;
            return Key(entry.virtualKey, entry.modifiers, entry.virtualKey == VK_TAB ? '\t' : character);
        }
    }
    return {};
}

// The virtual key of a typed character, as a keyboard with the US layout makes it.
UINT VirtualKeyOf(char character) {
    if (character >= 'a' && character <= 'z') {
        return static_cast<UINT>(character - 'a' + 'A');
    }
    if ((character >= 'A' && character <= 'Z') || (character >= '0' && character <= '9')) {
        return static_cast<UINT>(character);
    }
    if (character == ' ') {
        return VK_SPACE;
    }
    if (character == '/' || character == '?') {
        return VK_OEM_2;
    }
    // Other characters have no virtual key here; they are known by character and typed alone.
    return 0;
}

TerminalInput FromCharacter(wint_t code) {
    // These must be taken before the range 1 to 26 below, where Tab, character 9, would become
    // Ctrl+I. Line feed, which is also Ctrl+J, counts as Enter.
    switch (code) {
        case '\t':
            return Key(VK_TAB, ModNone, '\t');
        case '\r':
        case '\n':
            return Key(VK_RETURN, ModNone, '\r');
        case '\b':
        case DELETE_CHARACTER:
            return Key(VK_BACK, ModNone, '\b');
        case ESCAPE:
            return Key(VK_ESCAPE, ModNone, static_cast<char>(ESCAPE));
        default:
            break;
    }
    if (code == 0) {
        return Key(VK_SPACE, ModCtrl, 0);  // Ctrl+Space sends NUL
    }
    if (code >= 1 && code <= 26) {
        // Ctrl+S arrives as 0x13, which is 19, and 'A' + 18 is 'S'.
        return Key(static_cast<UINT>('A' + code - 1), ModCtrl, static_cast<char>(code));
    }
    // What is left below the blank is 0x1C to 0x1F, since Esc was taken above.
    if (code < 0x20) {
        return {};
    }
    const std::optional<char> byte = code_page::ByteOf(static_cast<char32_t>(code));
    if (!byte) {
        // It is still of kind Key, so an editor that accepts any character can take it from typed.
        TerminalInput refused = Key(0, ModNone, 0);
        refused.typed = static_cast<wchar_t>(code);
        return refused;
    }
    const bool upper = *byte >= 'A' && *byte <= 'Z';
    TerminalInput key = Key(VirtualKeyOf(*byte), upper ? ModShift : ModNone, *byte);
    // Key filled typed with the code page byte, which may differ from the character's own number
    // outside ASCII.
    key.typed = static_cast<wchar_t>(code);
    return key;
}

// The names of the modified keys in a terminal's description: the key's own part, then a digit
// for its modifiers as xterm numbers them (2 Shift, 3 Alt, 5 Ctrl, and their sums plus one).
struct NamedKey {
    const char* name;
    UINT virtualKey;
};
constexpr NamedKey NAMED_KEYS[] = {
    {"kUP", VK_UP},   {"kDN", VK_DOWN},   {"kLFT", VK_LEFT}, {"kRIT", VK_RIGHT}, {"kHOM", VK_HOME},
    {"kEND", VK_END}, {"kPRV", VK_PRIOR}, {"kNXT", VK_NEXT}, {"kIC", VK_INSERT}, {"kDC", VK_DELETE}};
struct NamedModifiers {
    char digit;
    unsigned modifiers;
};
constexpr NamedModifiers NAMED_MODIFIERS[] = {{'2', ModShift},           {'3', ModAlt},
                                              {'4', ModShift | ModAlt},  {'5', ModCtrl},
                                              {'6', ModShift | ModCtrl}, {'7', ModAlt | ModCtrl}};

}  // namespace

std::vector<ModifiedKey> ModifiedKeyCodes() {
    std::vector<ModifiedKey> keys;
    for (const NamedKey& key : NAMED_KEYS) {
        for (const NamedModifiers& held : NAMED_MODIFIERS) {
            // "kUP" and '5' make "kUP5", the name for Ctrl+Up.
            std::string name = std::string(key.name) + held.digit;
            const char* sequence = tigetstr(name.data());
            // tigetstr returns null for a key the terminal lacks and -1 for a name that is no
            // string capability.
            if (sequence == nullptr || sequence == reinterpret_cast<const char*>(-1)) {
                continue;
            }
            // key_defined gives 0 when no code is bound to the sequence and -1 when it is only the
            // start of a longer one; neither can be matched later.
            if (const int code = key_defined(sequence); code > 0) {
                keys.push_back({code, key.virtualKey, held.modifiers});
            }
        }
    }
    return keys;
}

TerminalInput DecodeModifiedKey(const std::vector<ModifiedKey>& keys, wint_t code, bool alt) {
    for (const ModifiedKey& key : keys) {
        if (static_cast<wint_t>(key.code) == code) {
            // An Esc before the key adds to the modifiers its code already implies: Ctrl+Up after
            // Esc becomes Ctrl+Alt+Up.
            return Key(key.virtualKey, key.modifiers | (alt ? ModAlt : ModNone), 0);
        }
    }
    return {};
}

TerminalInput DecodeKey(wint_t code, bool isKeyCode, bool alt) {
    TerminalInput key = isKeyCode ? FromKeyCode(code) : FromCharacter(code);
    if (alt && key.kind == TerminalInput::Kind::Key) {
        key.modifiers |= ModAlt;
    }
    return key;
}

}  // namespace platform::terminal
