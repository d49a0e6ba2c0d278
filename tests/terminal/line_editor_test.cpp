// SPDX-License-Identifier: MIT

// The driver's own line editor: the label edited in place and the file dialog's name box.

#include "platform/terminal/line_editor.h"

#include <curses.h>
#include <gtest/gtest.h>

#include <string>

namespace {

using platform::terminal::DecodeKey;
using platform::terminal::LineEditor;
using Outcome = LineEditor::Outcome;

// Sends keys through the same DecodeKey step as real input and checks the editor's text and the
// outcome of each key. An outcome says whether the key edited the text, ended the edit or was left
// for the program.
Outcome Press(LineEditor& editor, wint_t code, bool isKeyCode = false) {
    return editor.Key(DecodeKey(code, isKeyCode, false));
}

TEST(LineEditorTest, TypingReplacesTheTextItOpenedWithThenEdits) {
    LineEditor editor;
    editor.StartWithBytes("Milk");
    for (wchar_t character : std::wstring(L"Rye")) {
        EXPECT_EQ(Press(editor, character), Outcome::Editing);
    }
    // Moves the cursor between y and e, so Backspace removes the y and é lands there: Rye, Re,
    // Rée.
    Press(editor, KEY_LEFT, true);
    Press(editor, 0x7F);  // Backspace
    Press(editor, 0xE9);  // é is in the code page
    // The literal is split because a hex escape takes in every hex digit that follows, and e is
    // one.
    EXPECT_EQ(editor.Bytes(),
              "R\xE9"
              "e");
    EXPECT_EQ(Press(editor, '\r'), Outcome::Confirmed);
    EXPECT_EQ(Press(editor, 0x1B), Outcome::Cancelled);
}

TEST(LineEditorTest, ProgramTextRefusesWhatTheCodePageCannotHoldAndNamesDoNot) {
    LineEditor label;
    label.StartWithBytes("");
    EXPECT_EQ(Press(label, 0x4E00), Outcome::NotTaken);
    EXPECT_EQ(label.Bytes(), "");

    LineEditor name;
    // Passing false here lifts the code page limit that the label above is held to.
    name.Start(L"", false);
    EXPECT_EQ(Press(name, 0x4E00), Outcome::Editing);
    EXPECT_EQ(name.Text(), std::wstring(1, static_cast<wchar_t>(0x4E00)));
}

TEST(LineEditorTest, CtrlKeysAreLeftToTheProgram) {
    LineEditor editor;
    editor.StartWithBytes("Milk");
    EXPECT_EQ(Press(editor, 0x13), Outcome::NotTaken);  // Ctrl+S
    EXPECT_EQ(editor.Bytes(), "Milk");
}

}  // namespace
