#pragma once

#include <string_view>

namespace orbilune {

// Korean dog-breed horoscope 1..18 of a birth day and month; the year plays no part.
int KoreanIndexOf(int day, int month);

// Name of the breed; "" outside 1..18.
std::string_view KoreanBreedName(int koreanIndex);

}  // namespace orbilune
