#pragma once

#include <QDate>
#include <QDialog>
#include <QMap>

#include <functional>
#include <optional>

#include "core/sky/moon_calendar.h"

class QLabel;
class QLineEdit;
class QTextBrowser;

namespace orbilune {

class MoonGrid;
class PlaceSearch;
struct Place;

// «Лунный календарь»: a month of the Moon at a place, a cell per date, and the chosen date in
// words with its readings. A child window of the main window that leaves it usable. The place is
// chosen from the atlas as you type («Москва» until another is chosen) and remembered in the
// settings file. A month is computed once per place and kept while the place stays; a month or a
// place that cannot be computed is explained in the window, and what was shown stays.
class MoonWindow : public QDialog {
    Q_OBJECT

public:
    // `today` is the main window's clock.
    explicit MoonWindow(std::function<QDate()> today, QWidget* parent = nullptr);

    // Turns to today's month, today chosen, and shows the window.
    void openForToday();

    // The month shown, the chosen date and the place of the calculation.
    const MoonMonth* month() const;
    QDate chosen() const;
    const Place* place() const { return m_place; }
    MoonGrid* grid() const { return m_grid; }

    // The month `months` before or after the one shown, the same day chosen there (or its last).
    void page(int months);
    // Chooses `date`, turning to its month when it lies in another.
    void choose(const QDate& date);

private:
    void takePlace();
    // The month at the place, computed now unless it was already; nothing (the reason shown)
    // when it cannot be.
    const MoonMonth* monthAt(const Place& place, int year, int month);
    void showChosen();
    void say(const QString& text);

    std::function<QDate()> m_today;
    const Place* m_place = nullptr;
    QMap<int, MoonMonth> m_months;  // computed for m_place, by year * 12 + month - 1
    int m_shown = -1;               // the key of the month on the grid

    QLineEdit* m_placeField = nullptr;
    PlaceSearch* m_placeSearch = nullptr;
    QLabel* m_title = nullptr;
    QLabel* m_status = nullptr;
    MoonGrid* m_grid = nullptr;
    QTextBrowser* m_day = nullptr;
};

}  // namespace orbilune
