#include "gui/biorhythm/biorhythm_chart.h"

#include <QPainter>
#include <QPainterPath>

#include <array>

namespace orbilune {

QColor CycleColour(Cycle cycle)
{
    static const std::array<QColor, 3> colours = {QColor(204, 54, 54), QColor(36, 140, 80), QColor(48, 96, 204)};
    return colours[Index(cycle)];
}

void PaintChartFrame(QPainter& painter, const QRectF& plot, const CivilDate& firstDay, int days, const QColor& lines,
                     const QColor& text)
{
    auto xOf = [&](int k) { return plot.left() + plot.width() * k / days; };
    auto yOf = [&](double percent) { return plot.bottom() - plot.height() * percent / 100.0; };
    // The middle line, the 0 and 100 lines and their marks.
    for (int level : {0, 50, 100}) {
        painter.setPen(QPen(lines, 1, level == 50 ? Qt::SolidLine : Qt::DotLine));
        painter.drawLine(QPointF(plot.left(), yOf(level)), QPointF(plot.right(), yOf(level)));
        painter.setPen(text);
        painter.drawText(QRectF(0, yOf(level) - 7, 36, 14),
                         Qt::AlignRight | Qt::AlignVCenter,
                         QString::number(level) + QStringLiteral(" %"));
    }
    // A date every five days.
    for (int k = 0; k <= days; k += 5) {
        const CivilDate date = AddDays(firstDay, k);
        painter.drawText(QRectF(xOf(k) - 20, plot.bottom() + 4, 40, 14),
                         Qt::AlignCenter,
                         QStringLiteral("%1.%2")
                             .arg(date.day(), 2, 10, QLatin1Char('0'))
                             .arg(date.month(), 2, 10, QLatin1Char('0')));
    }
}

BiorhythmChart::BiorhythmChart(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_OpaquePaintEvent); }

void BiorhythmChart::showAround(const CivilDate& birth, const CivilDate& chosen, CycleSet cycles)
{
    m_birth = birth;
    m_points.clear();
    for (int k = -kDaysEachWay; k <= kDaysEachWay; ++k) {
        const CivilDate date = AddDays(chosen, k);
        m_points.push_back({date, ComputeBiorhythms(birth, date, cycles)});
    }
    // The core gives the crossings up to the end of the last day; the curves end at its start, so
    // a crossing later on that day would be marked past the plot and is left out.
    m_crossings = CycleCrossings(birth, m_points.front().date, m_points.back().date, cycles);
    const long double lastPlotted = 2 * kDaysEachWay;
    std::erase_if(m_crossings, [lastPlotted](const CycleCrossing& c) { return c.offset > lastPlotted; });
    update();
}

void BiorhythmChart::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Base));
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    if (m_points.empty())
        return;
    painter.setRenderHint(QPainter::Antialiasing);

    const QRectF plot = QRectF(rect()).adjusted(40, 8, -22, -22);
    const int days = 2 * kDaysEachWay;
    auto xOf = [&](int k) { return plot.left() + plot.width() * k / days; };
    auto yOf = [&](double percent) { return plot.bottom() - plot.height() * percent / 100.0; };

    QFont small = font();
    small.setPixelSize(10);
    painter.setFont(small);
    PaintChartFrame(
        painter, plot, m_points.front().date, days, palette().color(QPalette::Mid), palette().color(QPalette::Text));
    QColor marker = palette().color(QPalette::Highlight);
    marker.setAlpha(70);
    painter.fillRect(QRectF(xOf(kDaysEachWay) - 3, plot.top(), 6, plot.height()), marker);

    // The curves, from the same calculation as the gauges.
    std::array<QPainterPath, 3> curves;
    // The curves begin on the birth day: before it there is nothing to draw.
    for (int k = 0; k <= days; ++k) {
        const Point& p = m_points[static_cast<std::size_t>(k)];
        if (p.date < m_birth)
            continue;
        for (Cycle c : kCycles) {
            const QPointF point(xOf(k), yOf(p.values.percentOf(c)));
            auto& path = curves[Index(c)];
            path.elementCount() == 0 ? path.moveTo(point) : path.lineTo(point);
        }
    }
    for (Cycle c : kCycles) {
        painter.setPen(QPen(CycleColour(c), 2));
        painter.drawPath(curves[Index(c)]);
    }

    // The critical days: a short mark across the middle line where a cycle crosses it.
    for (const CycleCrossing& crossing : m_crossings) {
        const double x = plot.left() + plot.width() * static_cast<double>(crossing.offset) / days;
        painter.setPen(QPen(CycleColour(crossing.cycle), 3, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(QPointF(x, yOf(50) - 5), QPointF(x, yOf(50) + 5));
    }
}

}  // namespace orbilune
