#include "gui/biorhythm/cycle_setting.h"

#include <QSettings>

#include "gui/widgets/settings_file.h"

namespace orbilune {
namespace {

const QString kKey = QStringLiteral("BiorhythmCycles");

}  // namespace

CycleSet ReadStoredCycles()
{
    if (!SettingsFileIsUsable())
        return CycleSet::Program;
    QSettings settings(QStringLiteral("Kestrow"), QStringLiteral("Orbilune"));
    const QString stored = settings.value(kKey).toString();
    if (settings.status() == QSettings::NoError && stored == QStringLiteral("classic"))
        return CycleSet::Classic;
    return CycleSet::Program;
}

QString StoreCycles(CycleSet cycles)
{
    if (!SettingsFileIsUsable())
        return UnusableSettingsFileMessage();
    QSettings settings(QStringLiteral("Kestrow"), QStringLiteral("Orbilune"));
    settings.setValue(kKey, cycles == CycleSet::Classic ? QStringLiteral("classic") : QStringLiteral("program"));
    settings.sync();
    if (settings.status() == QSettings::NoError)
        return {};
    return QStringLiteral("Не удалось сохранить выбор циклов в файле настроек \"%1\": файл недоступен для записи. "
                          "Циклы применены, но при следующем запуске не восстановятся.")
        .arg(settings.fileName());
}

}  // namespace orbilune
