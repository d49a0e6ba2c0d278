// SPDX-License-Identifier: MIT
#pragma once

// The Win32 subset the editor is written against: ANSI names, types, structures and constants.
// Every name here has the system's own value, record layout and signature, so the same editor
// source builds against the system headers on Windows and against this subset elsewhere, where
// platform/core gives it behaviour.

#if defined(_WIN32)

#include <windows.h>
// The system headers need windows.h first.
#include <commctrl.h>
#include <commdlg.h>

#else

#include <cstddef>
#include <cstdint>

#define WINAPI
#define CALLBACK
#define APIENTRY

using BYTE = unsigned char;
using ATOM = std::uint16_t;
using SHORT = std::int16_t;
using WORD = std::uint16_t;
using DWORD = std::uint32_t;
using UINT = unsigned int;
using INT = int;
using LONG = std::int32_t;
using BOOL = int;
using CHAR = char;
using WPARAM = std::uintptr_t;
using LPARAM = std::intptr_t;
using LRESULT = std::intptr_t;
using INT_PTR = std::intptr_t;
using UINT_PTR = std::uintptr_t;
using LONG_PTR = std::intptr_t;
using LPSTR = char*;
using LPCSTR = const char*;
using LPVOID = void*;
using HANDLE = void*;
using HGLOBAL = HANDLE;
using SIZE_T = std::uintptr_t;
using LPDWORD = DWORD*;
using LPBYTE = BYTE*;
using LSTATUS = LONG;
using REGSAM = DWORD;

// A header that defines TRUE and FALSE as macros, as ncurses' does, has to come after this one.
// Included first, it would turn these declarations into ones that do not compile.
constexpr BOOL TRUE = 1;
constexpr BOOL FALSE = 0;

// Each kind of handle points to a struct of its own that is only declared here, so passing an
// HMENU where an HWND is wanted fails to compile. HCURSOR and HMODULE are mere aliases and mix
// freely with HICON and HINSTANCE.
struct HWND__;
struct HINSTANCE__;
struct HMENU__;
struct HICON__;
struct HBRUSH__;
struct HDC__;
struct HACCEL__;
struct HFONT__;
struct HRGN__;
struct HBITMAP__;
struct HKEY__;
struct HDROP__;
struct HMONITOR__;
using HWND = HWND__*;
using HINSTANCE = HINSTANCE__*;
using HMODULE = HINSTANCE;
using HMENU = HMENU__*;
using HICON = HICON__*;
using HCURSOR = HICON;
using HBRUSH = HBRUSH__*;
using HDC = HDC__*;
using HACCEL = HACCEL__*;
using HGDIOBJ = void*;
using HFONT = HFONT__*;
using HRGN = HRGN__*;
using HBITMAP = HBITMAP__*;
using HKEY = HKEY__*;
using PHKEY = HKEY*;
using HDROP = HDROP__*;
using HMONITOR = HMONITOR__*;

using WNDPROC = LRESULT (*)(HWND, UINT, WPARAM, LPARAM);
using DLGPROC = INT_PTR (*)(HWND, UINT, WPARAM, LPARAM);
using PFNLVCOMPARE = int (*)(LPARAM, LPARAM, LPARAM);

// LOWORD(0x00120034) is 0x0034. The result is unsigned, so a coordinate that may be negative has
// to be cast to SHORT afterwards.
constexpr WORD LOWORD(std::uintptr_t value) {
    return static_cast<WORD>(value & 0xFFFF);
}
// The mask also drops whatever a 64-bit value holds above bit 31: HIWORD(0x00120034) is 0x0012.
constexpr WORD HIWORD(std::uintptr_t value) {
    return static_cast<WORD>((value >> 16) & 0xFFFF);
}
// Both halves are widened to DWORD before the shift. A bare WORD would be promoted to int, and a
// high half of 0x8000 or more would then reach the sign bit. MAKELONG(0x0034, 0x0012) is
// 0x00120034.
constexpr DWORD MAKELONG(WORD low, WORD high) {
    return static_cast<DWORD>(low) | (static_cast<DWORD>(high) << 16);
}
constexpr WPARAM MAKEWPARAM(WORD low, WORD high) {
    return MAKELONG(low, high);
}
// The DWORD is widened without its sign, so on a 64-bit build two halves of 0xFFFF give 0xFFFFFFFF
// and not -1. Take the halves out again with LOWORD and HIWORD instead of comparing the whole.
constexpr LPARAM MAKELPARAM(WORD low, WORD high) {
    return static_cast<LPARAM>(MAKELONG(low, high));
}

// A resource named by number travels in a name pointer whose value is below 0x10000.
#define MAKEINTRESOURCEA(number) \
    (reinterpret_cast<LPSTR>(static_cast<std::uintptr_t>(static_cast<WORD>(number))))
// A null pointer passes this test too, since its value is 0, so check for null first where it has
// a meaning of its own. MAKEINTRESOURCEA(32512) is 0x7F00, which leaves 0 after the shift.
#define IS_INTRESOURCE(name) ((reinterpret_cast<std::uintptr_t>(name) >> 16) == 0)

struct POINT {
    LONG x;
    LONG y;
};

// The right and bottom edges lie just outside the rectangle, so the width is right minus left with
// nothing added. The terminal driver's work area for 80 columns runs from 0 to 80 * CELL_WIDTH.
struct RECT {
    LONG left;
    LONG top;
    LONG right;
    LONG bottom;
};

// The caller puts the record's size in length before handing it over. rcNormalPosition is the
// place the window returns to when restored, even while it is maximized or minimized.
struct WINDOWPLACEMENT {
    UINT length;
    UINT flags;
    UINT showCmd;
    POINT ptMinPosition;
    POINT ptMaxPosition;
    RECT rcNormalPosition;
};

