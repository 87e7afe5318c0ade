#include "core/base/calendar.h"

#include <cstdio>

namespace orbilune {

std::string FormatDate(const CivilDate& date)
{
    char text[32];
    std::snprintf(text, sizeof text, "%02d.%02d.%04d", date.day(), date.month(), date.year());
    return text;
}

namespace {

constexpr std::string_view kMonthNames[12] = {
    "Январь", "Февраль", "Март", "Апрель", "Май", "Июнь", "Июль", "Август", "Сентябрь", "Октябрь", "Ноябрь", "Декабрь"};
constexpr std::string_view kMonthNamesInText[12] = {
    "январь", "февраль", "март", "апрель", "май", "июнь", "июль", "август", "сентябрь", "октябрь", "ноябрь", "декабрь"};
constexpr std::string_view kMonthNamesOfDate[12] = {"января",
                                                    "февраля",
                                                    "марта",
                                                    "апреля",
                                                    "мая",
                                                    "июня",
                                                    "июля",
                                                    "августа",
                                                    "сентября",
                                                    "октября",
                                                    "ноября",
                                                    "декабря"};

std::string_view Pick(const std::string_view (&names)[12], int month)
{
    return month >= 1 && month <= 12 ? names[month - 1] : std::string_view();
}

}  // namespace

std::string_view MonthName(int month) { return Pick(kMonthNames, month); }
std::string_view MonthNameInText(int month) { return Pick(kMonthNamesInText, month); }
std::string_view MonthNameOfDate(int month) { return Pick(kMonthNamesOfDate, month); }

}  // namespace orbilune
