#pragma once

#include <QColor>
#include <QRectF>

class QPainter;

namespace orbilune {

// Draws the Moon as it looks: the whole disc in `dark`, its lit part in `lit`, inside the largest
// circle centred in `square`. `illumination` (0..1) is the lit share of the disc; the terminator
// is the half-ellipse between the limbs. Waxing, the lit limb is the right one when `northern`
// (the northern hemisphere) and the left one otherwise; waning, the other way round. Vector
// drawing, sharp at any scale.
void PaintMoonDisc(QPainter& painter, const QRectF& square, double illumination, bool waxing, bool northern,
                   const QColor& lit, const QColor& dark, const QColor& rim);

}  // namespace orbilune
