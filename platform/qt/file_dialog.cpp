// SPDX-License-Identifier: MIT

// The open and save dialogs.

#include "platform/qt/file_dialog.h"

#include <filesystem>
#include <system_error>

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

// A name that is not UTF-8 reaches Qt with replacement characters, and those would name another
// file. So the chosen name is looked up again among the bytes of its folder's entries, the offered
// name first; a name found nowhere, such as a new one, is taken as typed.
std::string ChosenPathBytes(const QString& chosen, const FileDialogRequest& request) {
    namespace fs = std::filesystem;
    const QFileInfo info(chosen);
    const std::string folder = FromPathBytes(request.initialFolder) == info.absolutePath()
                                   ? request.initialFolder
                                   : ToPathBytes(info.absolutePath());
    const QString name = info.fileName();
    if (FromPathBytes(request.initialName) == name) {
        return (fs::path(folder) / request.initialName).string();
    }
    std::error_code error;
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        if (FromPathBytes(entry->path().filename().string()) == name) {
            return entry->path().string();
        }
    }
    return (fs::path(folder) / ToPathBytes(name)).string();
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
    return ChosenPathBytes(dialog.selectedFiles().constFirst(), request);
}

}  // namespace platform::qt
