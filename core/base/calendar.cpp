#include "core/base/calendar.h"

#include <cstdio>

namespace orbilune {

std::string FormatDate(const CivilDate& date)
{
    char text[32];
    std::snprintf(text, sizeof text, "%02d.%02d.%04d", date.day(), date.month(), date.year());
    return text;
}

}  // namespace orbilune
