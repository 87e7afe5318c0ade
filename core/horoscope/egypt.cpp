#include "core/horoscope/egypt.h"

#include <array>

#include "core/horoscope/day_rule.h"

namespace orbilune {
namespace {

constexpr DayRule kEgyptRule = {
    {{7, 1}, {21, 2}, {31, 3}},            // January
    {{11, 2}, {20, 5}, {31, 12}},          // February
    {{31, 4}},                             // March
    {{19, 11}, {31, 8}},                   // April
    {{7, 8}, {31, 10}},                    // May
    {{18, 9}, {28, 1}, {31, 10}},          // June
    {{13, 10}, {28, 6}, {31, 7}},          // July
    {{11, 7}, {19, 8}, {31, 5}},           // August
    {{7, 1}, {22, 3}, {31, 9}},            // September
    {{2, 9}, {17, 6}, {29, 12}, {31, 7}},  // October
    {{7, 11}, {17, 7}, {26, 1}, {31, 4}},  // November
    {{18, 4}, {31, 1}},                    // December
};
static_assert(kEgyptRule.coversEveryDay());

constexpr std::array<std::string_view, 12> kNames = {
    "Нил",
    "Амон-Ра",
    "Нут",
    "Озирис",
    "Геб",
    "Бастет",
    "Сехмет",
    "Гор",
    "Сет",
    "Анубис",
    "Тот",
    "Изида",
};

}  // namespace

int EgyptIndexOf(int day, int month) { return kEgyptRule.rowOf(day, month); }

std::string_view EgyptGodName(int egyptIndex) { return RowText(kNames, egyptIndex); }

}  // namespace orbilune