struct SIZE {
    LONG cx;
    LONG cy;
};

using LPRECT = RECT*;
using LPSIZE = SIZE*;

// What wParam and lParam mean depends on the message. A null hwnd belongs to a message that has no
// window, such as WM_QUIT.
struct MSG {
    HWND hwnd;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    DWORD time;
    POINT pt;
};
using LPMSG = MSG*;

// ---------------------------------------------------------------------------------------------
// Window messages
constexpr UINT WM_NULL = 0x0000;
constexpr UINT WM_CREATE = 0x0001;
constexpr UINT WM_DESTROY = 0x0002;
constexpr UINT WM_MOVE = 0x0003;
constexpr UINT WM_SIZE = 0x0005;
constexpr UINT WM_SETFOCUS = 0x0007;
constexpr UINT WM_KILLFOCUS = 0x0008;
constexpr UINT WM_ENABLE = 0x000A;
constexpr UINT WM_SETTEXT = 0x000C;
constexpr UINT WM_GETTEXT = 0x000D;
// The answer leaves out the terminating null, so a buffer for WM_GETTEXT needs one character more.
constexpr UINT WM_GETTEXTLENGTH = 0x000E;
constexpr UINT WM_PAINT = 0x000F;
// This is a request to close. DefWindowProcA destroys the window on it, so a procedure that asks
// the user first must not pass it on when the answer is no.
constexpr UINT WM_CLOSE = 0x0010;
// A nonzero answer agrees to the end of the session. WM_ENDSESSION follows and says in wParam
// whether the session really ends.
constexpr UINT WM_QUERYENDSESSION = 0x0011;
// No window procedure receives this one: GetMessageA returns 0 for it, which ends the message
// loop, and wParam holds the code given to PostQuitMessage.
constexpr UINT WM_QUIT = 0x0012;
constexpr UINT WM_ENDSESSION = 0x0016;
constexpr UINT WM_SHOWWINDOW = 0x0018;
constexpr UINT WM_SETFONT = 0x0030;
constexpr UINT WM_GETFONT = 0x0031;
// It comes before WM_CREATE, and an answer of 0 makes CreateWindowExA fail.
constexpr UINT WM_NCCREATE = 0x0081;
// This is the last message a window gets, after its children are gone, so state kept for the
// window can be released here.
constexpr UINT WM_NCDESTROY = 0x0082;
constexpr UINT WM_NOTIFY = 0x004E;
constexpr UINT WM_CLIPBOARDUPDATE = 0x031D;
constexpr UINT WM_GETDLGCODE = 0x0087;
constexpr UINT WM_KEYDOWN = 0x0100;
constexpr UINT WM_KEYUP = 0x0101;
constexpr UINT WM_CHAR = 0x0102;
// It takes the place of WM_KEYDOWN while Alt is held, and also for F10 alone, which is why the
// terminal driver's DefaultKey looks for VK_F10 under this message.
constexpr UINT WM_SYSKEYDOWN = 0x0104;
constexpr UINT WM_SYSKEYUP = 0x0105;
constexpr UINT WM_SYSCHAR = 0x0106;
// lParam carries the initParam of DialogBoxParamA. Answering TRUE lets the dialog choose the first
// focus; a procedure that has set the focus itself answers FALSE.
constexpr UINT WM_INITDIALOG = 0x0110;
// The low word of wParam is the id of the menu item or control, and the high word is the
// notification code. lParam is the control's handle, or 0 for a menu or accelerator.
constexpr UINT WM_COMMAND = 0x0111;
constexpr UINT WM_SYSCOMMAND = 0x0112;
constexpr UINT WM_DROPFILES = 0x0233;
constexpr UINT WM_MOUSEMOVE = 0x0200;
constexpr UINT WM_LBUTTONDOWN = 0x0201;
constexpr UINT WM_LBUTTONUP = 0x0202;
constexpr UINT WM_LBUTTONDBLCLK = 0x0203;
constexpr UINT WM_USER = 0x0400;

// WM_SYSCOMMAND
constexpr WPARAM SC_CLOSE = 0xF060;

// WM_QUERYENDSESSION and WM_ENDSESSION: lParam
constexpr LPARAM ENDSESSION_CRITICAL = 0x40000000;

// ---------------------------------------------------------------------------------------------
// Window classes and styles
constexpr UINT CS_VREDRAW = 0x0001;
constexpr UINT CS_HREDRAW = 0x0002;

constexpr DWORD WS_OVERLAPPED = 0x00000000;
constexpr DWORD WS_POPUP = 0x80000000;
constexpr DWORD WS_CHILD = 0x40000000;
constexpr DWORD WS_VISIBLE = 0x10000000;
constexpr DWORD WS_DISABLED = 0x08000000;
constexpr DWORD WS_BORDER = 0x00800000;
constexpr DWORD WS_DLGFRAME = 0x00400000;
// Two bits make a caption: 0x00800000 | 0x00400000 is 0x00C00000. Compare the masked style with
// the whole value, because WS_BORDER alone already gives a nonzero result.
constexpr DWORD WS_CAPTION = WS_BORDER | WS_DLGFRAME;
constexpr DWORD WS_VSCROLL = 0x00200000;
constexpr DWORD WS_HSCROLL = 0x00100000;
// The terminal driver draws a dialog's close box only when this bit is set.
constexpr DWORD WS_SYSMENU = 0x00080000;
constexpr DWORD WS_THICKFRAME = 0x00040000;
constexpr DWORD WS_GROUP = 0x00020000;
constexpr DWORD WS_TABSTOP = 0x00010000;
// This shares its bit with WS_GROUP, and WS_MAXIMIZEBOX shares one with WS_TABSTOP. The box
// meanings hold for top-level windows, the other two for controls.
constexpr DWORD WS_MINIMIZEBOX = 0x00020000;
constexpr DWORD WS_MAXIMIZEBOX = 0x00010000;
constexpr DWORD WS_EX_ACCEPTFILES = 0x00000010;
// The parts add up to 0x00CF0000.
constexpr DWORD WS_OVERLAPPEDWINDOW =
    WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX;

