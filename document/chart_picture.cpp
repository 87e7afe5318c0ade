/*
 * Renders the chart wheel into an offscreen image and encodes it as PNG bytes; a null image (such
 * as for side 0) or a failed encoding gives an empty array.
 */
#include "document/chart_picture.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>

#include "document/chart_wheel.h"

namespace orbilune {

QByteArray ChartWheelPng(const NatalChart& chart, int side)
{
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return {};
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        PaintChartWheel(painter, QRectF(0, 0, side, side), chart, PaperWheelColors());
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "PNG"))
        return {};
    return bytes;
}

}  // namespace orbilune
