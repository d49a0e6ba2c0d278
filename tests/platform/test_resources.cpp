// SPDX-License-Identifier: MIT

// The resource set of the platform tests: a menu, an accelerator table shaped like the editor's,
// three dialog templates and one icon group.

#include "tests/platform/test_resources.h"

#include <array>
#include <cstdint>

#include "platform/resource.h"

namespace platform_test {
namespace {

using namespace platform::res;

// Builds a small resource set from the inside out: item arrays go into popups, popups into a menu,
// dialog items into templates, and pixels into an icon image and its group. An array has to be
// defined before the one that names it, and the outermost tables end up in programResources.
// Shared numbers tie the tables together: a menu item and an accelerator with the same command ask
// for the same action, and the icon dialog names its picture by ICON_BOOK.
constexpr std::array<MenuItem, 3> FILE_ITEMS{
    {{"&New\tCtrl+N", CMD_NEW}, {nullptr, 0}, {"&Save\tCtrl+S", CMD_SAVE}}};
constexpr std::array<MenuItem, 3> EDIT_ITEMS{
    {{"&Undo\tCtrl+Z", CMD_UNDO}, {"&Delete\tDel", CMD_DELETE}, {"&Insert\tIns", CMD_INSERT}}};
constexpr std::array<MenuItem, 1> HELP_ITEMS{{{"&About...", CMD_ABOUT}}};
constexpr std::array<Popup, 3> POPUPS{{{"&File", FILE_ITEMS}, {"&Edit", EDIT_ITEMS}, {"&Help", HELP_ITEMS}}};
constexpr std::array<Menu, 1> MENUS{{{MENU_MAIN, POPUPS}}};

// With FVIRTKEY the key is a virtual-key code; without it, it is a character. The two Alt entries
// therefore match the character typed, '/' or '?', and both lead to CMD_ABOUT.
constexpr std::array<ACCEL, 6> ACCELERATORS{{
    {FVIRTKEY | FCONTROL | FNOINVERT, 'N', CMD_NEW},
    {FVIRTKEY | FCONTROL | FNOINVERT, 'S', CMD_SAVE},
    {FALT | FNOINVERT, '/', CMD_ABOUT},
    {FALT | FNOINVERT, '?', CMD_ABOUT},
    {FVIRTKEY | FNOINVERT, VK_DELETE, CMD_DELETE},
    {FVIRTKEY | FNOINVERT, VK_INSERT, CMD_INSERT},
}};
constexpr std::array<AcceleratorTable, 1> ACCELERATOR_TABLES{{{ACCEL_MAIN, ACCELERATORS}}};

constexpr std::array<String, 1> STRINGS{{{STRING_GREETING, "Hello"}}};

// ES_AUTOHSCROLL lets the text run on past the right edge of the box; without it typing would stop
// where the box is full.
constexpr DWORD EDIT_STYLE = WS_CHILD | WS_VISIBLE | ES_LEFT | ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP;
// The order of the items is the order in which Tab visits them. The labels carry -1 because
// nothing addresses them by number.
constexpr std::array<DialogItem, 8> FORM_ITEMS{{
    {"EDIT", nullptr, 0, ID_FIRST_EDIT, EDIT_STYLE, 55, 5, 110, 12},
    {"EDIT", nullptr, 0, ID_SECOND_EDIT, EDIT_STYLE, 55, 25, 110, 12},
    {"EDIT", nullptr, 0, ID_THIRD_EDIT, EDIT_STYLE, 55, 45, 110, 12},
    {"BUTTON", "Tick", 0, ID_CHECK, WS_CHILD | WS_VISIBLE | BS_AUTOCHECKBOX | WS_TABSTOP, 55, 65, 76, 10},
    {"BUTTON", "OK", 0, IDOK, WS_CHILD | WS_VISIBLE | BS_DEFPUSHBUTTON | WS_TABSTOP, 25, 80, 50, 14},
    {"BUTTON", "Cancel", 0, IDCANCEL, WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON | WS_TABSTOP, 100, 80, 50, 14},
    {"STATIC", "First:", 0, -1, WS_CHILD | WS_VISIBLE | SS_RIGHT | WS_GROUP, 5, 5, 45, 8},
    {"STATIC", "Second:", 0, -1, WS_CHILD | WS_VISIBLE | SS_RIGHT | WS_GROUP, 5, 25, 45, 8},
}};
// LBS_NOINTEGRALHEIGHT keeps the height at 85 as written, where a list box would otherwise shrink
// to whole lines.
constexpr std::array<DialogItem, 2> LINES_ITEMS{{
    {"BUTTON", "OK", 0, IDOK, WS_CHILD | WS_VISIBLE | BS_DEFPUSHBUTTON | WS_TABSTOP, 70, 100, 50, 14},
    {"LISTBOX", nullptr, 0, ID_LINES,
     WS_CHILD | WS_VISIBLE | LBS_NOINTEGRALHEIGHT | LBS_NOSEL | WS_BORDER | WS_VSCROLL | WS_HSCROLL |
         WS_TABSTOP,
     6, 5, 175, 85},
}};
constexpr std::array<DialogItem, 2> ICON_ITEMS{{
    {"STATIC", nullptr, ICON_BOOK, IDCANCEL, WS_CHILD | WS_VISIBLE | SS_ICON, 14, 9, 20, 20},
    {"BUTTON", "OK", 0, IDOK, WS_CHILD | WS_VISIBLE | BS_DEFPUSHBUTTON | WS_GROUP | WS_TABSTOP, 55, 45, 30,
     11},
}};
constexpr DWORD POPUP_STYLE = WS_POPUP | DS_MODALFRAME | DS_SETFONT | WS_CAPTION | WS_SYSMENU;
constexpr std::array<DialogTemplate, 3> DIALOGS{{
    {DIALOG_FORM, "Form", POPUP_STYLE, 0, 0, 0, 172, 100, "MS Sans Serif", 8, FORM_ITEMS},
    {DIALOG_LINES, "Lines", POPUP_STYLE, 0, 0, 0, 188, 120, "MS Sans Serif", 8, LINES_ITEMS},
    {DIALOG_ICON, "Icon", DS_MODALFRAME | DS_SETFONT | WS_CAPTION | WS_SYSMENU, 0, 22, 17, 141, 60, "System",
     8, ICON_ITEMS},
}};

// Two of the sixteen colours are written out and the rest are zero; PIXELS holds no value above 1.
constexpr std::array<std::uint32_t, 16> PALETTE{0x000000, 0x336699};
constexpr std::array<std::uint8_t, 4> PIXELS{0, 1, 1, 0};
constexpr std::array<std::uint8_t, 4> MASK{1, 0, 0, 1};
constexpr std::array<IconImage, 1> BOOK_IMAGES{{{2, 2, 4, PALETTE, PIXELS, MASK}}};
constexpr std::array<IconGroup, 1> ICONS{{{ICON_BOOK, BOOK_IMAGES}}};

}  // namespace
}  // namespace platform_test

// A const object at namespace scope is local to its file unless an earlier declaration makes it
// extern.
const platform::res::ResourceSet programResources{platform_test::MENUS, platform_test::ACCELERATOR_TABLES,
                                                  platform_test::STRINGS, platform_test::DIALOGS,
                                                  platform_test::ICONS};