// Dialog template styles
constexpr DWORD DS_SETFONT = 0x00000040;
constexpr DWORD DS_MODALFRAME = 0x00000080;

// Static control styles
constexpr DWORD SS_LEFT = 0x00000000;
constexpr DWORD SS_CENTER = 0x00000001;
constexpr DWORD SS_RIGHT = 0x00000002;
constexpr DWORD SS_ICON = 0x00000003;
// The types under this mask are numbers and not flags: SS_ICON is 3, which contains the bits of
// both SS_CENTER and SS_RIGHT. Mask first, then compare for equality.
constexpr DWORD SS_TYPEMASK = 0x0000001F;
constexpr DWORD SS_NOPREFIX = 0x00000080;

// Button styles
constexpr DWORD BS_PUSHBUTTON = 0x00000000;
constexpr DWORD BS_DEFPUSHBUTTON = 0x00000001;
constexpr DWORD BS_CHECKBOX = 0x00000002;
constexpr DWORD BS_AUTOCHECKBOX = 0x00000003;
// As with static controls, the type is a number: BS_AUTOCHECKBOX is 3, so testing it for the
// BS_DEFPUSHBUTTON bit would succeed by mistake.
constexpr DWORD BS_TYPEMASK = 0x0000000F;

// Edit styles
constexpr DWORD ES_LEFT = 0x00000000;
constexpr DWORD ES_AUTOHSCROLL = 0x00000080;

// List box styles
constexpr DWORD LBS_NOTIFY = 0x00000001;
constexpr DWORD LBS_SORT = 0x00000002;
constexpr DWORD LBS_NOINTEGRALHEIGHT = 0x00000100;
constexpr DWORD LBS_NOSEL = 0x00004000;

// List view styles
constexpr DWORD LVS_REPORT = 0x00000001;
constexpr DWORD LVS_TYPEMASK = 0x00000003;
constexpr DWORD LVS_SINGLESEL = 0x00000004;
constexpr DWORD LVS_SHOWSELALWAYS = 0x00000008;
constexpr DWORD LVS_EDITLABELS = 0x00000200;

constexpr DWORD LVS_EX_FULLROWSELECT = 0x00000020;
constexpr DWORD LVS_EX_TWOCLICKACTIVATE = 0x00000080;

// As an int this is the lowest value, -2147483648, so it cannot be confused with a real position
// or size.
constexpr int CW_USEDEFAULT = static_cast<int>(0x80000000u);

// ShowWindow
constexpr int SW_HIDE = 0;
constexpr int SW_SHOWNORMAL = 1;
constexpr int SW_SHOWMINIMIZED = 2;
constexpr int SW_SHOWMAXIMIZED = 3;
constexpr int SW_SHOW = 5;
constexpr int SW_RESTORE = 9;
constexpr int SW_SHOWDEFAULT = 10;

constexpr DWORD MONITOR_DEFAULTTONULL = 0;
constexpr UINT WPF_RESTORETOMAXIMIZED = 0x0002;

// System colours (for the class background brush as COLOR_x + 1)
constexpr int COLOR_WINDOW = 5;

// Standard cursor
#define IDC_ARROW MAKEINTRESOURCEA(32512)

// RedrawWindow
constexpr UINT RDW_INVALIDATE = 0x0001;
constexpr UINT RDW_ERASE = 0x0004;
constexpr UINT RDW_UPDATENOW = 0x0100;

// The members run in the reverse order of CreateWindowExA's parameters, with cy before cx and y
// before x, so filling the record by position is easy to get wrong. WM_NCCREATE and WM_CREATE
// point to it with lParam, and lpCreateParams is the param given at creation.
struct CREATESTRUCTA {
    LPVOID lpCreateParams;
    HINSTANCE hInstance;
    HMENU hMenu;
    HWND hwndParent;
    int cy;
    int cx;
    int y;
    int x;
    LONG style;
    LPCSTR lpszName;
    LPCSTR lpszClass;
    DWORD dwExStyle;
};

// The caller sets cbSize to the record's size. The menu name can be a number made with
// MAKEINTRESOURCEA instead of a string.
struct WNDCLASSEXA {
    UINT cbSize;
    UINT style;
    WNDPROC lpfnWndProc;
    int cbClsExtra;
    int cbWndExtra;
    HINSTANCE hInstance;
    HICON hIcon;
    HCURSOR hCursor;
    HBRUSH hbrBackground;
    LPCSTR lpszMenuName;
    LPCSTR lpszClassName;
    HICON hIconSm;
};

// BeginPaint fills this record, and the same one has to go back to EndPaint.
struct PAINTSTRUCT {
    HDC hdc;
    BOOL fErase;
    RECT rcPaint;
    BOOL fRestore;
    BOOL fIncUpdate;
    BYTE rgbReserved[32];
};
using LPPAINTSTRUCT = PAINTSTRUCT*;

