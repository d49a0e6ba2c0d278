// SPDX-License-Identifier: MIT
#pragma once

// What a display driver provides to the core, and the input it feeds back. The core holds every
// window's state and every rule; a driver only shows that state and reports what the user did.
// Every member has a harmless default, so a driver overrides only what it shows.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/win32.h"

namespace platform {

// What changed about a core window, so the driver can bring its native widget up to date.
enum class Change {
    Geometry,       // position or size
    Text,           // window text: caption, label, edit contents
    Visibility,     // shown or hidden
    Enabled,        // enabled or disabled
    Focus,          // this window gained the keyboard focus
    Check,          // a check box's state
    Style,          // the window's style: a push button became or stopped being the default one
    Menu,           // the menu bar was attached or an item's state changed
    ListColumns,    // a list view's columns
    ListItems,      // a list view's or list box's items were inserted, removed or reordered
    ListSelection,  // a list view's selection, or the caret line of a list box
    Repaint,        // the window must repaint; cell texts are asked for again
    LabelEdit,      // a list view's in-place editor opened or closed
    Scroll,         // a list box's horizontal extent
};

// A font as a dialog template or a control names it.
struct FontSpec {
    std::string family;  // empty: the system's default user-interface font
    int pointSize = 0;
};

struct FileDialogRequest {
    HWND owner = nullptr;  // the top-level window of hwndOwner, which the dialog keeps waiting; or null
    bool save = false;
    std::string title;          // lpstrTitle, or "Open" / "Save As"
    std::string initialFolder;  // where the dialog starts; empty for the current folder
    std::string initialName;    // the file name from lpstrFile, without its folder
    std::string filterName;     // "Recipe Files (.txt)"
    std::string filterPattern;  // "*.TXT"; matched without regard to case
};

enum Modifier : unsigned { ModNone = 0, ModShift = 1, ModCtrl = 2, ModAlt = 4 };

class Driver {
public:
    virtual ~Driver() = default;

    // A window's record exists and its control state is attached (between WM_NCCREATE and
    // WM_CREATE), so a parent is always announced before its children.
    virtual void WindowCreated(HWND) {}
    virtual void WindowDestroyed(HWND) {}
    virtual void WindowChanged(HWND, Change) {}

    // A key message (WM_KEYDOWN, WM_SYSKEYDOWN, WM_CHAR, WM_SYSCHAR) reached DefWindowProcA: no
    // accelerator, dialog key or control took it. Here the desktop's own default behaviour
    // belongs, such as Alt with a mnemonic opening the window's menu, F10 giving the menu bar the
    // keyboard, or the clipboard keys in an edit box, which passes on the keys it does not
    // handle. The release of Alt pressed with no other key (WM_SYSKEYUP with VK_MENU) comes here
    // too, and gives the menu bar the keyboard as F10 does. The modifiers held are GetKeyState's.
    virtual void DefaultKey(HWND /*window*/, UINT /*message*/, WPARAM /*key*/) {}

    // The part of the screen that windows may cover (without panels and task bars), in the same
    // pixels as every rectangle of the core: a desktop scale factor is already divided out.
    virtual RECT WorkArea() { return {0, 0, 1024, 768}; }

    // Text metrics in pixels for the given font.
    virtual SIZE MeasureText(const FontSpec&, const char*, int length) { return {8 * length, 16}; }
    virtual SIZE AverageCharSize(const FontSpec&) { return {8, 16}; }
    // The rows of a list view (below its heading) or the lines of a list box that are fully
    // visible, as the user sees them; 0 leaves it to the core, which reckons with its own metrics.
    virtual int ListRowsPerPage(HWND /*list*/) { return 0; }

    // Modal requests. Each returns once the user has answered. The owner is the top-level window
    // the box belongs to, shown over it and keeping it waiting; null for a box of its own.
    virtual int MessageBox(HWND /*owner*/, const char* /*text*/, const char* /*caption*/, UINT /*type*/) {
        return IDOK;
    }
    // The name the user typed or picked, as given (relative names are taken from the dialog's
    // folder); nullopt when the user cancelled. The core makes the full path, adds the default
    // extension and checks the folder; a name it refuses is explained with MessageBox and the
    // dialog is asked for again, starting from that name.
    virtual std::optional<std::string> FileDialog(const FileDialogRequest&) { return std::nullopt; }

    // A clock in milliseconds for GetTickCount, such as the list's type-ahead pause.
    virtual DWORD TickCount();

