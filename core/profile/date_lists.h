#pragma once

#include "core/base/calendar.h"

namespace orbilune {

// The year list offers the birth years in ascending order; a list position is
// year - kFirstBirthYear.
inline constexpr int kYearCount = kLastBirthYear - kFirstBirthYear + 1;

// The three birth-date lists of the main page (day, month, year) without any display: which
// items they hold and which one is selected. The window mirrors this model onto its combo boxes,
// so that the rules for refilling the day list are kept and tested in one place.
//
// Invariant: every selection is a valid position of its list, and the selected day exists in
// the selected month of the selected year.
class DateListModel {
public:
    // Start-up: the lists show `today`. A year outside the year list selects the nearest listed
    // year, and the day list is filled for the month and the year shown (the day lowered if that
    // month is shorter), so that the lists always hold a valid date.
    explicit DateListModel(const CivilDate& today);

    int dayCount() const { return m_dayCount; }
    int dayPosition() const { return m_dayPosition; }
    int monthPosition() const { return m_monthPosition; }
    int yearPosition() const { return m_yearPosition; }
    int chosenDayIndex() const { return m_chosenDayIndex; }

    // The date the lists show: positions turned into day 1..31, month 1..12, year kFirstBirthYear..kLastBirthYear.
    CivilDate selectedDate() const;

    // The user picked a day, a month or a year (positions count from 0). Out-of-range positions
    // are ignored: the lists cannot produce them.
    void dayPicked(int position);
    void monthPicked(int position);
    void yearChanged(int position);

    // Shows a whole date at once, as if the user had picked its year, month and day; the day
    // becomes the chosen one. A date that does not exist or lies outside the year list changes
    // nothing and gives false.
    bool selectDate(const CivilDate& date);

private:
    void fillDays(int count);  // refills the day list and restores the chosen day
    int shownYear() const { return kFirstBirthYear + m_yearPosition; }

    int m_dayCount = 31;
    int m_dayPosition = 0;
    int m_monthPosition = 0;
    int m_yearPosition = 0;
    int m_chosenDayIndex = 0;
};

}  // namespace orbilune
