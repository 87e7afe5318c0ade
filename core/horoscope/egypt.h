#pragma once

#include <string_view>

namespace orbilune {

// Egyptian patron god 1..12 of a birth day and month; the year plays no part.
int EgyptIndexOf(int day, int month);

// Name of the god; "" outside 1..12.
std::string_view EgyptGodName(int egyptIndex);

}  // namespace orbilune