// ---------------------------------------------------------------------------------------------
// Menus and accelerators
constexpr UINT MF_BYCOMMAND = 0x0000;
// Zero cannot be tested as a bit: an item is enabled when neither MF_GRAYED nor MF_DISABLED is
// set.
constexpr UINT MF_ENABLED = 0x0000;
constexpr UINT MF_GRAYED = 0x0001;
constexpr UINT MF_DISABLED = 0x0002;
// With this flag the item argument counts from 0 within the menu; without it the argument is a
// command id. A forgotten flag therefore addresses a different item or none.
constexpr UINT MF_BYPOSITION = 0x0400;
constexpr UINT MF_STRING = 0x0000;
constexpr UINT MF_BITMAP = 0x0004;
constexpr UINT MF_POPUP = 0x0010;
constexpr UINT MF_OWNERDRAW = 0x0100;
constexpr UINT MF_SEPARATOR = 0x0800;

constexpr BYTE FVIRTKEY = 0x01;
constexpr BYTE FNOINVERT = 0x02;
constexpr BYTE FSHIFT = 0x04;
constexpr BYTE FCONTROL = 0x08;
constexpr BYTE FALT = 0x10;

// The fVirt bits decide how key is read: a virtual key with FVIRTKEY, a character code without it.
// Ctrl+S as a virtual key is FVIRTKEY | FCONTROL, which is 0x09, with key 0x53.
struct ACCEL {
    BYTE fVirt;
    WORD key;
    WORD cmd;
};

// Virtual keys. Letters and digits are their upper-case ASCII codes.
constexpr UINT VK_BACK = 0x08;
constexpr UINT VK_TAB = 0x09;
constexpr UINT VK_RETURN = 0x0D;
constexpr UINT VK_SHIFT = 0x10;
constexpr UINT VK_CONTROL = 0x11;
// This is the Alt key. The terminal driver gives the menu bar the keyboard when its release
// arrives as WM_SYSKEYUP.
constexpr UINT VK_MENU = 0x12;
constexpr UINT VK_ESCAPE = 0x1B;
constexpr UINT VK_SPACE = 0x20;
constexpr UINT VK_PRIOR = 0x21;
constexpr UINT VK_NEXT = 0x22;
constexpr UINT VK_END = 0x23;
constexpr UINT VK_HOME = 0x24;
constexpr UINT VK_LEFT = 0x25;
constexpr UINT VK_UP = 0x26;
constexpr UINT VK_RIGHT = 0x27;
constexpr UINT VK_DOWN = 0x28;
constexpr UINT VK_INSERT = 0x2D;
constexpr UINT VK_DELETE = 0x2E;
constexpr UINT VK_F1 = 0x70;
constexpr UINT VK_F2 = 0x71;
constexpr UINT VK_F3 = 0x72;
constexpr UINT VK_F4 = 0x73;
constexpr UINT VK_F10 = 0x79;
constexpr UINT VK_OEM_2 = 0xBF;  // the key that types "/" and "?" on a US layout

// ---------------------------------------------------------------------------------------------
// Dialogs and message boxes
constexpr int IDOK = 1;
// A dialog procedure also gets this id in WM_COMMAND when Esc is pressed, even if no button
// carries it.
constexpr int IDCANCEL = 2;
constexpr int IDYES = 6;
constexpr int IDNO = 7;

constexpr UINT MB_OK = 0x0000;
constexpr UINT MB_YESNOCANCEL = 0x0003;
constexpr UINT MB_YESNO = 0x0004;
// Buttons, icon and default button each have a hex digit of the type. MB_YESNOCANCEL |
// MB_ICONWARNING | MB_DEFBUTTON2 is 0x0133, which the three masks split into 0x0003, 0x0030 and
// 0x0100.
constexpr UINT MB_TYPEMASK = 0x000F;
constexpr UINT MB_DEFBUTTON1 = 0x0000;
constexpr UINT MB_DEFBUTTON2 = 0x0100;
constexpr UINT MB_DEFBUTTON3 = 0x0200;
// Shifted right by 8, the masked value is the default button's index from 0: MB_DEFBUTTON3 gives
// 2.
constexpr UINT MB_DEFMASK = 0x0F00;
constexpr UINT MB_ICONERROR = 0x0010;
constexpr UINT MB_ICONWARNING = 0x0030;
constexpr UINT MB_ICONINFORMATION = 0x0040;
// The icons are numbers within this mask: MB_ICONWARNING, 0x0030, contains the bit of
// MB_ICONERROR, so compare the masked value as a whole.
constexpr UINT MB_ICONMASK = 0x00F0;

// WM_GETDLGCODE answers
constexpr LRESULT DLGC_WANTARROWS = 0x0001;
constexpr LRESULT DLGC_WANTTAB = 0x0002;
constexpr LRESULT DLGC_WANTALLKEYS = 0x0004;
// A control that answers with this bit has its text selected through EM_SETSEL when the dialog
// moves the focus to it by keyboard.
constexpr LRESULT DLGC_HASSETSEL = 0x0008;
constexpr LRESULT DLGC_DEFPUSHBUTTON = 0x0010;
constexpr LRESULT DLGC_UNDEFPUSHBUTTON = 0x0020;
constexpr LRESULT DLGC_WANTCHARS = 0x0080;
constexpr LRESULT DLGC_STATIC = 0x0100;
constexpr LRESULT DLGC_BUTTON = 0x2000;

// Button messages and states
constexpr UINT BM_GETCHECK = 0x00F0;
constexpr UINT BM_SETCHECK = 0x00F1;
constexpr UINT BM_SETSTYLE = 0x00F4;
constexpr UINT BM_CLICK = 0x00F5;
constexpr WPARAM BST_UNCHECKED = 0;
constexpr WPARAM BST_CHECKED = 1;

// Notification codes a button sends in WM_COMMAND's high word
constexpr WORD BN_CLICKED = 0;

// Static control messages
constexpr UINT STM_SETICON = 0x0170;
constexpr UINT STM_GETICON = 0x0171;

