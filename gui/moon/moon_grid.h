#pragma once

#include <QDate>
#include <QWidget>

#include <array>

#include "core/sky/moon_calendar.h"

namespace orbilune {

class MoonCell;

// The month of the Moon calendar: seven columns from Monday, a cell per date with the date, the
// phase drawn, the lunar days running and the Moon's sign; today framed, the chosen date
// highlighted. A click or an arrow key asks for a date (perhaps in another month), Page Up and
// Page Down for the month before or after; the window decides what is shown. Each cell carries an
// accessible name and description, so a screen reader reads the month without the pictures.
class MoonGrid : public QWidget {
    Q_OBJECT

public:
    explicit MoonGrid(QWidget* parent = nullptr);

    // `month` as computed; `northern` puts the waxing Moon's lit limb on the right.
    void showMonth(const MoonMonth& month, bool northern, const QDate& today);
    void select(const QDate& date);
    QDate selected() const { return m_selected; }

    // The cell of `date`, or none when the month shown does not hold it.
    MoonCell* cellOf(const QDate& date) const;

signals:
    void picked(const QDate& date);
    void paged(int months);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    std::array<MoonCell*, 42> m_cells{};
    int m_lead = 0;  // the empty cells before the 1st
    int m_length = 0;
    QDate m_first;
    QDate m_selected;
};

// One date of the grid, drawn from its MoonDay.
class MoonCell : public QWidget {
    Q_OBJECT

public:
    explicit MoonCell(QWidget* parent = nullptr);

    // A date of the month, or an empty cell (no day).
    void showDay(const MoonDay* day, bool waxing, bool northern, bool today);
    void setChosen(bool chosen);
    const QDate& date() const { return m_date; }

signals:
    void clicked(const QDate& date);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    QDate m_date;  // invalid for an empty cell
    double m_illumination = 0;
    bool m_waxing = true;
    bool m_northern = true;
    bool m_today = false;
    bool m_chosen = false;
    QString m_lunarDays;
    QString m_sign;
};

}  // namespace orbilune
