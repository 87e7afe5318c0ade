#pragma once

#include <string_view>

#include "core/base/calendar.h"

namespace orbilune {

// Zoroastrian totem 1..32 of a birth date. Totem years run from 21 March to 20 March of the next
// calendar year; totem k rules the years 1906 + (k - 1) + 32n.
int ZoroIndexOf(const CivilDate& date);

// Name of the totem; "" outside 1..32.
std::string_view ZoroTotemName(int zoroIndex);

}  // namespace orbilune
