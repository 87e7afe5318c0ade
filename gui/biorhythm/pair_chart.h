#pragma once

#include <QImage>

#include "core/base/calendar.h"
#include "core/biorhythm/biorhythm.h"

namespace orbilune {

// The three cycles of two people over the 31 days around `today`, in one picture: the first
// person's curves solid, the second's dashed, each cycle in its colour, with a legend.
QImage PairChart(const CivilDate& first, const CivilDate& second, const CivilDate& today, CycleSet cycles, QSize size,
                 qreal pixelRatio = 1.0);

}  // namespace orbilune
