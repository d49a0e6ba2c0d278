// SPDX-License-Identifier: MIT

// The open and save dialogs.

#include "platform/qt/file_dialog.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QTreeView>

#include "platform/qt/ansi_text.h"
#include "platform/qt/dialog_frame.h"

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

// Qt's own dialog lists the folder in columns of a fixed width; they are widened to fit what they
// show once the folder has been read. A desktop's dialog has columns of its own and is left alone.
void FitColumnsToNames(QFileDialog& dialog) {
    dialog.setViewMode(QFileDialog::Detail);
    auto* files = dialog.findChild<QTreeView*>();
    if (!files) {
        return;
    }
    if (auto* model = qobject_cast<QFileSystemModel*>(files->model())) {
        QObject::connect(model, &QFileSystemModel::directoryLoaded, files, [files] {
            for (int column = 0; column < files->model()->columnCount(files->rootIndex()); ++column) {
                files->resizeColumnToContents(column);
            }
        });
    }
}

}  // namespace

// The filter's own name is shown as the program gives it; the pattern stays out of sight.
std::optional<std::string> RunFileDialog(EventPump& pump, QWidget* owner, const FileDialogRequest& request) {
    QFileDialog dialog(owner, DIALOG_FRAME);
    dialog.setAcceptMode(request.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    dialog.setNameFilter(FromAnsi(request.filterName) + QStringLiteral(" (") +
                         CaseInsensitivePattern(request.filterPattern) + QLatin1Char(')'));
    dialog.setWindowModality(owner ? Qt::WindowModal : Qt::ApplicationModal);
    if (!request.initialFolder.empty()) {
        dialog.setDirectory(FromPathBytes(request.initialFolder));
    }
    if (!request.initialName.empty()) {
        dialog.selectFile(FromPathBytes(request.initialName));
    }
    FitColumnsToNames(dialog);
    dialog.show();
    pump.RunUntil([&dialog] { return !dialog.isVisible(); });
    if (dialog.result() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    return ToPathBytes(dialog.selectedFiles().constFirst());
}

}  // namespace platform::qt
