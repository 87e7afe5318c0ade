#pragma once

#include <QImage>
#include <QPalette>

#include "core/base/calendar.h"
#include "core/biorhythm/biorhythm.h"

namespace orbilune {

// The three cycles of two people over the 31 days around `today`, in one picture: the first
// person's curves solid, the second's dashed, each cycle in its colour, with a legend. The
// background, lines and words take the colours of `palette` (those of the page the picture sits
// in), so that it belongs to a dark look as well as a light one. Nothing is drawn past the edges.
QImage PairChart(const CivilDate& first, const CivilDate& second, const CivilDate& today, CycleSet cycles, QSize size,
                 const QPalette& palette, qreal pixelRatio = 1.0);

}  // namespace orbilune
