#include "biorhythm/biorhythm_chart.h"

#include <QDate>
#include <QPainter>
#include <QPainterPath>

#include <array>

#include "biorhythm/biorhythm.h"

namespace orbilune {
namespace {



CivilDate ToCivil(const QDate& d) { return {d.day(), d.month(), d.year()}; }
QDate ToQDate(const CivilDate& d) { return QDate(d.year, d.month, d.day); }

}  // namespace

QColor CycleColour(Cycle cycle)
{
    static const std::array<QColor, 3> colours = {QColor(204, 54, 54), QColor(36, 140, 80), QColor(48, 96, 204)};
    return colours[static_cast<std::size_t>(cycle)];
}

BiorhythmChart::BiorhythmChart(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void BiorhythmChart::showAround(const CivilDate& birth, const CivilDate& chosen)
{
    m_birth = birth;
    m_chosen = chosen;
    m_first = ToCivil(ToQDate(chosen).addDays(-kDaysEachWay));
    m_hasData = true;
    update();
}

void BiorhythmChart::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Base));
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    if (!m_hasData)
        return;
    painter.setRenderHint(QPainter::Antialiasing);

    const QRectF plot = QRectF(rect()).adjusted(30, 8, -22, -22);
    const int days = 2 * kDaysEachWay;
    auto xOf = [&](int k) { return plot.left() + plot.width() * k / days; };
    auto yOf = [&](double percent) { return plot.bottom() - plot.height() * percent / 100.0; };

    // The middle line, the 0 and 100 lines and their marks.
    const QColor text = palette().color(QPalette::Text);
    QFont small = font();
    small.setPixelSize(10);
    painter.setFont(small);
    for (int level : {0, 50, 100}) {
        painter.setPen(QPen(palette().color(QPalette::Mid), 1, level == 50 ? Qt::SolidLine : Qt::DotLine));
        painter.drawLine(QPointF(plot.left(), yOf(level)), QPointF(plot.right(), yOf(level)));
        painter.setPen(text);
        painter.drawText(QRectF(0, yOf(level) - 7, 26, 14), Qt::AlignRight | Qt::AlignVCenter,
                         QString::number(level));
    }

    // Day labels every five days, the chosen day in the middle.
    const QDate first = ToQDate(m_first);
    for (int k = 0; k <= days; k += 5) {
        painter.setPen(text);
        painter.drawText(QRectF(xOf(k) - 20, plot.bottom() + 4, 40, 14), Qt::AlignCenter,
                         first.addDays(k).toString(QStringLiteral("dd.MM")));
    }
    QColor marker = palette().color(QPalette::Highlight);
    marker.setAlpha(70);
    painter.fillRect(QRectF(xOf(kDaysEachWay) - 3, plot.top(), 6, plot.height()), marker);

    // The curves, from the same calculation as the gauges.
    std::array<QPainterPath, 3> curves;
    for (int k = 0; k <= days; ++k) {
        const BiorhythmValues v = ComputeBiorhythms(m_birth, ToCivil(first.addDays(k)));
        for (Cycle c : kCycles) {
            const QPointF point(xOf(k), yOf(v.percentOf(c)));
            auto& path = curves[static_cast<std::size_t>(c)];
            k == 0 ? path.moveTo(point) : path.lineTo(point);
        }
    }
    for (Cycle c : kCycles) {
        painter.setPen(QPen(CycleColour(c), 2));
        painter.drawPath(curves[static_cast<std::size_t>(c)]);
    }
}

}  // namespace orbilune
