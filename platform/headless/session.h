// SPDX-License-Identifier: MIT
#pragma once

// The script's side of a headless run: the input a user gives, the answers to message boxes and
// file dialogs, and what the user sees, so tests can drive a whole program as a user would. The
// program runs on its own thread; the script and the program take turns, so at any moment exactly
// one of them runs and everything the script reads is the state in which the program waits for
// input.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/driver.h"
#include "platform/win32.h"

namespace headless {

using platform::ModAlt;
using platform::ModCtrl;
using platform::ModNone;
using platform::ModShift;

class Session {
public:
    // Input, as a user gives it. Each call returns once the program waits for input again.
    void PressKey(UINT virtualKey, unsigned modifiers = ModNone, char character = 0);
    void Type(const std::string& text);  // characters into the focused control
    void ChooseMenuItem(UINT command);   // from the main window's menu; a grayed item does nothing
    void ClickListItem(int position, unsigned modifiers = ModNone);
    void ClickListBoxLine(int controlId, int line);  // in the active dialog
    // The program's clock stands still between inputs; this moves it on.
    void LetTimePass(DWORD milliseconds);
    // Another program puts text on the clipboard, and every window that listens is told.
    void PutOnClipboard(const std::string& text);
    void DoubleClickListItem(int position);
    void ClickHeading(int column);
    void DoubleClickHeadingDivider(int column);         // the divider right of the column's heading
    void DragHeadingDivider(int column, int newWidth);  // the same divider, dragged to this width
    void ClickButton(int controlId);                    // in the active dialog
    void CloseActiveWindow();  // the close box of the active dialog, or of the main window
    void Resize(int clientWidth, int clientHeight);  // the main window's frame dragged to this size
    // The desktop logs out or shuts down; mayAsk false when it allows no question. When the session
    // ends, so does the program.
    void EndDesktopSession(bool mayAsk);
    void Move(int clientX, int clientY);  // the main window dragged so its client area starts here
    // The main window's maximize button, or its restore button: it fills the work area, or gets
    // back the size and place it had.
    void Maximize(bool maximized);
    void DropFiles(const std::vector<std::string>& paths);  // dragged from a file manager onto the list

    // The list's in-place label editor, opened by F2 or a click on the selected item. It opens with
    // the label selected, so typed text replaces it. While it is open on the focused list it takes
    // every key, so PressKey and Type refuse (std::logic_error) and the edit ends through these.
    bool LabelEditOpen() const;
    std::string LabelEditText() const;           // the label it opened on
    void EndLabelEdit(const std::string& text);  // the text typed into the editor, then Enter
    void CancelLabelEdit();                      // Esc

    // Modal requests the program is waiting on.
    bool MessageBoxShown() const;
    std::string MessageBoxText() const;
    std::string MessageBoxTitle() const;
    UINT MessageBoxType() const;                     // MB_OK, MB_YESNOCANCEL, with the default button
    bool MessageBoxOwnedByMainWindow() const;        // shown over it and keeping it waiting
    std::vector<std::string> MessageBoxLog() const;  // the text of every message box shown so far
    void DismissMessageBox();                        // its close button, or Esc
    void AnswerMessageBox(int button);               // IDOK, IDYES, IDNO or IDCANCEL; one the box shows
    bool FileDialogShown() const;
    bool FileDialogIsSave() const;
    std::string FileDialogInitialName() const;    // the name in the name box, without a folder
    std::string FileDialogInitialFolder() const;  // the folder it shows; empty for the current one
    bool FileDialogOwnedByMainWindow() const;
    // As if typed into the name box and confirmed; a relative name is taken from the dialog's folder.
    void AnswerFileDialog(const std::string& typedName);
    void CancelFileDialog();

    // What the user sees.
    std::string Caption() const;  // the main window's
    RECT MainWindowRect() const;  // its client area on the screen
    bool MainWindowMaximized() const;
    bool MenuItemGrayed(UINT command) const;
    bool MainWindowEnabled() const;  // false while a box or dialog that it owns is shown
    std::vector<std::vector<std::string>> ListCells() const;  // every item's cells, in display order
    int ListSelectionMark() const;
    std::vector<int> ListSelectedItems() const;  // in display order
    int ListFocusedItem() const;                 // -1 for none
    std::optional<std::string> ClipboardText() const;
    int ListColumnWidth(int column) const;
    bool DialogOpen() const;
    std::string DialogCaption() const;
    std::string ControlText(int controlId) const;  // in the active dialog
    bool ControlChecked(int controlId) const;
    int FocusedControlId() const;
    std::vector<std::string> ListBoxLines(int controlId) const;
    int ListBoxCaret(int controlId) const;  // the selected line of a box that selects; -1 for none
    int ListBoxHorizontalExtent(int controlId) const;
    bool ProgramEnded() const;
};

}  // namespace headless
