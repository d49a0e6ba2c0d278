// SPDX-License-Identifier: MIT
#pragma once

// Every resource, command and control number of the editor, in one place. Numbers are counted
// per kind of resource, so 103 names both a string and a dialog. IDOK and IDCANCEL come from
// platform/win32.h.

// Menu and accelerator table
constexpr int IDR_MAIN = 109;

// Icon groups
constexpr int IDI_MAINICON = 107;
constexpr int IDI_SMALLICON = 108;

// Strings; the seven column headings are IDS_COLUMN_FIRST to IDS_COLUMN_FIRST + 6
constexpr int IDS_APPTITLE = 103;
constexpr int IDS_WINDOWCLASS = 109;
constexpr int IDS_COLUMN_FIRST = 110;

// Dialogs
constexpr int IDD_ABOUT = 103;
constexpr int IDD_SHOWRECIPE = 129;
constexpr int IDD_EDITROW = 130;
constexpr int IDD_FIND = 131;

// Commands: the low word of WM_COMMAND's wParam from a menu item or an accelerator
constexpr int IDM_ABOUT = 104;
constexpr int IDM_EXIT = 105;
constexpr int IDM_NEW = 32771;
constexpr int IDM_SAVE = 32772;
constexpr int IDM_SAVEAS = 32773;
constexpr int IDM_OPEN = 32774;
constexpr int IDM_EDITROW = 32776;
constexpr int IDM_SHOWRECIPE = 32777;
constexpr int IDM_DELETEROW = 32778;
constexpr int IDM_UNDO = 32779;
constexpr int IDM_REINDEX = 32780;
constexpr int IDM_INSERTROW = 32781;
constexpr int IDM_REDO = 32790;
constexpr int IDM_FIND = 32791;
constexpr int IDM_FINDNEXT = 32792;
constexpr int IDM_FINDPREVIOUS = 32793;
constexpr int IDM_CUT = 32794;
constexpr int IDM_COPY = 32795;
constexpr int IDM_PASTE = 32796;
constexpr int IDM_SELECTALL = 32797;
// The File menu's recent files, most recent first: IDM_RECENTFILE_FIRST to IDM_RECENTFILE_FIRST + 3.
// The editor adds them to the menu itself; the menu resource has none.
constexpr int IDM_RECENTFILE_FIRST = 32800;

// Dialog controls
constexpr int IDC_STEPLIST = 1000;
constexpr int IDC_USEITEM = 1001;
constexpr int IDC_ONITEM = 1002;
constexpr int IDC_TOPRODUCE = 1003;
constexpr int IDC_SELLABLE = 1004;
constexpr int IDC_FINDTEXT = 1005;
constexpr int IDC_FINDCOLUMN = 1006;
constexpr int IDC_MATCHCASE = 1007;
