#pragma once

#include <QString>
#include <QVariant>

#include <optional>

namespace orbilune {

// The program's settings file (QSettings "Kestrow", "Orbilune" on Linux): found by name, without
// opening it.
QString SettingsFilePath();

// False when something other than a regular file stands at that path (a pipe, a device, a
// folder): opening it could block the program or read garbage, so the settings are neither read
// nor written then, and the program starts with its defaults.
bool SettingsFileIsUsable();

// The message for a settings file that cannot be used.
QString UnusableSettingsFileMessage();

// The value stored under `key`: an invalid QVariant when there is none, nothing at all when the
// file is not usable or cannot be read.
std::optional<QVariant> ReadSetting(const QString& key);

// Stores `value` under `key`. An empty text when it is kept; otherwise the reason, for a file that
// refuses writing "Не удалось сохранить <what> ... <consequence>".
QString StoreSetting(const QString& key, const QVariant& value, const QString& what, const QString& consequence);

}  // namespace orbilune
