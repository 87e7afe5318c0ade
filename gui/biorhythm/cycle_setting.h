#pragma once

#include <QString>

#include "core/biorhythm/biorhythm.h"

namespace orbilune {

// The cycles the biorhythms follow, kept in the settings as `BiorhythmCycles` ("program" or
// "classic"). A missing, unreadable or unknown value gives the program's own cycles.
CycleSet ReadStoredCycles();

// Stores the choice; an empty text when it was written, else a Russian message naming the file.
QString StoreCycles(CycleSet cycles);

}  // namespace orbilune