// Edit messages
constexpr UINT EM_GETSEL = 0x00B0;
// A start of 0 with an end of -1 selects the whole text.
constexpr UINT EM_SETSEL = 0x00B1;
constexpr UINT EM_LINELENGTH = 0x00C1;
// The caller writes the buffer's size into its first WORD before sending. The copied line gets no
// terminating null, so the returned length has to be used.
constexpr UINT EM_GETLINE = 0x00C4;
// The limit holds for what the user enters; text already there or set by the program is not cut.
constexpr UINT EM_LIMITTEXT = 0x00C5;
constexpr UINT EM_GETLIMITTEXT = 0x00D5;
constexpr WORD EN_CHANGE = 0x0300;

// List box messages
constexpr UINT LB_ADDSTRING = 0x0180;
constexpr UINT LB_RESETCONTENT = 0x0184;
constexpr UINT LB_SETCURSEL = 0x0186;
constexpr UINT LB_GETCURSEL = 0x0188;
constexpr UINT LB_GETTEXT = 0x0189;
constexpr UINT LB_GETTEXTLEN = 0x018A;
constexpr UINT LB_GETCOUNT = 0x018B;
constexpr UINT LB_GETHORIZONTALEXTENT = 0x0193;
constexpr UINT LB_SETHORIZONTALEXTENT = 0x0194;
// LB_GETCURSEL gives this when nothing is selected, so check for it before using the answer as an
// index.
constexpr LRESULT LB_ERR = -1;

// ---------------------------------------------------------------------------------------------
// Common controls: the report list view
#define WC_LISTVIEWA "SysListView32"

// The notification records below start with this header, so a WM_NOTIFY handler can read lParam as
// an NMHDR first and cast to the fuller record once code is known.
struct NMHDR {
    HWND hwndFrom;
    UINT_PTR idFrom;
    UINT code;
};
using LPNMHDR = NMHDR*;

constexpr UINT LVM_FIRST = 0x1000;
constexpr UINT LVM_GETITEMCOUNT = LVM_FIRST + 4;
constexpr UINT LVM_GETITEMA = LVM_FIRST + 5;
constexpr UINT LVM_SETITEMA = LVM_FIRST + 6;
constexpr UINT LVM_INSERTITEMA = LVM_FIRST + 7;
constexpr UINT LVM_DELETEITEM = LVM_FIRST + 8;
constexpr UINT LVM_DELETEALLITEMS = LVM_FIRST + 9;
// The search starts after the index in wParam, so -1 begins at the first item. Passing each answer
// back in walks the matching items until -1 comes back.
constexpr UINT LVM_GETNEXTITEM = LVM_FIRST + 12;
constexpr UINT LVM_ENSUREVISIBLE = LVM_FIRST + 19;
constexpr UINT LVM_GETCOLUMNA = LVM_FIRST + 25;
constexpr UINT LVM_INSERTCOLUMNA = LVM_FIRST + 27;
constexpr UINT LVM_GETCOLUMNWIDTH = LVM_FIRST + 29;
constexpr UINT LVM_SETCOLUMNWIDTH = LVM_FIRST + 30;
constexpr UINT LVM_GETTOPINDEX = LVM_FIRST + 39;
constexpr UINT LVM_GETHEADER = LVM_FIRST + 31;
constexpr UINT LVM_GETCOUNTPERPAGE = LVM_FIRST + 40;
// Only the bits in the item's stateMask change, and an index of -1 in wParam applies them to every
// item.
constexpr UINT LVM_SETITEMSTATE = LVM_FIRST + 43;
constexpr UINT LVM_GETITEMSTATE = LVM_FIRST + 44;
constexpr UINT LVM_GETITEMTEXTA = LVM_FIRST + 45;
constexpr UINT LVM_SETITEMTEXTA = LVM_FIRST + 46;
// The comparison function is given the lParam values of two items and not their indexes, so each
// item needs an lParam that identifies its data.
constexpr UINT LVM_SORTITEMS = LVM_FIRST + 48;
constexpr UINT LVM_SETEXTENDEDLISTVIEWSTYLE = LVM_FIRST + 54;
constexpr UINT LVM_GETEXTENDEDLISTVIEWSTYLE = LVM_FIRST + 55;
constexpr UINT LVM_SETSELECTIONMARK = LVM_FIRST + 67;
constexpr UINT LVM_GETSELECTIONMARK = LVM_FIRST + 66;
constexpr UINT LVM_EDITLABELA = LVM_FIRST + 23;

// LVITEMA masks
constexpr UINT LVIF_TEXT = 0x0001;
constexpr UINT LVIF_IMAGE = 0x0002;
constexpr UINT LVIF_PARAM = 0x0004;
constexpr UINT LVIF_STATE = 0x0008;
constexpr UINT LVIF_NORECOMPUTE = 0x0800;

// Item states
constexpr UINT LVIS_FOCUSED = 0x0001;
constexpr UINT LVIS_SELECTED = 0x0002;

// LVM_GETNEXTITEM flags
constexpr UINT LVNI_ALL = 0x0000;
constexpr UINT LVNI_FOCUSED = 0x0001;
constexpr UINT LVNI_SELECTED = 0x0002;

// LVCOLUMNA masks and formats
constexpr UINT LVCF_FMT = 0x0001;
constexpr UINT LVCF_WIDTH = 0x0002;
constexpr UINT LVCF_TEXT = 0x0004;
constexpr UINT LVCF_SUBITEM = 0x0008;
constexpr int LVCFMT_LEFT = 0x0000;
// The negative widths are requests: this one fits the column to its items, and
// LVSCW_AUTOSIZE_USEHEADER takes the heading into account too.
constexpr int LVSCW_AUTOSIZE = -1;
constexpr int LVSCW_AUTOSIZE_USEHEADER = -2;

