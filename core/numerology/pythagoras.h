#pragma once

#include <array>
#include <string>

#include "core/base/calendar.h"

namespace orbilune {

struct PythagorasResult {
    std::string digitLine;         // N1, N2, N3, N4, day, month and year written one after another
    int arrivals = 0;              // characters of the digit line, minus signs and zeros included
    std::string arrivalsText;      // decimal text of arrivals: what the profile keeps as pythagorasText
    std::array<int, 10> counts{};  // counts[k]: how often digit k occurs in the digit line (k 1..9)
    std::string reading;           // the text of the Pythagoras page and report
};

// The Pythagoras square of a birth date (day 1..31, month 1..12, four-digit year).
PythagorasResult PythagorasReading(const CivilDate& date);

}  // namespace orbilune
