#pragma once

#include <string>
#include <string_view>

#include "core/base/calendar.h"

namespace orbilune {

// The years whose Eastern New Year the program knows: every birth year.
inline constexpr int kFirstEasternYear = kFirstBirthYear;
inline constexpr int kLastEasternYear = kLastBirthYear;

// Day and month on which the animal of `year` begins; {0, 0} outside the table.
struct DayMonth {
    int day = 0;
    int month = 0;
};
DayMonth EasternNewYear(int year);

// Animal 1..12 of a birth date (1 Monkey, 2 Rooster, ... 12 Goat): before that year's Eastern
// New Year the date still belongs to the previous year's animal (1 January 1900 to the Pig of
// 1899). 0 for a year outside the birth years, which no birth date of the year list can be.
int EasternIndexOf(const CivilDate& date);

// "Год " + colour word + animal, the colour following the last digit of the calendar birth
// year (not the animal's year), e.g. "Год Белой Обезьяны"; "" for an index outside 1..12.
std::string EasternYearTitle(int easternIndex, int year);

// The animal in the genitive, as it stands in "В год ... родились:"; "" outside 1..12.
std::string_view EasternAnimalGenitive(int easternIndex);

}  // namespace orbilune