// An item or sub-item whose text the list asks for with LVN_GETDISPINFOA.
#define LPSTR_TEXTCALLBACKA (reinterpret_cast<LPSTR>(static_cast<std::intptr_t>(-1)))

// mask says which members count; one whose LVIF_ bit is missing is ignored. iSubItem 0 is the item
// itself. cchTextMax is the size of the buffer at pszText when text is read.
struct LVITEMA {
    UINT mask;
    int iItem;
    int iSubItem;
    UINT state;
    UINT stateMask;
    LPSTR pszText;
    int cchTextMax;
    int iImage;
    LPARAM lParam;
    int iIndent;
    int iGroupId;
    UINT cColumns;
    UINT* puColumns;
    int* piColFmt;
    int iGroup;
};
using LPLVITEMA = LVITEMA*;

// The LVCF_ bits in mask choose the members that count, as they do for items.
struct LVCOLUMNA {
    UINT mask;
    int fmt;
    int cx;
    LPSTR pszText;
    int cchTextMax;
    int iSubItem;
    int iImage;
    int iOrder;
    int cxMin;
    int cxDefault;
    int cxIdeal;
};
using LPLVCOLUMNA = LVCOLUMNA*;

// The heading row of a list view, reached with LVM_GETHEADER: only the format of an item, for the
// sort arrow.
#define WC_HEADERA "SysHeader32"
constexpr UINT HDM_FIRST = 0x1200;
constexpr UINT HDM_GETITEMA = HDM_FIRST + 3;
constexpr UINT HDM_SETITEMA = HDM_FIRST + 4;
constexpr UINT HDI_FORMAT = 0x0004;
constexpr int HDF_SORTDOWN = 0x0200;
constexpr int HDF_SORTUP = 0x0400;

// fmt holds the heading's alignment as well as the sort arrow. To change the arrow, read fmt,
// clear both HDF_SORTUP and HDF_SORTDOWN, set one and write it back, or the alignment is lost.
struct HDITEMA {
    UINT mask;
    int cxy;
    LPSTR pszText;
    HBITMAP hbm;
    int cchTextMax;
    int fmt;
    LPARAM lParam;
    int iImage;
    int iOrder;
    UINT type;
    void* pvFilter;
    UINT state;
};

// Notifications
constexpr UINT LVN_FIRST = static_cast<UINT>(-100);
// Notification codes are negative numbers kept in the unsigned NMHDR::code, so -100 is stored as
// 0xFFFFFF9C. Answering TRUE to this one refuses the change.
constexpr UINT LVN_ITEMCHANGING = static_cast<UINT>(-100);
constexpr UINT LVN_COLUMNCLICK = static_cast<UINT>(-108);
constexpr UINT LVN_ITEMACTIVATE = static_cast<UINT>(-114);
// The list sends this for text set to LPSTR_TEXTCALLBACKA, and the receiver supplies it through
// the item of the NMLVDISPINFOA.
constexpr UINT LVN_GETDISPINFOA = static_cast<UINT>(-150);
constexpr UINT LVN_ITEMCHANGED = static_cast<UINT>(-101);
constexpr UINT LVN_INSERTITEM = static_cast<UINT>(-102);
constexpr UINT LVN_DELETEITEM = static_cast<UINT>(-103);
constexpr UINT LVN_DELETEALLITEMS = static_cast<UINT>(-104);
constexpr UINT LVN_BEGINLABELEDITA = static_cast<UINT>(-105);
// The item's pszText is null when the edit was cancelled. Otherwise an answer of TRUE accepts the
// new label.
constexpr UINT LVN_ENDLABELEDITA = static_cast<UINT>(-106);
constexpr UINT LVN_KEYDOWN = static_cast<UINT>(-155);

constexpr UINT NM_CLICK = static_cast<UINT>(-2);
constexpr UINT NM_DBLCLK = static_cast<UINT>(-3);
constexpr UINT NM_RETURN = static_cast<UINT>(-4);
constexpr UINT NM_SETFOCUS = static_cast<UINT>(-7);
constexpr UINT NM_KILLFOCUS = static_cast<UINT>(-8);

// An item has just become selected when LVIS_SELECTED is in uNewState but not in uOldState.
// Checking uNewState alone also reacts to changes of other state bits.
struct NMLISTVIEW {
    NMHDR hdr;
    int iItem;
    int iSubItem;
    UINT uNewState;
    UINT uOldState;
    UINT uChanged;
    POINT ptAction;
    LPARAM lParam;
};
using LPNMLISTVIEW = NMLISTVIEW*;

// iItem is -1 when the click hit no item, so test it before using it as an index.
struct NMITEMACTIVATE {
    NMHDR hdr;
    int iItem;
    int iSubItem;
    UINT uNewState;
    UINT uOldState;
    UINT uChanged;
    POINT ptAction;
    LPARAM lParam;
    UINT uKeyFlags;
};

struct NMLVDISPINFOA {
    NMHDR hdr;
    LVITEMA item;
};

// ---------------------------------------------------------------------------------------------
// Common dialogs: open and save
constexpr DWORD OFN_OVERWRITEPROMPT = 0x00000002;
constexpr DWORD OFN_HIDEREADONLY = 0x00000004;
constexpr DWORD OFN_PATHMUSTEXIST = 0x00000800;
constexpr DWORD OFN_FILEMUSTEXIST = 0x00001000;

// CommDlgExtendedError's answers; 0 after a dialog the user closed without choosing a file
constexpr DWORD CDERR_STRUCTSIZE = 0x0001;
constexpr DWORD FNERR_BUFFERTOOSMALL = 0x3003;

