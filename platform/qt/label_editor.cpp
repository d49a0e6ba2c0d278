// SPDX-License-Identifier: MIT

// The in-place editor on a list view item's label.

#include "platform/qt/label_editor.h"

#include <QFocusEvent>
#include <QKeyEvent>

#include "platform/driver.h"
#include "platform/qt/ansi_text.h"
#include "platform/qt/ansi_validator.h"
#include "platform/qt/key_router.h"

namespace platform::qt {

// Edits one label in a line edit and reports to the core once how the edit ended. Enter, Esc and a
// loss of focus all lead to Finish, which sends either the text or a null pointer. Dismiss ends
// the edit without a report and schedules the deletion. The flag they share lets whichever comes
// first decide.
LabelEditor::LabelEditor(HWND list, const QString& text, QWidget* parent)
    : QLineEdit(text, parent), list(list) {
    KeyRouter::KeepNativeKeys(this);
    setValidator(new AnsiValidator(this));
    setFrame(true);
    selectAll();
}

void LabelEditor::Dismiss() {
    finished = true;
    deleteLater();
}

void LabelEditor::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            Finish(true);
            return;
        case Qt::Key_Escape:
            Finish(false);
            return;
        default:
            QLineEdit::keyPressEvent(event);
    }
}

// A menu opening takes the focus for a moment without ending the edit.
void LabelEditor::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    if (event->reason() != Qt::PopupFocusReason) {
        Finish(false);
    }
}

void LabelEditor::Finish(bool keepText) {
    if (finished) {
        return;
    }
    // Set before the core is called, so that a focus loss during the call finds the edit ended and
    // reports no cancel on top.
    finished = true;
    if (keepText) {
        input::EndLabelEdit(list, ToAnsi(text()).c_str());
    } else {
        input::EndLabelEdit(list, nullptr);
    }
}

}  // namespace platform::qt
