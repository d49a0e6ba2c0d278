// SPDX-License-Identifier: MIT

// Static labels and icons.

#include "platform/qt/static_control.h"

#include <QLabel>

#include "platform/qt/ansi_text.h"
#include "platform/qt/fonts.h"
#include "platform/qt/icons.h"
#include "platform/qt/mnemonics.h"

namespace platform::qt {
namespace {

constexpr int ICON_SIZE = 32;  // an icon static shows the icon at its standard size

// Without SS_NOPREFIX an ampersand marks a mnemonic; a label has no key of its own here, so the
// mark is not shown.
QString LabelText(const std::string& text, bool prefix) {
    return prefix ? WithoutMnemonicMarks(FromAnsi(text)) : FromAnsi(text);
}

// A label with a control to label reads "&" as a mnemonic mark; the shown text has none left.
QString WithAmpersandsDoubled(QString text) {
    return text.replace(QLatin1Char('&'), QStringLiteral("&&"));
}

Qt::Alignment AlignmentOf(DWORD style) {
    switch (style & SS_TYPEMASK) {
        case SS_CENTER:
            return Qt::AlignHCenter | Qt::AlignTop;
        case SS_RIGHT:
            return Qt::AlignRight | Qt::AlignTop;
        default:
            return Qt::AlignLeft | Qt::AlignTop;
    }
}

}  // namespace

StaticControl::StaticControl(HWND handle, QWidget* parent) : NativeWindow(handle) {
    label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    if (const std::optional<view::WindowState> record = Record()) {
        label->setFont(FontOf(record->font));
        label->setAlignment(AlignmentOf(record->style));
    }
    Adopt(label);
    ShowContent();
}

void StaticControl::Update(Change what) {
    if (what == Change::Text) {
        ShowContent();
        return;
    }
    NativeWindow::Update(what);
}

void StaticControl::ShowContent() {
    const std::optional<view::WindowState> record = Record();
    if (!record) {
        return;
    }
    if ((record->style & SS_TYPEMASK) == SS_ICON) {
        QIcon icon;
        AddImages(icon, view::IconImages(view::StaticIcon(handle)));
        label->setPixmap(icon.pixmap(QSize(ICON_SIZE, ICON_SIZE), label->devicePixelRatioF()));
        return;
    }
    const QString text = LabelText(record->text, (record->style & SS_NOPREFIX) == 0);
    label->setText(label->buddy() ? WithAmpersandsDoubled(text) : text);
    label->setAccessibleName(text);
}

// Qt relates a label to its buddy both ways: the control is labelled by the label, and the label
// is the label for the control. The keys stay the core's: the text carries no mnemonic to grab.
void StaticControl::Labels(QWidget* control) {
    label->setBuddy(control);
    ShowContent();
}

}  // namespace platform::qt