using LPOFNHOOKPROC = UINT_PTR (*)(HWND, UINT, WPARAM, LPARAM);

// lpstrFile is read and written: it holds the suggested name, or an empty string for none, and
// receives the choice. lpstrFilter is a run of description and pattern pairs closed by an extra
// null, and nFilterIndex counts those pairs from 1.
struct OPENFILENAMEA {
    DWORD lStructSize;
    HWND hwndOwner;
    HINSTANCE hInstance;
    LPCSTR lpstrFilter;
    LPSTR lpstrCustomFilter;
    DWORD nMaxCustFilter;
    DWORD nFilterIndex;
    LPSTR lpstrFile;
    DWORD nMaxFile;
    LPSTR lpstrFileTitle;
    DWORD nMaxFileTitle;
    LPCSTR lpstrInitialDir;
    LPCSTR lpstrTitle;
    DWORD Flags;
    WORD nFileOffset;
    WORD nFileExtension;
    LPCSTR lpstrDefExt;
    LPARAM lCustData;
    LPOFNHOOKPROC lpfnHook;
    LPCSTR lpTemplateName;
    void* pvReserved;
    DWORD dwReserved;
    DWORD FlagsEx;
};
using LPOPENFILENAMEA = OPENFILENAMEA*;

// The record's size without the members that later versions added: the dialogs accept it on every
// version of the system.
// Registry
#define HKEY_CURRENT_USER (reinterpret_cast<HKEY>(static_cast<std::uintptr_t>(static_cast<LONG>(0x80000001))))
// Registry calls return the error itself, so 0 means success, the reverse of the calls that return
// BOOL.
constexpr LSTATUS ERROR_SUCCESS = 0;
constexpr LSTATUS ERROR_FILE_NOT_FOUND = 2;
constexpr LSTATUS ERROR_INVALID_HANDLE = 6;
constexpr LSTATUS ERROR_INVALID_PARAMETER = 87;
// The buffer was too small; RegQueryValueExA then leaves the needed size in dataBytes.
constexpr LSTATUS ERROR_MORE_DATA = 234;
constexpr REGSAM KEY_READ = 0x20019;
constexpr REGSAM KEY_WRITE = 0x20006;
constexpr DWORD REG_OPTION_NON_VOLATILE = 0;
constexpr DWORD REG_SZ = 1;
constexpr DWORD REG_BINARY = 3;
constexpr DWORD REG_DWORD = 4;

struct SECURITY_ATTRIBUTES {
    DWORD nLength;
    LPVOID lpSecurityDescriptor;
    BOOL bInheritHandle;
};
using LPSECURITY_ATTRIBUTES = SECURITY_ATTRIBUTES*;

// The size is where lpTemplateName ends. On a 64-bit build it starts at byte 128 and takes 8,
// which gives 136 against 152 for the whole record.
constexpr DWORD OPENFILENAME_SIZE_VERSION_400A =
    offsetof(OPENFILENAMEA, lpTemplateName) + sizeof(OPENFILENAMEA::lpTemplateName);

// ---------------------------------------------------------------------------------------------
// The program's entry, defined by the program and called by the layer's main().
extern "C" int WINAPI WinMain(HINSTANCE instance, HINSTANCE previousInstance, LPSTR commandLine,
                              int showCommand);

// USER: window classes and windows
ATOM RegisterClassExA(const WNDCLASSEXA* windowClass);
// The window procedure already runs for WM_NCCREATE and WM_CREATE before this returns, so the
// caller's copy of the handle is not set yet at that time. For a child window, menu carries the
// control's id.
HWND CreateWindowExA(DWORD exStyle, LPCSTR className, LPCSTR windowName, DWORD style, int x, int y, int width,
                     int height, HWND parent, HMENU menu, HINSTANCE instance, LPVOID param);
