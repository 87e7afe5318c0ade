#include "gui/widgets/settings_file.h"

#include <QFileInfo>
#include <QSettings>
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

std::optional<QVariant> ReadSetting(const QString& key)
{
    if (!SettingsFileIsUsable())
        return std::nullopt;
    QSettings settings(QStringLiteral("Kestrow"), QStringLiteral("Orbilune"));
    QVariant stored = settings.value(key);
    if (settings.status() != QSettings::NoError)
        return std::nullopt;
    return stored;
}

QString StoreSetting(const QString& key, const QVariant& value, const QString& what, const QString& consequence)
{
    if (!SettingsFileIsUsable())
        return UnusableSettingsFileMessage();
    QSettings settings(QStringLiteral("Kestrow"), QStringLiteral("Orbilune"));
    settings.setValue(key, value);
    settings.sync();
    if (settings.status() == QSettings::NoError)
        return {};
    return QStringLiteral("Не удалось сохранить %1 в файле настроек \"%2\": файл недоступен для записи. %3")
        .arg(what, settings.fileName(), consequence);
}

}  // namespace orbilune
