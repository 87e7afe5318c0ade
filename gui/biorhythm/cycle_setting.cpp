#include "gui/biorhythm/cycle_setting.h"

#include "gui/widgets/settings_file.h"

namespace orbilune {
namespace {

const QString kKey = QStringLiteral("BiorhythmCycles");

}  // namespace

CycleSet ReadStoredCycles()
{
    const std::optional<QVariant> stored = ReadSetting(kKey);
    return stored && stored->toString() == QStringLiteral("classic") ? CycleSet::Classic : CycleSet::Program;
}

QString StoreCycles(CycleSet cycles)
{
    return StoreSetting(kKey,
                        cycles == CycleSet::Classic ? QStringLiteral("classic") : QStringLiteral("program"),
                        QStringLiteral("выбор циклов"),
                        QStringLiteral("Циклы применены, но при следующем запуске не восстановятся."));
}

}  // namespace orbilune
