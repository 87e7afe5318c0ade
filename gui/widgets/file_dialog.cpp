#include "gui/widgets/file_dialog.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QStandardPaths>
#include <QTreeView>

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

// The list of files shows its columns whole: the name takes the room the others leave, and size,
// type and date are as wide as their captions and values need, in any look.
void FitColumns(QFileDialog& dialog)
{
    dialog.resize(dialog.size().expandedTo(QSize(720, 440)));
    auto* files = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
    if (files == nullptr)
        return;
    QHeaderView* header = files->header();
    header->setStretchLastSection(false);
    header->setSectionResizeMode(0, QHeaderView::Stretch);
    for (int column = 1; column < header->count(); ++column)
        header->setSectionResizeMode(column, QHeaderView::ResizeToContents);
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
    FitColumns(dialog);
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
    FitColumns(dialog);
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
