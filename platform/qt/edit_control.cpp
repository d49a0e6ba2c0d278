// SPDX-License-Identifier: MIT

// The line edit that shows a core edit box and reports what only it can do.

#include "platform/qt/edit_control.h"

#include <algorithm>
#include <limits>

#include <QLineEdit>
#include <QSignalBlocker>

#include "platform/driver.h"
#include "platform/qt/ansi_text.h"
#include "platform/qt/ansi_validator.h"
#include "platform/qt/fonts.h"

namespace platform::qt {
namespace {

bool Held(UINT virtualKey) {
    return (GetKeyState(static_cast<int>(virtualKey)) & 0x8000) != 0;
}

}  // namespace

EditControl::EditControl(HWND handle, QWidget* parent) : NativeWindow(handle) {
    line = new QLineEdit(parent);
    if (const std::optional<view::WindowState> record = Record()) {
        line->setFont(FontOf(record->font));
        line->setFrame((record->style & WS_BORDER) != 0);
    }
    line->setFocusPolicy(Qt::ClickFocus);
    line->setValidator(new AnsiValidator(line));
    QObject::connect(line, &QLineEdit::textEdited, line, [this](const QString& text) { ReportText(text); });
    QObject::connect(line, &QLineEdit::selectionChanged, line, [this] { ReportSelection(); });
    QObject::connect(line, &QLineEdit::cursorPositionChanged, line, [this] { ReportSelection(); });
    Adopt(line);
    ShowText();
}

void EditControl::Update(Change what) {
    if (what == Change::Text) {
        ShowText();
        return;
    }
    NativeWindow::Update(what);
}

void EditControl::Settle() {
    ShowSelection();
}

void EditControl::DefaultKey(WPARAM key) {
    if (!Held(VK_CONTROL) || Held(VK_SHIFT)) {
        return;
    }
    // Keys the program has not taken yet may have moved the core's caret since the widget last
    // showed it.
    ShowSelection();
    actingOnKey = true;
    switch (key) {
        case 'A':
            line->selectAll();
            break;
        case 'C':
            line->copy();
            break;
        case 'X':
            line->cut();
            break;
        case 'V':
            line->paste();
            break;
        default:
            break;
    }
    actingOnKey = false;
}

void EditControl::ShowText() {
    const std::optional<view::WindowState> record = Record();
    if (!record) {
        return;
    }
    {
        const QSignalBlocker fromTheCore(line);
        const std::size_t limit = view::EditLimit(handle);
        line->setMaxLength(static_cast<int>(std::min<std::size_t>(limit, std::numeric_limits<int>::max())));
        const QString text = FromAnsi(record->text);
        if (line->text() != text) {
            line->setText(text);
        }
    }
    ShowSelection();
}

void EditControl::ShowSelection() {
    const view::Selection selection = view::EditSelection(handle);
    const QSignalBlocker fromTheCore(line);
    if (selection.start == selection.end) {
        line->setCursorPosition(selection.end);
    } else {
        line->setSelection(selection.start, selection.end - selection.start);
    }
}

// The caret goes with the text, so that a paste in the middle leaves it after the pasted part. A
// change made while the program handles a key is the key's effect, so the core takes it at once,
// before any key that follows.
void EditControl::ReportText(const QString& text) {
    const std::string bytes = ToAnsi(text);
    const int caret = static_cast<int>(ToAnsi(text.left(line->cursorPosition())).size());
    if (actingOnKey) {
        input::EditTextChangedByKey(handle, bytes.c_str(), caret);
        return;
    }
    input::EditTextChanged(handle, bytes.c_str(), caret);
}

// A caret the user placed with the mouse, or a selection made by dragging, becomes the core's,
// so the next key acts where the user sees the caret.
void EditControl::ReportSelection() {
    const int caret = line->cursorPosition();
    int anchor = caret;
    if (line->hasSelectedText()) {
        anchor = caret == line->selectionStart() ? line->selectionEnd() : line->selectionStart();
    }
    input::EditSelectionMade(handle, anchor, caret);
}

}  // namespace platform::qt
