#include "gui/biorhythm/pair_chart.h"

#include <QPainter>
#include <QPainterPath>

#include <array>

#include "gui/biorhythm/biorhythm_chart.h"

namespace orbilune {
namespace {

constexpr int kLegendRow = 14;  // the height of one line of the legend
constexpr int kSampleLength = 18;

// The legend: the cycles in their colours, then a solid and a dashed sample line naming the first
// and the second person. It takes one line when it fits in `width`, else the samples go to a
// second line. Returns the height it took.
int PaintLegend(QPainter& painter, qreal left, qreal width, const QColor& text)
{
    const QFontMetricsF metrics(painter.font());
    const char* names[3] = {"Физический", "Эмоциональный", "Интеллектуальный"};
    const QString first = QStringLiteral("первый");
    const QString second = QStringLiteral("второй");
    qreal cyclesWidth = 0;
    for (const char* name : names)
        cyclesWidth += metrics.horizontalAdvance(QString::fromUtf8(name)) + 14;
    const qreal samplesWidth =
        2 * (kSampleLength + 4) + metrics.horizontalAdvance(first) + 14 + metrics.horizontalAdvance(second);
    const bool oneLine = cyclesWidth + samplesWidth <= width;

    qreal x = left;
    const qreal baseline = kLegendRow - metrics.descent() - 1;
    for (Cycle c : kCycles) {
        const QString name = QString::fromUtf8(names[Index(c)]);
        painter.setPen(CycleColour(c));
        painter.drawText(QPointF(x, baseline), name);
        x += metrics.horizontalAdvance(name) + 14;
    }
    const qreal sampleTop = oneLine ? 0 : kLegendRow;
    x = oneLine ? left + width - samplesWidth : left;
    for (const QString* who : {&first, &second}) {
        const qreal middle = sampleTop + kLegendRow / 2.0;
        painter.setPen(QPen(text, 2, who == &first ? Qt::SolidLine : Qt::DashLine));
        painter.drawLine(QPointF(x, middle), QPointF(x + kSampleLength, middle));
        x += kSampleLength + 4;
        painter.setPen(text);
        painter.drawText(QPointF(x, sampleTop + baseline), *who);
        x += metrics.horizontalAdvance(*who) + 14;
    }
    return oneLine ? kLegendRow : 2 * kLegendRow;
}

}  // namespace

QImage PairChart(const CivilDate& first, const CivilDate& second, const CivilDate& today, CycleSet cycles, QSize size,
                 const QPalette& palette, qreal pixelRatio)
{
    constexpr int kDaysEachWay = BiorhythmChart::kDaysEachWay;
    QImage image(size * pixelRatio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(pixelRatio);
    image.fill(palette.color(QPalette::Base));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QFont small = painter.font();
    small.setPixelSize(10);
    painter.setFont(small);

    // The percent marks take 40 pixels on the left; a date label, 40 wide, is centred on its day,
    // so the last day stands 22 pixels in from the right edge.
    const QRectF whole(0, 0, size.width(), size.height());
    const int legend = PaintLegend(painter, 40, whole.width() - 40 - 22, palette.color(QPalette::Text));
    const QRectF plot = whole.adjusted(40, legend + 8, -22, -20);
    const int days = 2 * kDaysEachWay;
    auto xOf = [&](int k) { return plot.left() + plot.width() * k / days; };
    auto yOf = [&](double percent) { return plot.bottom() - plot.height() * percent / 100.0; };
    PaintChartFrame(painter,
                    plot,
                    AddDays(today, -kDaysEachWay),
                    days,
                    palette.color(QPalette::Mid),
                    palette.color(QPalette::Text));
    QColor marker = palette.color(QPalette::Highlight);
    marker.setAlpha(70);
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
    return image;
}

}  // namespace orbilune
