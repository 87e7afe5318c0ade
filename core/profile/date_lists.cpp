#include "core/profile/date_lists.h"

#include <algorithm>

namespace orbilune {

DateListModel::DateListModel(const CivilDate& today)
{
    m_monthPosition = std::clamp(today.month(), 1, 12) - 1;
    m_yearPosition = std::clamp(today.year(), kFirstBirthYear, kLastBirthYear) - kFirstBirthYear;
    m_chosenDayIndex = std::max(today.day(), 1) - 1;
    fillDays(MonthLength(m_monthPosition + 1, shownYear()));
}

CivilDate DateListModel::selectedDate() const { return {m_dayPosition + 1, m_monthPosition + 1, shownYear()}; }

void DateListModel::dayPicked(int position)
{
    if (position < 0 || position >= m_dayCount)
        return;
    m_dayPosition = position;
    m_chosenDayIndex = position;
}

void DateListModel::monthPicked(int position)
{
    if (position < 0 || position >= 12)
        return;
    m_monthPosition = position;
    fillDays(MonthLength(position + 1, shownYear()));
}

void DateListModel::yearChanged(int position)
{
    if (position < 0 || position >= kYearCount)
        return;
    m_yearPosition = position;
    // Only February depends on the year; for any other month the day list stays as it is.
    if (m_monthPosition == 1)
        fillDays(MonthLength(2, shownYear()));
}

bool DateListModel::selectDate(const CivilDate& date)
{
    if (!IsBirthYear(date.year()))
        return false;
    m_yearPosition = date.year() - kFirstBirthYear;
    m_monthPosition = date.month() - 1;
    m_chosenDayIndex = date.day() - 1;
    fillDays(MonthLength(date.month(), date.year()));
    return true;
}

void DateListModel::fillDays(int count)
{
    m_dayCount = count;
    // The chosen day survives a longer month; a shorter one lowers it for good (it is only
    // raised again when the user picks a day).
    if (count - 1 > m_chosenDayIndex) {
        m_dayPosition = m_chosenDayIndex;
    } else {
        m_chosenDayIndex = count - 1;
        m_dayPosition = count - 1;
    }
}

}  // namespace orbilune
