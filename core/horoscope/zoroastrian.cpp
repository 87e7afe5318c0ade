#include "core/horoscope/zoroastrian.h"

#include <array>

#include "core/horoscope/day_rule.h"

namespace orbilune {
namespace {

constexpr int kCycleStart = 1906;
constexpr int kCycleLength = 32;

constexpr std::array<std::string_view, 32> kNames = {
    "Олень",    "Баран",         "Мангуст", "Волк",   "Аист",    "Паук",     "Змея(уж)", "Бобер",
    "Черепаха", "Сорока",        "Белка",   "Ворон",  "Петух",   "Тур(Бык)", "Барсук",   "Верблюд",
    "Еж",       "Лань",          "Слон",    "Конь",   "Гепард",  "Павлин",   "Лебедь",   "Рысь/Соловей",
    "Осел",     "Белый медведь", "Орел",    "Лисица", "Дельфин", "Вепрь",    "Сова",     "Сокол",
};

}  // namespace

int ZoroIndexOf(const CivilDate& date)
{
    const int day = date.day(), month = date.month(), year = date.year();
    const bool beforeSpring = month < 3 || (month == 3 && day < 21);
    const int totemYear = beforeSpring ? year - 1 : year;
    // The remainder is taken as a non-negative number, so years before 1906 stay in the cycle.
    const int offset = ((totemYear - kCycleStart) % kCycleLength + kCycleLength) % kCycleLength;
    return offset + 1;
}

std::string_view ZoroTotemName(int zoroIndex) { return RowText(kNames, zoroIndex); }

}  // namespace orbilune
