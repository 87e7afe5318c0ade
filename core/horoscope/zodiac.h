#pragma once

#include <string_view>

#include "core/base/calendar.h"

namespace orbilune {

// Zodiac sign 1..12 (1 Aries .. 12 Pisces) of a birth day and month; the year plays no part.
int ZodiacIndexOf(int day, int month);

// Element 1..4 (fire, earth, air, water) of a sign: ((zodiacIndex - 1) mod 4) + 1.
constexpr int ElementIndexOf(int zodiacIndex)
{
    return zodiacIndex >= 1 && zodiacIndex <= 12 ? (zodiacIndex - 1) % 4 + 1 : 0;
}

// Short texts of the main page. Every lookup returns "" for an index outside its table.
std::string_view ZodiacTitle(int zodiacIndex);
std::string_view ZodiacName(int zodiacIndex);  // the sign alone: "Овен"
std::string_view ElementName(int elementIndex);
std::string_view SignColours(int zodiacIndex);
std::string_view RakesJoke(int zodiacIndex);

// The faults number 0..8 of a birth date (full four-digit year), and its text.
int FaultsNumber(const CivilDate& date);
std::string_view FaultsText(const CivilDate& date);

}  // namespace orbilune
