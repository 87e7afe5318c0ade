#pragma once

#include <QDate>
#include <QPixmap>
#include <QWidget>

#include <array>
#include <optional>

#include "core/base/calendar.h"
#include "core/biorhythm/biorhythm.h"

class QCalendarWidget;
class QLabel;
class QProgressBar;
class QRadioButton;

namespace orbilune {

class BiorhythmChart;

// The trend pictures of the gauges: a diagonal arrow pointing up or down to the right, in
// `colour`, for a screen of `pixelRatio`.
QPixmap TrendArrow(bool rising, const QColor& colour, qreal pixelRatio = 1.0);

// The biorhythm page of the main window: the calendar, the years and days lived, a gauge, an
// arrow and a percent per cycle, the critical days of the month and the chart of the days around
// the calendar's date. Given the birth date of the last pass, it computes for every date the
// calendar takes: everything on the page always describes the calendar's selected date.
class BiorhythmPage : public QWidget {
    Q_OBJECT

public:
    explicit BiorhythmPage(const QDate& today, QWidget* parent = nullptr);

    QCalendarWidget* calendar() const { return m_calendar; }
    BiorhythmChart* chart() const { return m_chart; }

    // The person of the last pass; before the first pass (an invalid date) the page computes
    // nothing.
    void setBirthDate(const CivilDate& birth);

    // The cycles the page follows; the page shows the calendar's date afresh with them.
    void setCycles(CycleSet cycles);
    CycleSet cycles() const { return m_cycles; }

    // The first opening after a pass: the calendar selects `today` (turning to its month) and the
    // page shows the readings for it.
    void showForToday(const QDate& today);

signals:
    // The values just shown on the gauges.
    void computed(const BiorhythmValues& values);
    // The user chose the other cycles.
    void cyclesChosen(CycleSet cycles);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // Shows the readings for the calendar's selected date.
    void showSelectedDate();
    void gaugeClicked(Cycle gauge);
    void drawArrows();

    std::optional<CivilDate> m_birth;  // none before the first pass
    CycleSet m_cycles = CycleSet::Program;
    QCalendarWidget* m_calendar = nullptr;
    QLabel* m_yearsLived = nullptr;
    QLabel* m_daysLived = nullptr;
    QRadioButton* m_programCycles = nullptr;
    QRadioButton* m_classicCycles = nullptr;
    QLabel* m_critical = nullptr;
    std::array<QProgressBar*, 3> m_gauges{};
    std::array<QLabel*, 3> m_arrows{};
    std::array<bool, 3> m_arrowRising{};
    std::array<QLabel*, 3> m_percents{};
    BiorhythmChart* m_chart = nullptr;
    std::array<bool, 3> m_gaugeMarks{};
    QPixmap m_up;
    QPixmap m_down;
};

}  // namespace orbilune
