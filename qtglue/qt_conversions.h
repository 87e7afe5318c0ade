#pragma once

#include <QDate>
#include <QString>

#include <string>
#include <string_view>

#include "core/base/calendar.h"

namespace orbilune {

// The core speaks UTF-8 and CivilDate; Qt speaks QString and QDate.
QString ToQString(std::string_view utf8);
CivilDate ToCivil(const QDate& date);  // a valid QDate: the clock's, the calendar's, a date field's
QDate ToQDate(const CivilDate& date);

// The decimal separator of the user's locale ("," for Russian, "." for C), as every percent on
// screen and in the reports is written with it.
std::string LocaleDecimalSeparator();

}  // namespace orbilune
