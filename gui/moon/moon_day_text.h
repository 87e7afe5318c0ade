#pragma once

#include <QString>
#include <QStringList>

#include "core/sky/moon_calendar.h"

namespace orbilune {

// The words of the Moon calendar window, from the month the core computed.

// «12 декабря 2026», «понедельник».
QString MoonDateText(const CivilDate& date);
QString WeekdayName(const CivilDate& date);
// «Декабрь 2026».
QString MoonMonthTitle(int year, int month);

// Whether the Moon of `day` is waxing: from the phase, and on the day of a new or full moon from
// whether its moment comes after noon.
bool MoonWaxing(const MoonMonth& month, const MoonDay& day);

// What the chosen day's text says before the readings, a line each: the date, the lunar days
// running with their starts, the Moon's sign and its passages, the phase with the lit share, the
// eclipses of the day, and the remark on a day the Moon does not rise.
QStringList MoonDayFacts(const MoonMonth& month, const MoonDay& day);

// The chosen day's whole text as HTML: the facts, then the article of each lunar day running,
// of the Moon in its sign (and in each sign it enters) and of the phase.
QString MoonDayPage(const MoonMonth& month, const MoonDay& day);

// The short description a grid cell gives a screen reader.
QString MoonCellDescription(const MoonDay& day);

}  // namespace orbilune
