// SPDX-License-Identifier: MIT

// The script's view of the program: input as a user gives it, and what a user would see.

#include <strings.h>
#include <cctype>
#include <stdexcept>

#include "platform/headless/headless_driver.h"
#include "platform/headless/session.h"

namespace headless {

namespace {

using Waiting = HeadlessDriver::Waiting;

// Turns a script's calls into input for the program, answers to its modal requests, and reads of
// its windows. Input goes through GiveInput, which checks that the program waits for input, gives
// the event and hands over the turn, so the call returns when the program waits again or has
// ended. Answers check the kind of wait first, store the answer in the driver and then give the
// turn. Reads take no turn, since the program stands still while the script runs. Session keeps no
// state; the driver is found through CurrentRun, which throws outside a run.
const char* Describe(Waiting waiting) {
    switch (waiting) {
        case Waiting::MessageBox:
            return "a message box is shown";
        case Waiting::FileDialog:
            return "a file dialog is open";
        default:
            return "the program waits for input";
    }
}

// Runs one piece of input and lets the program take it. Input while the program waits on a
// modal box of the driver could not reach it, so it is a fault in the script.
template <typename Give>
void GiveInput(const char* what, Give give) {
    HeadlessDriver& run = CurrentRun();
    // After the end, input falls away without an error: if the third character of a Type call ends
    // the program, the rest do nothing. Because give is not run either, its lookups of lists and
    // dialogs cannot throw here.
    if (run.HasEnded()) {
        return;
    }
    if (run.WaitingFor() != Waiting::Input) {
        throw std::logic_error(std::string("headless: ") + what + " while " + Describe(run.WaitingFor()));
    }
    // Runs on the script's thread while the program waits, so it may look up windows freely. If it
    // throws, for instance because no dialog is open, the turn is not given and the program stays
    // where it was.
    give();
    run.GiveTurn();
}

// Unlike GiveInput, this has no quiet return for an ended program: an answer needs a request to go
// to, so a box that did not come is reported to the script.
void RequireWaiting(Waiting expected, const char* what) {
    HeadlessDriver& run = CurrentRun();
    if (run.WaitingFor() != expected) {
        throw std::logic_error(std::string("headless: ") + what + ", but " +
                               (run.HasEnded() ? "the program has ended" : Describe(run.WaitingFor())));
    }
}

// Tests the window itself, then goes depth first through its children in their order, so with
// several list views the first one reached wins. Class names compare without regard to case, as
// window classes do.
HWND FindListView(HWND window) {
    if (strcasecmp(platform::view::ClassName(window).c_str(), WC_LISTVIEWA) == 0) {
        return window;
    }
    for (HWND child : platform::view::Children(window)) {
        if (HWND found = FindListView(child)) {
            return found;
        }
    }
    return nullptr;
}

// Searched anew on each call, so a list that the program destroyed and created again is still
// found.
HWND MainList() {
    HWND list = FindListView(CurrentRun().MainWindow());
    if (!list) {
        throw std::logic_error("headless: the main window has no list view");
    }
    return list;
}

// Ending an edit that is not open would post input the list ignores, hiding a fault in the script.
void RequireLabelEdit(const char* what) {
    // HasEnded comes first so that an ended program is not searched for a list; GiveInput then
    // drops the call quietly.
    if (!CurrentRun().HasEnded() && !platform::view::ListLabelEditOpen(MainList())) {
        throw std::logic_error(std::string("headless: ") + what + ", but no label editor is open");
    }
}

// While the label editor is open on the focused list, a real driver's editor takes the keys, so
// none reaches the program; a script gives its text with EndLabelEdit instead.
void RequireKeysReachProgram(const char* what) {
    // FindListView rather than MainList, because a window without a list view can still take keys
    // and must not cause an error here. The focus matters too: with the focus on another control,
    // the open editor does not take the keys.
    HWND list = FindListView(CurrentRun().MainWindow());
    if (list && GetFocus() == list && platform::view::ListLabelEditOpen(list)) {
        throw std::logic_error(std::string("headless: ") + what +
                               " while the label editor is open; use EndLabelEdit or CancelLabelEdit");
    }
}

// Input calls use this inside the callback they pass to GiveInput, so the wait is checked first: a
// click while a message box is shown is reported as that, not as a missing control.
HWND DialogControl(int controlId) {
    HWND dialog = platform::view::ActiveModalDialog();
    if (!dialog) {
        throw std::logic_error("headless: no dialog is open");
    }
    HWND control = GetDlgItem(dialog, controlId);
    if (!control) {
        throw std::logic_error("headless: the dialog has no control " + std::to_string(controlId));
    }
    return control;
}

// The key a US keyboard types a character with; 0 for characters no key of their own stands for.
UINT KeyFor(char character) {
    // std::isalnum and std::toupper are defined only for unsigned char values and EOF, and a plain
    // char above 0x7F may be negative.
    const unsigned char c = static_cast<unsigned char>(character);
    if (std::isalnum(c)) {
        // The virtual key of a letter or digit is its uppercase ASCII code: 'a' gives 0x41, '7'
        // gives 0x37.
        return static_cast<UINT>(std::toupper(c));
    }
    return character == ' ' ? VK_SPACE : 0;
}

}  // namespace

void Session::PressKey(UINT virtualKey, unsigned modifiers, char character) {
    RequireKeysReachProgram("PressKey");
    // The character is passed as given and not derived from the key, so a press that should type
    // something has to name it.
    GiveInput("PressKey", [&] { platform::input::Key(virtualKey, modifiers, character); });
}

void Session::Type(const std::string& text) {
    RequireKeysReachProgram("Type");
    for (char character : text) {
        const bool upper = std::isupper(static_cast<unsigned char>(character)) != 0;
        // Each character is a turn of its own, so the program has dealt with one before the next
        // is given. "Ab" becomes key 'A' with ModShift, then key 'B' with ModNone and the
        // character 'b'. If a character brings up a message box, the next one throws.
        GiveInput("Type",
                  [&] { platform::input::Key(KeyFor(character), upper ? ModShift : ModNone, character); });
    }
}

void Session::ChooseMenuItem(UINT command) {
    GiveInput("ChooseMenuItem", [&] { platform::input::ChooseMenuItem(CurrentRun().MainWindow(), command); });
}

void Session::ClickListItem(int position, unsigned modifiers) {
    // The 1 is the click count; DoubleClickListItem passes 2 to the same function.
    GiveInput("ClickListItem", [&] { platform::input::ClickListItem(MainList(), position, 1, modifiers); });
}

void Session::ClickListBoxLine(int controlId, int line) {
    GiveInput("ClickListBoxLine", [&] { platform::input::ClickListItem(DialogControl(controlId), line, 1); });
}

void Session::LetTimePass(DWORD milliseconds) {
    // Gives no turn: only the driver's tick count moves, and the program can see the new time when
    // it next runs, after the next input or answer.
    CurrentRun().LetTimePass(milliseconds);
}

void Session::PutOnClipboard(const std::string& text) {
    GiveInput("PutOnClipboard", [&] {
        // The text is in place before the change is announced, so a window that reads the
        // clipboard on the notice gets the new text.
        CurrentRun().SetClipboardText(text);
        platform::input::ClipboardChanged();
    });
}

void Session::DoubleClickListItem(int position) {
    GiveInput("DoubleClickListItem", [&] { platform::input::ClickListItem(MainList(), position, 2); });
}

void Session::ClickHeading(int column) {
    GiveInput("ClickHeading", [&] { platform::input::ClickListHeading(MainList(), column); });
}

void Session::DoubleClickHeadingDivider(int column) {
    GiveInput("DoubleClickHeadingDivider", [&] { platform::input::FitListColumn(MainList(), column); });
}

void Session::DragHeadingDivider(int column, int newWidth) {
    GiveInput("DragHeadingDivider", [&] { platform::input::SizeListColumn(MainList(), column, newWidth); });
}

void Session::ClickButton(int controlId) {
    GiveInput("ClickButton", [&] { platform::input::ClickButton(DialogControl(controlId)); });
}

void Session::CloseActiveWindow() {
    GiveInput("CloseActiveWindow", [&] {
        // An open dialog goes before the main window. Message boxes and file dialogs of the driver
        // do not get this far, as GiveInput throws for them; DismissMessageBox and
        // CancelFileDialog close those.
        HWND dialog = platform::view::ActiveModalDialog();
        platform::input::CloseWindow(dialog ? dialog : CurrentRun().MainWindow());
    });
}

void Session::Resize(int clientWidth, int clientHeight) {
    GiveInput("Resize",
              [&] { platform::input::Resize(CurrentRun().MainWindow(), clientWidth, clientHeight); });
}

void Session::EndDesktopSession(bool mayAsk) {
    GiveInput("EndDesktopSession", [&] { platform::input::EndSession(CurrentRun().MainWindow(), mayAsk); });
}

void Session::Move(int clientX, int clientY) {
    GiveInput("Move", [&] { platform::input::Moved(CurrentRun().MainWindow(), clientX, clientY); });
}

void Session::Maximize(bool maximized) {
    GiveInput("Maximize", [&] {
        HWND window = CurrentRun().MainWindow();
        WINDOWPLACEMENT placement{};
        // GetWindowPlacement requires the length to be set before the call.
        placement.length = sizeof placement;
        GetWindowPlacement(window, &placement);
        const RECT normal = placement.rcNormalPosition;
        // With a work area from (0, 0) to (1280, 1000), maximizing moves the window to (0, 0) at
        // 1280 by 1000. Restoring with a normal rectangle from 100 to 740 across gives a width of
        // 640 at x 100.
        const RECT shown = maximized ? platform::CurrentDriver().WorkArea() : normal;
        // The normal rectangle was read before this change and goes along with the new state.
        // State, place and size are all given within one turn.
        platform::input::Maximized(window, maximized, normal);
        platform::input::Moved(window, shown.left, shown.top);
        platform::input::Resize(window, shown.right - shown.left, shown.bottom - shown.top);
    });
}

void Session::DropFiles(const std::vector<std::string>& paths) {
    GiveInput("DropFiles", [&] { platform::input::DropFiles(MainList(), paths); });
}

bool Session::LabelEditOpen() const {
    return platform::view::ListLabelEditOpen(MainList());
}

std::string Session::LabelEditText() const {
    return platform::view::ListLabelEditText(MainList());
}

void Session::EndLabelEdit(const std::string& text) {
    RequireLabelEdit("EndLabelEdit");
    GiveInput("EndLabelEdit", [&] { platform::input::EndLabelEdit(MainList(), text.c_str()); });
}

void Session::CancelLabelEdit() {
    RequireLabelEdit("CancelLabelEdit");
    // Null means the edit is given up; EndLabelEdit with an empty string passes a real pointer and
    // so still ends with a text.
    GiveInput("CancelLabelEdit", [&] { platform::input::EndLabelEdit(MainList(), nullptr); });
}

bool Session::MessageBoxShown() const {
    return CurrentRun().WaitingFor() == Waiting::MessageBox;
}

std::string Session::MessageBoxText() const {
    // The driver's fields may still hold an earlier box, so they are read only while one is shown.
    return MessageBoxShown() ? CurrentRun().MessageBoxText() : "";
}

std::string Session::MessageBoxTitle() const {
    return MessageBoxShown() ? CurrentRun().MessageBoxTitle() : "";
}

std::vector<std::string> Session::MessageBoxLog() const {
    return CurrentRun().MessageBoxLog();
}

UINT Session::MessageBoxType() const {
    // MB_OK is also the type of a real box, so only MessageBoxShown tells the two cases apart.
    return MessageBoxShown() ? CurrentRun().MessageBoxType() : MB_OK;
}

bool Session::MessageBoxOwnedByMainWindow() const {
    return MessageBoxShown() && CurrentRun().MessageBoxOwner() == CurrentRun().MainWindow();
}

void Session::DismissMessageBox() {
    RequireWaiting(Waiting::MessageBox, "DismissMessageBox");
    // Stores no answer, unlike AnswerMessageBox; the result is left to the driver.
    CurrentRun().GiveTurn();
}

void Session::AnswerMessageBox(int button) {
    RequireWaiting(Waiting::MessageBox, "AnswerMessageBox");
    // Comes after the wait check, as the type has a meaning only while a box is shown. IDYES for a
    // plain MB_OK box throws here, and the box stays up because no turn was given.
    if (!platform::view::MessageBoxHasButton(CurrentRun().MessageBoxType(), button)) {
        throw std::logic_error("headless: AnswerMessageBox with button " + std::to_string(button) +
                               ", which the box \"" + CurrentRun().MessageBoxText() + "\" does not show");
    }
    // Has to be stored before GiveTurn, which lets the program run on with it.
    CurrentRun().SetMessageBoxAnswer(button);
    CurrentRun().GiveTurn();
}

bool Session::FileDialogShown() const {
    return CurrentRun().WaitingFor() == Waiting::FileDialog;
}

bool Session::FileDialogIsSave() const {
    return FileDialogShown() && CurrentRun().FileDialogRequest().save;
}

std::string Session::FileDialogInitialName() const {
    return FileDialogShown() ? CurrentRun().FileDialogRequest().initialName : "";
}

std::string Session::FileDialogInitialFolder() const {
    return FileDialogShown() ? CurrentRun().FileDialogRequest().initialFolder : "";
}

bool Session::FileDialogOwnedByMainWindow() const {
    return FileDialogShown() && CurrentRun().FileDialogRequest().owner == CurrentRun().MainWindow();
}

void Session::AnswerFileDialog(const std::string& typedName) {
    RequireWaiting(Waiting::FileDialog, "AnswerFileDialog");
    CurrentRun().SetFileDialogAnswer(typedName);
    CurrentRun().GiveTurn();
}

void Session::CancelFileDialog() {
    RequireWaiting(Waiting::FileDialog, "CancelFileDialog");
    // Set explicitly, since the driver may still hold the name given to an earlier dialog. An
    // empty name is still an answer; only nullopt cancels.
    CurrentRun().SetFileDialogAnswer(std::nullopt);
    CurrentRun().GiveTurn();
}

std::string Session::Caption() const {
    // Holds 1023 characters and the terminator, so a longer caption is cut. Zeroed, it reads as
    // empty if nothing is copied.
    char buffer[1024] = {};
    GetWindowTextA(CurrentRun().MainWindow(), buffer, static_cast<int>(sizeof buffer));
    return buffer;
}

bool Session::MenuItemGrayed(UINT command) const {
    return platform::view::MenuCommandGrayed(GetMenu(CurrentRun().MainWindow()), command);
}

bool Session::MainWindowEnabled() const {
    return IsWindowEnabled(CurrentRun().MainWindow()) != FALSE;
}

std::vector<std::vector<std::string>> Session::ListCells() const {
    HWND list = MainList();
    const int columns = platform::view::ListColumnCount(list);
    const int items = platform::view::ListItemCount(list);
    std::vector<std::vector<std::string>> cells;
    // The result is indexed by item, then column: two items and three columns give two rows of
    // three cells. Without items it is empty.
    for (int item = 0; item < items; ++item) {
        std::vector<std::string> row;
        for (int column = 0; column < columns; ++column) {
            row.push_back(platform::view::ListCellText(list, item, column));
        }
        cells.push_back(std::move(row));
    }
    return cells;
}

int Session::ListSelectionMark() const {
    return platform::view::ListSelectionMark(MainList());
}

std::vector<int> Session::ListSelectedItems() const {
    std::vector<int> selected;
    const int count = platform::view::ListItemCount(MainList());
    // Items are asked in index order, so the result ascends: with 1 and 3 selected it is {1, 3},
    // and with none it is empty.
    for (int item = 0; item < count; ++item) {
        if (platform::view::ListItemSelected(MainList(), item)) {
            selected.push_back(item);
        }
    }
    return selected;
}

std::optional<std::string> Session::ClipboardText() const {
    return CurrentRun().ClipboardText();
}

int Session::ListFocusedItem() const {
    return platform::view::ListFocusedItem(MainList());
}

RECT Session::MainWindowRect() const {
    RECT rect{};
    GetWindowRect(CurrentRun().MainWindow(), &rect);
    return rect;
}

bool Session::MainWindowMaximized() const {
    const auto state = platform::view::StateOf(CurrentRun().MainWindow());
    // A window without a state counts as not maximized.
    return state && state->maximized;
}

int Session::ListColumnWidth(int column) const {
    return platform::view::ListColumnAt(MainList(), column).width;
}

bool Session::DialogOpen() const {
    return platform::view::ActiveModalDialog() != nullptr;
}

std::string Session::DialogCaption() const {
    char buffer[1024] = {};
    GetWindowTextA(platform::view::ActiveModalDialog(), buffer, static_cast<int>(sizeof buffer));
    return buffer;
}

std::string Session::ControlText(int controlId) const {
    char buffer[1024] = {};
    GetWindowTextA(DialogControl(controlId), buffer, static_cast<int>(sizeof buffer));
    return buffer;
}

bool Session::ControlChecked(int controlId) const {
    return platform::view::ButtonChecked(DialogControl(controlId));
}

int Session::FocusedControlId() const {
    return GetDlgCtrlID(GetFocus());
}

std::vector<std::string> Session::ListBoxLines(int controlId) const {
    return platform::view::ListBoxLines(DialogControl(controlId));
}

int Session::ListBoxCaret(int controlId) const {
    return platform::view::ListBoxCaret(DialogControl(controlId));
}

int Session::ListBoxHorizontalExtent(int controlId) const {
    return platform::view::ListBoxHorizontalExtent(DialogControl(controlId));
}

bool Session::ProgramEnded() const {
    // Lets a script tell whether its input still had a program to go to, since input after the end
    // is dropped without an error.
    return CurrentRun().HasEnded();
}

}  // namespace headless
