#include "gui/moon/moon_disc.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace orbilune {

void PaintMoonDisc(QPainter& painter, const QRectF& square, double illumination, bool waxing, bool northern,
                   const QColor& lit, const QColor& dark, const QColor& rim)
{
    const double radius = std::min(square.width(), square.height()) / 2 - 0.5;
    if (radius <= 0)
        return;
    const QPointF centre = square.center();
    const double share = std::clamp(illumination, 0.0, 1.0);

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(centre);
    // Drawn lit on the right; the mirror image puts the lit limb on the left.
    if (waxing != northern)
        painter.scale(-1, 1);
    painter.setPen(Qt::NoPen);
    painter.setBrush(dark);
    painter.drawEllipse(QPointF(0, 0), radius, radius);

    // The lit part: the right half of the limb from top to bottom, then back up along the
    // terminator, a half-ellipse whose half-width runs from the radius on the right (nothing lit)
    // through zero (half lit) to the radius on the left (all lit).
    const double bulge = (1 - 2 * share) * radius;
    QPainterPath litPart;
    litPart.moveTo(0, -radius);
    litPart.arcTo(QRectF(-radius, -radius, 2 * radius, 2 * radius), 90, -180);
    const double half = std::abs(bulge);
    litPart.arcTo(QRectF(-half, -radius, 2 * half, 2 * radius), 270, bulge >= 0 ? 180 : -180);
    litPart.closeSubpath();
    painter.setBrush(lit);
    painter.drawPath(litPart);

    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(rim, std::max(1.0, radius / 14)));
    painter.drawEllipse(QPointF(0, 0), radius, radius);
    painter.restore();
}

}  // namespace orbilune
