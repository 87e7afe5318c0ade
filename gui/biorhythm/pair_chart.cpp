#include "gui/biorhythm/pair_chart.h"

#include <QPainter>
#include <QPainterPath>

#include <array>

#include "gui/biorhythm/biorhythm_chart.h"

namespace orbilune {

QImage PairChart(const CivilDate& first, const CivilDate& second, const CivilDate& today, CycleSet cycles, QSize size,
                 qreal pixelRatio)
{
    constexpr int kDaysEachWay = BiorhythmChart::kDaysEachWay;
    QImage image(size * pixelRatio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(pixelRatio);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QFont small = painter.font();
    small.setPixelSize(10);
    painter.setFont(small);

    const QRectF plot = QRectF(0, 0, size.width(), size.height()).adjusted(40, 22, -12, -20);
    const int days = 2 * kDaysEachWay;
    auto xOf = [&](int k) { return plot.left() + plot.width() * k / days; };
    auto yOf = [&](double percent) { return plot.bottom() - plot.height() * percent / 100.0; };
    PaintChartFrame(painter, plot, AddDays(today, -kDaysEachWay), days, QColor(160, 160, 160), Qt::black);
    QColor marker(80, 110, 170, 60);
    painter.fillRect(QRectF(xOf(kDaysEachWay) - 2, plot.top(), 4, plot.height()), marker);

    // Both people's curves from the birth day on; the second person's dashed.
    for (int person = 0; person < 2; ++person) {
        const CivilDate& birth = person == 0 ? first : second;
        std::array<QPainterPath, 3> curves;
        for (int k = 0; k <= days; ++k) {
            const CivilDate date = AddDays(today, k - kDaysEachWay);
            if (date < birth)
                continue;
            const BiorhythmValues v = ComputeBiorhythms(birth, date, cycles);
            for (Cycle c : kCycles) {
                auto& path = curves[Index(c)];
                const QPointF point(xOf(k), yOf(v.percentOf(c)));
                path.elementCount() == 0 ? path.moveTo(point) : path.lineTo(point);
            }
        }
        for (Cycle c : kCycles) {
            painter.setPen(QPen(CycleColour(c), 2, person == 0 ? Qt::SolidLine : Qt::DashLine));
            painter.drawPath(curves[Index(c)]);
        }
    }

    // The legend along the top.
    const char* names[3] = {"Физический", "Эмоциональный", "Интеллектуальный"};
    qreal x = plot.left();
    for (Cycle c : kCycles) {
        painter.setPen(CycleColour(c));
        const QString name = QString::fromUtf8(names[static_cast<int>(c)]);
        painter.drawText(QPointF(x, 14), name);
        x += painter.fontMetrics().horizontalAdvance(name) + 14;
    }
    painter.setPen(Qt::black);
    painter.drawText(QPointF(x + 6, 14), QStringLiteral("сплошные – первый, пунктир – второй"));
    return image;
}

}  // namespace orbilune
