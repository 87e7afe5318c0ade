#pragma once

#include <QWidget>

#include "app/calendar.h"
#include "biorhythm/biorhythm.h"

namespace orbilune {

// The colour of a cycle's curve; its caption on the page wears it too, as the chart's legend.
QColor CycleColour(Cycle cycle);

// The three cycles drawn over the days around a chosen date (two weeks each way), with the
// chosen day marked: what the gauges say for one day, shown as a curve.
class BiorhythmChart : public QWidget {
    Q_OBJECT

public:
    static constexpr int kDaysEachWay = 15;

    explicit BiorhythmChart(QWidget* parent = nullptr);

    // Redraws the chart for a person born on `birth` around the date `chosen`.
    void showAround(const CivilDate& birth, const CivilDate& chosen);

    // The dates drawn, first to last (empty before the first showAround).
    const CivilDate& firstDay() const { return m_first; }
    bool hasData() const { return m_hasData; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    CivilDate m_birth;
    CivilDate m_chosen;
    CivilDate m_first;
    bool m_hasData = false;
};

}  // namespace orbilune
