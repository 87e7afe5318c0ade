#include "gui/widgets/settings_file.h"

#include <QFileInfo>
#include <QStandardPaths>

namespace orbilune {

QString SettingsFilePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/Kestrow/Orbilune.conf");
}

bool SettingsFileIsUsable()
{
    const QFileInfo file(SettingsFilePath());
    return !file.exists() || file.isFile();
}

QString UnusableSettingsFileMessage()
{
    return QStringLiteral("Файл настроек \"%1\" не является обычным файлом, поэтому выбор не сохранен.")
        .arg(SettingsFilePath());
}

}  // namespace orbilune
