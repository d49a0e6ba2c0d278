// SPDX-License-Identifier: MIT

// The open and save dialogs.

#include "platform/qt/file_dialog.h"

#include <QFileDialog>
#include <QFileInfo>

#include "platform/qt/ansi_text.h"

namespace platform::qt {
namespace {

// "*.TXT" becomes "*.[tT][xX][tT]": file dialogs match patterns with case, the program's
// patterns are meant without.
QString CaseInsensitivePattern(const std::string& pattern) {
    QString result;
    for (QChar character : FromAnsi(pattern)) {
        if (character.isLetter() && character.toLower() != character.toUpper()) {
            result += QLatin1Char('[') + character.toLower() + character.toUpper() + QLatin1Char(']');
        } else {
            result += character;
        }
    }
    return result;
}

}  // namespace

// The filter's own name is shown as the program gives it; the pattern stays out of sight.
std::optional<std::string> RunFileDialog(EventPump& pump, const FileDialogRequest& request) {
    QFileDialog dialog;
    dialog.setAcceptMode(request.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    dialog.setNameFilter(FromAnsi(request.filterName) + QStringLiteral(" (") +
                         CaseInsensitivePattern(request.filterPattern) + QLatin1Char(')'));
    dialog.setWindowModality(Qt::ApplicationModal);
    if (!request.initialName.empty()) {
        dialog.selectFile(FromPathBytes(request.initialName));
    }
    dialog.show();
    pump.RunUntil([&dialog] { return !dialog.isVisible(); });
    if (dialog.result() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    return ToPathBytes(dialog.selectedFiles().constFirst());
}

}  // namespace platform::qt
