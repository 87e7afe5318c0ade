#include "core/horoscope/eastern.h"

#include <array>
#include <cstdint>

#include "core/horoscope/day_rule.h"
#include "core/horoscope/lunar_new_years.h"

namespace orbilune {
namespace {

// First day of each year's animal, 1920..2020, as day and month: the program's own table, kept
// as it is (every famous-people list agrees with it). These are fixed data, not a lunar
// calculation: several differ from the astronomical date by a day, and 1920, 1939, 1985 and 1996
// by a whole month. The years before and after come from the Chinese calendar (lunar_new_years.h).
struct NewYearDay {
    std::uint8_t day;
    std::uint8_t month;
};
constexpr int kFirstTableYear = 1920;
constexpr int kLastTableYear = 2020;
constexpr std::array<NewYearDay, kLastTableYear - kFirstTableYear + 1> kNewYears = {{
    {21, 1}, {8, 2},  {28, 1}, {15, 2}, {4, 2},  {24, 1}, {12, 2}, {2, 2},  {22, 1}, {9, 2},   // 1920
    {29, 1}, {17, 2}, {6, 2},  {26, 1}, {14, 2}, {3, 2},  {24, 1}, {11, 2}, {31, 1}, {20, 1},  // 1930
    {8, 2},  {27, 1}, {15, 2}, {4, 2},  {25, 1}, {12, 2}, {2, 2},  {22, 1}, {10, 2}, {29, 1},  // 1940
    {17, 2}, {6, 2},  {27, 1}, {14, 2}, {3, 2},  {24, 1}, {11, 2}, {30, 1}, {18, 2}, {7, 2},   // 1950
    {28, 1}, {15, 2}, {4, 2},  {25, 1}, {13, 2}, {1, 2},  {21, 1}, {9, 2},  {29, 1}, {16, 2},  // 1960
    {5, 2},  {27, 1}, {15, 2}, {3, 2},  {23, 1}, {11, 2}, {31, 1}, {18, 2}, {7, 2},  {28, 1},  // 1970
    {16, 2}, {4, 2},  {25, 1}, {12, 2}, {2, 2},  {21, 1}, {8, 2},  {29, 1}, {17, 2}, {6, 2},   // 1980
    {26, 1}, {14, 2}, {3, 2},  {22, 1}, {10, 2}, {31, 1}, {20, 1}, {7, 2},  {28, 1}, {16, 2},  // 1990
    {5, 2},  {24, 1}, {12, 2}, {1, 2},  {21, 1}, {8, 2},  {29, 1}, {17, 2}, {6, 2},  {26, 1},  // 2000
    {14, 2}, {2, 2},  {23, 1}, {9, 2},  {30, 1}, {19, 2}, {8, 2},  {28, 1}, {15, 2}, {4, 2},   // 2010
    {24, 1},                                                                                   // 2020
}};

struct Animal {
    std::string_view genitive;
    std::string_view titleEnding;  // begins with a blank
    bool masculine;
};
constexpr std::array<Animal, kEasternAnimalCount> kAnimals = {{
    {"Обезьяны", " Обезьяны", false},
    {"Петуха", " Петуха", true},
    {"Собаки", " Собаки", false},
    {"Кабана(Свиньи)", " Свиньи", false},
    {"Крысы", " Крысы", false},
    {"Вола(Быка)", " Вола(Быка)", true},
    {"Тигра", " Тигра", true},
    {"Кролика(Кота)", " Кролика(Кота)", true},
    {"Дракона", " Дракона", true},
    {"Змеи", " Змеи", false},
    {"Лошади", " Лошади", false},
    {"Овцы(Козы)", " Овцы(Козы)", false},
}};

// Colour words by (year mod 10) div 2: masculine and feminine forms.
constexpr std::array<std::array<std::string_view, 2>, 5> kColours = {{
    {"Белого", "Белой"},
    {"Черного", "Черной"},
    {"Синего", "Синей"},
    {"Красного", "Красной"},
    {"Желтого", "Желтой"},
}};

}  // namespace

static_assert(lunar::kFirstYear1900 == kFirstEasternYear && lunar::kFirstYear1900 + 20 == kFirstTableYear);
static_assert(lunar::kFirstYear2021 == kLastTableYear + 1 && lunar::kFirstYear2021 + 79 == kLastEasternYear);

DayMonth EasternNewYear(int year)
{
    if (year < kFirstEasternYear || year > kLastEasternYear)
        return {};
    if (year < kFirstTableYear) {
        const auto& n = lunar::kNewYears1900[static_cast<std::size_t>(year - lunar::kFirstYear1900)];
        return {n.day, n.month};
    }
    if (year > kLastTableYear) {
        const auto& n = lunar::kNewYears2021[static_cast<std::size_t>(year - lunar::kFirstYear2021)];
        return {n.day, n.month};
    }
    const NewYearDay& n = kNewYears[static_cast<std::size_t>(year - kFirstTableYear)];
    return {n.day, n.month};
}

std::optional<EasternAnimal> EasternAnimalOf(const CivilDate& date)
{
    const int day = date.day(), month = date.month(), year = date.year();
    const DayMonth start = EasternNewYear(year);
    if (start.month == 0)
        return std::nullopt;
    const bool beforeNewYear = month < start.month || (month == start.month && day < start.day);
    const int animalYear = beforeNewYear ? year - 1 : year;
    return EasternAnimalAt(static_cast<std::size_t>(animalYear % 12));
}

std::string EasternYearTitle(EasternAnimal animal, int year)
{
    const Animal& row = kAnimals[Index(animal)];
    const int lastDigit = ((year % 10) + 10) % 10;
    const std::string_view colour = kColours[static_cast<std::size_t>(lastDigit / 2)][row.masculine ? 0 : 1];
    std::string title = "Год ";
    title += colour;
    title += row.titleEnding;
    return title;
}

std::string_view EasternAnimalGenitive(EasternAnimal animal) { return kAnimals[Index(animal)].genitive; }

}  // namespace orbilune
