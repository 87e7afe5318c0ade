#include "gui/widgets/file_dialog.h"

#include <QStandardPaths>

#include <QFileInfo>

#include <QDir>

#include <QFileDialog>

namespace orbilune {
namespace {

SaveFileChooser& Chooser()
{
    static SaveFileChooser chooser;
    return chooser;
}

SaveFileChooser& OpenChooser()
{
    static SaveFileChooser chooser;
    return chooser;
}

}  // namespace

QString ChooseSaveFile(QWidget* parent, const SaveRequest& request)
{
    if (Chooser())
        return Chooser()(parent, request);
    QFileDialog dialog(parent, request.caption, request.startPath, request.filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(request.defaultSuffix);
    // A report of the same name is replaced without a question, as the program always did.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.selectFile(request.startPath);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

void SetSaveFileChooser(SaveFileChooser chooser) { Chooser() = std::move(chooser); }

QString ChooseOpenFile(QWidget* parent, const SaveRequest& request)
{
    if (OpenChooser())
        return OpenChooser()(parent, request);
    QFileDialog dialog(parent, request.caption, request.startPath, request.filter);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

void SetOpenFileChooser(SaveFileChooser chooser) { OpenChooser() = std::move(chooser); }

QString StartFolder(const QString& lastFolder)
{
    if (!lastFolder.isEmpty())
        return lastFolder;
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty() && QFileInfo(documents).isDir())
        return documents;
    return QDir::homePath();
}

}  // namespace orbilune
