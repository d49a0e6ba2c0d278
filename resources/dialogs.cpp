// SPDX-License-Identifier: MIT

// The templates of the About, Show Recipe, Edit Row and Find dialogs. Positions and sizes are in dialog
// units; each control list is in tab order.

#include "resources/resource_ids.h"
#include "resources/resource_parts.h"

namespace resources {
namespace {

using platform::res::DialogItem;

constexpr DWORD CHILD = WS_CHILD | WS_VISIBLE;
constexpr DWORD EDIT_BOX = CHILD | ES_LEFT | ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP;
constexpr DWORD LABEL = CHILD | SS_RIGHT | WS_GROUP;
constexpr int UNADDRESSED = -1;

// The icon control carries the number 2 but never sends a command; only Esc and the close box
// produce IDCANCEL here. Every line has a third more room than its text takes in the System font,
// so no desktop's font cuts or wraps it.
constexpr DialogItem aboutItems[] = {
    {"STATIC", nullptr, IDI_MAINICON, 2, CHILD | SS_ICON, 10, 8, 20, 20},
    {"STATIC", "Quillax Version " QUILLAX_VERSION, 0, UNADDRESSED, CHILD | SS_LEFT | SS_NOPREFIX | WS_GROUP,
     40, 9, 120, 8},
    {"STATIC", "For the keepers of recipe files", 0, UNADDRESSED, CHILD | SS_LEFT | WS_GROUP, 10, 36, 150, 8},
    {"BUTTON", "OK", 0, IDOK, CHILD | BS_DEFPUSHBUTTON | WS_GROUP | WS_TABSTOP, 67, 64, 36, 12},
    {"STATIC", "Brasmoor Recipe File Editor", 0, UNADDRESSED, CHILD | SS_LEFT | WS_GROUP, 40, 20, 120, 8},
    {"STATIC", "MIT licence", 0, UNADDRESSED, CHILD | SS_LEFT | WS_GROUP, 10, 48, 150, 8},
};

// Lines stay in the order they are added, cannot be selected, and scroll sideways.
constexpr DialogItem showRecipeItems[] = {
    {"BUTTON", "OK", 0, IDOK, CHILD | BS_DEFPUSHBUTTON | WS_TABSTOP, 70, 100, 50, 14},
    {"LISTBOX", nullptr, 0, IDC_STEPLIST,
     CHILD | LBS_NOINTEGRALHEIGHT | LBS_NOSEL | WS_BORDER | WS_VSCROLL | WS_HSCROLL | WS_TABSTOP, 6, 5, 175,
     85},
};

// Each label comes just before its edit box, so that screen readers know which box it names; the
// labels take no tab stop, so the tab order is the boxes', the check box's and the buttons'. The
// edit boxes get their text limit from the dialog procedure, not from here.
constexpr DialogItem editRowItems[] = {
    {"STATIC", "Use Item:", 0, UNADDRESSED, LABEL, 5, 5, 45, 8},
    {"EDIT", "", 0, IDC_USEITEM, EDIT_BOX, 55, 5, 110, 12},
    {"STATIC", "On Item:", 0, UNADDRESSED, LABEL, 5, 25, 45, 8},
    {"EDIT", "", 0, IDC_ONITEM, EDIT_BOX, 55, 25, 110, 12},
    {"STATIC", "To Produce:", 0, UNADDRESSED, LABEL, 5, 45, 45, 8},
    {"EDIT", "", 0, IDC_TOPRODUCE, EDIT_BOX, 55, 45, 110, 12},
    {"BUTTON", "Is this item sellable?", 0, IDC_SELLABLE, CHILD | BS_AUTOCHECKBOX | WS_TABSTOP, 55, 65, 76,
     10},
    {"BUTTON", "OK", 0, IDOK, CHILD | BS_DEFPUSHBUTTON | WS_TABSTOP, 25, 80, 50, 14},
    {"BUTTON", "Cancel", 0, IDCANCEL, CHILD | BS_PUSHBUTTON | WS_TABSTOP, 100, 80, 50, 14},
};

// The column list holds "Any column" and the six name and number columns; the procedure fills it.
constexpr DialogItem findItems[] = {
    {"EDIT", "", 0, IDC_FINDTEXT, EDIT_BOX, 55, 5, 80, 12},
    {"LISTBOX", nullptr, 0, IDC_FINDCOLUMN,
     CHILD | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT | WS_BORDER | WS_VSCROLL | WS_TABSTOP, 55, 23, 80, 40},
    {"BUTTON", "Match &case", 0, IDC_MATCHCASE, CHILD | BS_AUTOCHECKBOX | WS_TABSTOP, 55, 68, 60, 10},
    {"BUTTON", "&Find Next", 0, IDOK, CHILD | BS_DEFPUSHBUTTON | WS_TABSTOP, 143, 5, 50, 14},
    {"BUTTON", "Cancel", 0, IDCANCEL, CHILD | BS_PUSHBUTTON | WS_TABSTOP, 143, 23, 50, 14},
    {"STATIC", "Find &what:", 0, UNADDRESSED, LABEL, 5, 7, 45, 8},
    {"STATIC", "In c&olumn:", 0, UNADDRESSED, LABEL, 5, 25, 45, 8},
};

constexpr DWORD POPUP_DIALOG = WS_POPUP | DS_MODALFRAME | DS_SETFONT | WS_CAPTION | WS_SYSMENU;

}  // namespace

// The About box alone uses the System font and is not a pop-up.
constinit const platform::res::DialogTemplate dialogTemplates[4] = {
    {IDD_ABOUT, "About", DS_MODALFRAME | DS_SETFONT | WS_CAPTION | WS_SYSMENU, 0, 22, 17, 170, 84, "System",
     8, aboutItems},
    {IDD_SHOWRECIPE, "Show Recipe", POPUP_DIALOG, 0, 0, 0, 188, 120, "MS Sans Serif", 8, showRecipeItems},
    {IDD_EDITROW, "Edit Row", POPUP_DIALOG, 0, 0, 0, 172, 100, "MS Sans Serif", 8, editRowItems},
    {IDD_FIND, "Find", POPUP_DIALOG, 0, 0, 0, 200, 86, "MS Sans Serif", 8, findItems},
};

}  // namespace resources
