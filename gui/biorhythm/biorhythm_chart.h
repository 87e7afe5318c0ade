#pragma once

#include <QPainter>
#include <QWidget>

#include <vector>

#include "core/base/calendar.h"
#include "core/biorhythm/biorhythm.h"

namespace orbilune {

// The colour of a cycle's curve; its caption on the page wears it too, as the chart's legend.
QColor CycleColour(Cycle cycle);

// The frame of a chart of the cycles over `days` days beginning at `firstDay`, plotted in `plot`:
// the 0, 50 and 100 % lines with their marks to the left and a date under every fifth day.
void PaintChartFrame(QPainter& painter, const QRectF& plot, const CivilDate& firstDay, int days, const QColor& lines,
                     const QColor& text);

// The three cycles drawn over the days around a chosen date, fifteen days each way, with the
// chosen day marked in the middle: what the gauges say for one day, shown as a curve. The days
// are counted and computed by the core, exactly as for the gauges.
class BiorhythmChart : public QWidget {
    Q_OBJECT

public:
    static constexpr int kDaysEachWay = 15;

    // One day of the chart: its date and the cycles on it.
    struct Point {
        CivilDate date;
        BiorhythmValues values;
    };

    explicit BiorhythmChart(QWidget* parent = nullptr);

    // Redraws the chart for a person born on `birth` around the date `chosen`, with `cycles`.
    void showAround(const CivilDate& birth, const CivilDate& chosen, CycleSet cycles = CycleSet::Program);

    // The days drawn, first to last (2 * kDaysEachWay + 1 of them; none before the first
    // showAround). The marked day is the one in the middle.
    const std::vector<Point>& points() const { return m_points; }
    // The crossings of the middle line drawn as marks, in days after the first point: from 0 to
    // 2 * kDaysEachWay, the span the curves are drawn over.
    const std::vector<CycleCrossing>& crossings() const { return m_crossings; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    CivilDate m_birth;
    std::vector<Point> m_points;
    std::vector<CycleCrossing> m_crossings;
};

}  // namespace orbilune