    // The desktop's clipboard as text in the program's code page; the driver converts it as all
    // other text. nullopt when the clipboard holds no text.
    virtual std::optional<std::string> ClipboardText() { return std::nullopt; }
    virtual void SetClipboardText(const std::string& /*text*/) {}

    // Blocks until input has been fed to the core (or the driver has nothing more to give).
    // Returns false when no input will ever come again; from then on GetMessageA answers WM_QUIT
    // whenever the queue is empty, so the program's loops end.
    virtual bool WaitForInput() { return false; }
};

// The driver in use; the null driver above until one is installed.
Driver& CurrentDriver();
void InstallDriver(Driver* driver);

// Input a driver feeds to the core. Every call only posts a message to the thread's queue (keys
// for the focused window, the others for the window named); none runs the program's code before
// the program's own loop takes the message. So input keeps its order and accelerators are decided
// in the program's loop. Text requests while painting are the one synchronous path.
namespace input {
// WM_KEYDOWN (WM_SYSKEYDOWN with Alt, and for F10), then WM_CHAR (WM_SYSCHAR with Alt) when the
// key types a character.
// A virtual key of 0 posts only the character. Input for a window that is disabled, or sits in
// one, is dropped when it is dispatched.
void Key(UINT virtualKey, unsigned modifiers, char character);  // character 0 when the key types none
// WM_SYSKEYUP for Alt and F10 or while Alt is held, else WM_KEYUP. A driver reports the release
// of Alt, and of the keys pressed with it.
void KeyUp(UINT virtualKey, unsigned modifiers);
void ChooseMenuItem(HWND window, UINT command);
void CloseWindow(HWND window);  // the close box or the system menu's Close
void ClickButton(HWND button);
void FocusWindow(HWND window);  // the user clicked into a control
// A native editor changed the text and left its caret at the character position given.
void EditTextChanged(HWND edit, const char* text, int caret);
// An item of a list view or a line of a list box. The modifiers held with the click are
// GetKeyState's while the list takes it.
void ClickListItem(HWND list, int item, int clickCount, unsigned modifiers = ModNone);
void ClickListHeading(HWND list, int column);
// A double-click on the divider right of a heading fits that column to its widest text; a drag
// of the divider gives the column the width it was dragged to.
void FitListColumn(HWND list, int column);
void SizeListColumn(HWND list, int column, int width);
void EndLabelEdit(HWND list, const char* text);  // null when the user cancelled
void Resize(HWND window, int clientWidth, int clientHeight);
// The desktop's session ends (log-out or shut-down): the top-level window is asked, told the
// outcome, and when the session ends the program's loop ends as the process would. mayAsk is
// false when the desktop allows no question.
void EndSession(HWND window, bool mayAsk);
// The clipboard's content changed, by this program or another: WM_CLIPBOARDUPDATE for every
// window that listens.
void ClipboardChanged();
// The user or the desktop moved a top-level window: its client area's top left on the screen.
void Moved(HWND window, int clientX, int clientY);
// The user or the desktop maximized a top-level window or gave it back its normal size; normal is
// the client area it has when not maximized. Its new size and place are reported as Resize and
// Moved.
void Maximized(HWND window, bool maximized, const RECT& normal);
// Files dropped on a window, by their full paths; a window that does not take dropped files
// (WS_EX_ACCEPTFILES), nor any it sits in, ignores them.
void DropFiles(HWND window, const std::vector<std::string>& paths);

// The two calls that run the program's code at once instead of posting: what a native editor
// did itself must reach the core before the next key is taken.
// The text a native editor holds after acting on a key the core passed on (DefaultKey), and its
// caret: the key's effect.
void EditTextChangedByKey(HWND edit, const char* text, int caret);
// A caret placed or a selection made with the mouse (EM_SETSEL); the caret is where it ends.
void EditSelectionMade(HWND edit, int anchor, int caret);

// Whether any of the posted input above was given since the driver last cleared the note; a
// driver that waits for input waits until it was.
bool InputGiven();
void ClearInputGiven();
}  // namespace input

// What a driver may read of the core's windows to show them, and the core's rules it needs. Every
// reader gives the empty answer for a window it does not apply to, and none changes anything.
namespace view {
// A window's own state as the core holds it.
struct WindowState {
    HWND handle = nullptr;
    std::string className;
    HWND parent = nullptr;  // null for a top-level window
    HWND owner = nullptr;   // a dialog's: the window it keeps waiting while it runs
    DWORD style = 0;
    DWORD exStyle = 0;       // WS_EX_ACCEPTFILES: the window takes files dropped on it
    RECT rect{};             // relative to the parent's client area (to the screen for top-level windows)
    bool maximized = false;  // a top-level window the program or the user maximized
    std::string text;
    FontSpec font;
    HMENU menu = nullptr;
    bool visible = false;
    bool enabled = true;
    bool isDialog = false;
};
std::optional<WindowState> StateOf(HWND window);  // nullopt for a handle that names no live window
HWND TopLevel(HWND window);  // the top-level window it sits in, itself for one; null for none
// True when the window and every window it sits in are enabled (a modal dialog disables its owner).
bool AcceptsInput(HWND window);

std::string ClassName(HWND window);
HWND Parent(HWND window);  // null for a top-level window
bool IsDialog(HWND window);
std::vector<HWND> Children(HWND window);  // in creation order, which is a dialog's tab order
HWND ActiveModalDialog();                 // the innermost modal dialog that is running, or null
// True when the command has an item in the menu and that item is grayed or disabled.
bool MenuCommandGrayed(HMENU menu, UINT command);

struct MenuItem {
    std::string label;  // "&" marks the mnemonic
    std::string hint;   // the shortcut hint after the tab, shown right-aligned; may be empty
    UINT command = 0;
    bool separator = false;
    bool grayed = false;
};
struct MenuPopup {
    std::string label;
    std::vector<MenuItem> items;
};
// The menu bar of a window as it stands now; empty when the window has none.
std::vector<MenuPopup> MenuBar(HWND window);

bool ButtonIsCheckBox(HWND button);  // BS_CHECKBOX or BS_AUTOCHECKBOX
bool ButtonChecked(HWND button);
std::size_t EditLimit(HWND edit);  // the most characters the user may enter
struct Selection {
    int start = 0;
    int end = 0;  // after the last selected character; equal to start when nothing is selected
};
Selection EditSelection(HWND edit);  // as EM_GETSEL gives it, in characters
std::vector<std::string> ListBoxLines(HWND listBox);
int ListBoxHorizontalExtent(HWND listBox);
int ListBoxCaret(HWND listBox);  // the line the keys moved to; -1 before any key moved it
int ListItemCount(HWND list);
int ListColumnCount(HWND list);
struct ListColumn {
    std::string heading;
    int width = 0;  // pixels
    int format = LVCFMT_LEFT;
    int sortArrow = 0;  // HDF_SORTUP, HDF_SORTDOWN or 0, as the program set it on the heading
};
ListColumn ListColumnAt(HWND list, int column);
bool ListItemSelected(HWND list, int item);
int ListFocusedItem(HWND list);  // -1 for none
// The text a list view's cell shows, column being a display position. A callback text is asked of
// the parent with LVN_GETDISPINFOA, as painting the cell does.
std::string ListCellText(HWND list, int item, int column);
int ListSelectionMark(HWND list);
bool ListLabelEditOpen(HWND list);
std::string ListLabelEditText(HWND list);  // the text the in-place editor opened with
int ListLabelEditItem(HWND list);          // the item being edited; -1 when none is

// An image of an icon with its palette and mask applied: 0xAARRGGBB for each pixel, rows top to
// bottom, a transparent pixel 0.
struct IconImage {
    int width = 0;
    int height = 0;
    int bitsPerPixel = 0;  // of the image as stored: 4 or 8
    std::vector<std::uint32_t> pixels;
};
// The images of an icon in its group's order; empty for a handle that names no icon.
std::vector<IconImage> IconImages(HICON icon);
HICON ClassIcon(const std::string& className);       // null where the class has none
HICON ClassSmallIcon(const std::string& className);  // null where the class has none
HICON StaticIcon(HWND staticControl);                // the icon an SS_ICON static shows
// Whether a message box of this type shows the button (IDOK, IDYES, IDNO, IDCANCEL), what it
// answers when it is closed by its close button or Esc, and which of its buttons is the default.
bool MessageBoxHasButton(UINT type, int button);
int MessageBoxCloseAnswer(UINT type);
int MessageBoxDefaultButton(UINT type);
// Whether a file dialog's filter pattern (FileDialogRequest::filterPattern) shows the file, for a
// driver that lists a folder itself.
bool FileMatchesFilter(const std::string& patterns, const std::string& fileName);
}  // namespace view

// The same two steps for a driver that must answer the desktop before its handler returns: asks
// the top-level window whether the session may end (WM_QUERYENDSESSION; true when it may), and
// tells it the outcome (WM_ENDSESSION). Both run the program's procedure at once.
bool QueryEndSession(HWND window, bool mayAsk);
void TellSessionEnds(HWND window, bool ending);

}  // namespace platform
