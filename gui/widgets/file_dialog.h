#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace orbilune {

// The save dialogs of the program go through here, so that tests can answer them: a chooser set
// for tests is asked instead of showing a dialog. An empty result means the user cancelled.
struct SaveRequest {
    QString caption;
    QString startPath;      // folder and proposed file name
    QString filter;         // "html (*.html)"
    QString defaultSuffix;  // added when the user types a name without one
};
using SaveFileChooser = std::function<QString(QWidget* parent, const SaveRequest& request)>;

QString ChooseSaveFile(QWidget* parent, const SaveRequest& request);

// The folder a file dialog opens in: `lastFolder` (the last one used in this run) when there is
// one, else the user's documents folder, else the home folder.
QString StartFolder(const QString& lastFolder);

// Replaces the dialogs by `chooser`; an empty chooser restores the real dialogs.
void SetSaveFileChooser(SaveFileChooser chooser);

// The same for choosing an existing file to read (`defaultSuffix` is not used).
QString ChooseOpenFile(QWidget* parent, const SaveRequest& request);
void SetOpenFileChooser(SaveFileChooser chooser);

}  // namespace orbilune
