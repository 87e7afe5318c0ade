#pragma once

#include <QPixmap>
#include <QWidget>

#include <array>

#include "biorhythm/biorhythm.h"

class QCalendarWidget;
class QDate;
class QLabel;
class QProgressBar;

namespace orbilune {

class BiorhythmChart;

// The trend pictures of the gauges: a black diagonal arrow pointing up or down to the right.
QPixmap TrendArrow(bool rising);

// The biorhythm page of the main window: the calendar, the years and days lived, a gauge, an
// arrow and a percent per cycle, and the chart of the days around the calendar's date. It shows
// what it is given; the main window decides when to compute.
class BiorhythmPage : public QWidget {
    Q_OBJECT

public:
    BiorhythmPage(const QDate& today, QWidget* parent = nullptr);

    QCalendarWidget* calendar() const { return m_calendar; }

    void setYearsLived(const QString& caption);
    void setDaysLived(const QString& caption);

    // Gauges, arrows and percent labels for the values (ShowBiorhythmValues), and the chart.
    void showValues(const BiorhythmValues& values, const QString& decimalSeparator);
    void showChart(const CivilDate& birth, const CivilDate& chosen);

signals:
    // The calendar's date changed, by the user or by the program.
    void calendarChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void gaugeClicked(int gauge);

    QCalendarWidget* m_calendar = nullptr;
    QLabel* m_yearsLived = nullptr;
    QLabel* m_daysLived = nullptr;
    std::array<QProgressBar*, 3> m_gauges{};
    std::array<QLabel*, 3> m_arrows{};
    std::array<QLabel*, 3> m_percents{};
    BiorhythmChart* m_chart = nullptr;
    std::array<bool, 3> m_gaugeMarks{};
    QPixmap m_up;
    QPixmap m_down;
};

}  // namespace orbilune