BOOL DestroyWindow(HWND window);
BOOL IsWindow(HWND window);
// The result tells whether the window was visible before, not whether the call succeeded.
BOOL ShowWindow(HWND window, int showCommand);
BOOL UpdateWindow(HWND window);
BOOL IsWindowVisible(HWND window);
BOOL EnableWindow(HWND window, BOOL enable);
BOOL IsWindowEnabled(HWND window);
BOOL MoveWindow(HWND window, int x, int y, int width, int height, BOOL repaint);
BOOL GetClientRect(HWND window, LPRECT rect);
BOOL GetWindowRect(HWND window, LPRECT rect);
BOOL GetWindowPlacement(HWND window, WINDOWPLACEMENT* placement);
BOOL SetWindowPlacement(HWND window, const WINDOWPLACEMENT* placement);
HMONITOR MonitorFromPoint(POINT point, DWORD flags);
HWND GetParent(HWND window);
HWND GetDlgItem(HWND dialog, int controlId);
int GetDlgCtrlID(HWND window);
HWND SetFocus(HWND window);
HWND GetFocus();
HWND GetActiveWindow();
BOOL SetWindowTextA(HWND window, LPCSTR text);
int GetWindowTextA(HWND window, LPSTR buffer, int bufferSize);
int GetWindowTextLengthA(HWND window);
LRESULT DefWindowProcA(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// USER: messages
LRESULT SendMessageA(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
// The message is handled later, so whatever its parameters point to must still exist then;
// SendMessageA returns only after the window has handled its message.
BOOL PostMessageA(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
void PostQuitMessage(int exitCode);
// Despite its type the result has three cases: 0 for WM_QUIT, -1 for an error, and another nonzero
// value for a message. A loop should test for a value above 0.
BOOL GetMessageA(LPMSG message, HWND window, UINT filterMin, UINT filterMax);
BOOL TranslateMessage(const MSG* message);
SHORT GetKeyState(
    int virtualKey);  // high bit set while Shift, Ctrl or Alt was held, as of the last message taken
LRESULT DispatchMessageA(const MSG* message);

// USER: painting
HDC BeginPaint(HWND window, LPPAINTSTRUCT paint);
BOOL EndPaint(HWND window, const PAINTSTRUCT* paint);
BOOL InvalidateRect(HWND window, const RECT* rect, BOOL erase);
BOOL RedrawWindow(HWND window, const RECT* updateRect, HRGN updateRegion, UINT flags);
HDC GetDC(HWND window);
int ReleaseDC(HWND window, HDC dc);

// USER: resources
int LoadStringA(HINSTANCE instance, UINT id, LPSTR buffer, int bufferSize);
HICON LoadIconA(HINSTANCE instance, LPCSTR name);
HCURSOR LoadCursorA(HINSTANCE instance, LPCSTR name);
HACCEL LoadAcceleratorsA(HINSTANCE instance, LPCSTR name);

// USER: menus and accelerators
HMENU GetMenu(HWND window);
BOOL EnableMenuItem(HMENU menu, UINT item, UINT flags);
UINT GetMenuState(HMENU menu, UINT item, UINT flags);
HMENU GetSubMenu(HMENU menu, int position);
int GetMenuItemCount(HMENU menu);
UINT GetMenuItemID(HMENU menu, int position);
BOOL InsertMenuA(HMENU menu, UINT position, UINT flags, UINT_PTR newItem, LPCSTR text);
BOOL DeleteMenu(HMENU menu, UINT item, UINT flags);
// A nonzero result means the key has become a command, so the loop must not also pass the message
// to TranslateMessage and DispatchMessageA.
int TranslateAcceleratorA(HWND window, HACCEL table, LPMSG message);

// USER: dialogs and message boxes
INT_PTR DialogBoxParamA(HINSTANCE instance, LPCSTR templateName, HWND owner, DLGPROC dialogProc,
                        LPARAM initParam);
// The dialog is only marked as ended here; it closes after its procedure returns, and result
// becomes the return value of DialogBoxParamA.
BOOL EndDialog(HWND dialog, INT_PTR result);
LRESULT SendDlgItemMessageA(HWND dialog, int controlId, UINT message, WPARAM wParam, LPARAM lParam);
int MessageBoxA(HWND owner, LPCSTR text, LPCSTR caption, UINT type);

// The milliseconds since the system started, wrapping after about 49 days.
DWORD GetTickCount();

// USER: the clipboard, and the global memory its data is handed over in
constexpr UINT CF_TEXT = 1;
constexpr UINT GMEM_MOVEABLE = 0x0002;
BOOL OpenClipboard(HWND newOwner);
BOOL CloseClipboard();
BOOL EmptyClipboard();
// On success the memory belongs to the clipboard and the caller must not free it; after a failure
// it is still the caller's.
HANDLE SetClipboardData(UINT format, HANDLE memory);
// The handle stays the clipboard's, so copy the data before CloseClipboard and do not free it.
HANDLE GetClipboardData(UINT format);
BOOL IsClipboardFormatAvailable(UINT format);
BOOL AddClipboardFormatListener(HWND window);
HGLOBAL GlobalAlloc(UINT flags, SIZE_T bytes);
LPVOID GlobalLock(HGLOBAL memory);
BOOL GlobalUnlock(HGLOBAL memory);
HGLOBAL GlobalFree(HGLOBAL memory);

// GDI
BOOL GetTextExtentPoint32A(HDC dc, LPCSTR text, int length, LPSIZE size);
HGDIOBJ SelectObject(HDC dc, HGDIOBJ object);

// Common controls and common dialogs
void InitCommonControls();
BOOL GetOpenFileNameA(LPOPENFILENAMEA request);
BOOL GetSaveFileNameA(LPOPENFILENAMEA request);
DWORD CommDlgExtendedError();
// 0 means success here; a positive result is the buffer size needed, and a negative one an invalid
// name.
short GetFileTitleA(LPCSTR file, LPSTR title, WORD size);

// Kernel: file names
DWORD GetFullPathNameA(LPCSTR name, DWORD bufferChars, LPSTR buffer, LPSTR* filePart);

// Shell: files dropped on a window
void DragAcceptFiles(HWND window, BOOL accept);
// A file index of 0xFFFFFFFF asks for the number of files instead of a name. DragFinish releases
// the handle once the names are read.
UINT DragQueryFileA(HDROP drop, UINT file, LPSTR buffer, UINT bufferChars);
void DragFinish(HDROP drop);

// Registry: the current user's keys, kept in $XDG_CONFIG_HOME/quillax/ (~/.config/quillax/)
LSTATUS RegOpenKeyExA(HKEY key, LPCSTR subKey, DWORD options, REGSAM access, PHKEY result);
LSTATUS RegCreateKeyExA(HKEY key, LPCSTR subKey, DWORD reserved, LPSTR keyClass, DWORD options, REGSAM access,
                        LPSECURITY_ATTRIBUTES security, PHKEY result, LPDWORD disposition);
// dataBytes goes in as the buffer's size and comes out as the value's. With data null only the
// size is reported, so a caller can ask first and allocate after.
LSTATUS RegQueryValueExA(HKEY key, LPCSTR valueName, LPDWORD reserved, LPDWORD type, LPBYTE data,
                         LPDWORD dataBytes);
LSTATUS RegSetValueExA(HKEY key, LPCSTR valueName, DWORD reserved, DWORD type, const BYTE* data,
                       DWORD dataBytes);
LSTATUS RegDeleteValueA(HKEY key, LPCSTR valueName);
LSTATUS RegCloseKey(HKEY key);

#endif
