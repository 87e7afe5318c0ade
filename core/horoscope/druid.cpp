#include "core/horoscope/druid.h"

#include <array>

#include "core/horoscope/day_rule.h"

namespace orbilune {
namespace {

// Eighteen trees own two stretches half a year apart; oak, birch, olive and beech own the
// equinoxes and solstices (19..22).
constexpr DayRule kDruidRule = {
    {{1, 1}, {11, 2}, {24, 3}, {31, 4}},               // January
    {{3, 4}, {8, 5}, {18, 6}, {31, 7}},                // February
    {{10, 8}, {20, 9}, {21, 19}, {31, 10}},            // March
    {{10, 11}, {20, 12}, {31, 13}},                    // April
    {{14, 14}, {24, 15}, {31, 16}},                    // May
    {{3, 16}, {13, 17}, {23, 18}, {24, 20}, {31, 1}},  // June
    {{4, 1}, {14, 2}, {25, 3}, {31, 4}},               // July
    {{4, 4}, {13, 5}, {23, 6}, {31, 7}},               // August
    {{2, 7}, {12, 8}, {22, 9}, {23, 21}, {31, 10}},    // September
    {{3, 10}, {13, 11}, {23, 12}, {31, 13}},           // October
    {{2, 13}, {11, 14}, {21, 15}, {31, 16}},           // November
    {{1, 16}, {11, 17}, {20, 18}, {22, 22}, {31, 1}},  // December
};
static_assert(kDruidRule.coversEveryDay());

constexpr std::array<std::string_view, 22> kNames = {
    "Яблоня", "Пихта", "Вяз",    "Кипарис", "Тополь", "Каркас", "Сосна", "Ива", "Липа",   "Орешник", "Рябина",
    "Клен",   "Орех",  "Жасмин", "Каштан",  "Ясень",  "Граб",   "Инжир", "Дуб", "Береза", "Маслина", "Бук",
};

}  // namespace

int DruidIndexOf(int day, int month) { return kDruidRule.rowOf(day, month); }

std::string_view DruidTreeName(int druidIndex) { return RowText(kNames, druidIndex); }

}  // namespace orbilune
