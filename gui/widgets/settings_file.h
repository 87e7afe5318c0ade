#pragma once

#include <QString>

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

}  // namespace orbilune
