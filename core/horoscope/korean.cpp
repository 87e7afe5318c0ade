#include "core/horoscope/korean.h"

#include <array>

#include "core/horoscope/day_rule.h"

namespace orbilune {
namespace {

constexpr DayRule kKoreanRule = {
    {{11, 1}, {31, 2}},             // January
    {{21, 3}, {31, 4}},             // February
    {{13, 4}, {31, 5}},             // March
    {{2, 5}, {22, 6}, {31, 7}},     // April
    {{13, 7}, {31, 8}},             // May
    {{2, 8}, {22, 9}, {31, 10}},    // June
    {{12, 10}, {31, 11}},           // July
    {{2, 11}, {22, 12}, {31, 13}},  // August
    {{11, 13}, {31, 14}},           // September
    {{1, 14}, {22, 15}, {31, 16}},  // October
    {{11, 16}, {31, 17}},           // November
    {{1, 17}, {22, 18}, {31, 1}},   // December
};
static_assert(kKoreanRule.coversEveryDay());

constexpr std::array<std::string_view, 18> kNames = {
    "Чау-Чау",
    "Овчарка",
    "Дог",
    "Доберман",
    "Пудель",
    "Бульдог",
    "Колли",
    "Лайка",
    "Болонка",
    "Пекинес",
    "Левретка",
    "Фокстерьер",
    "Такса",
    "Ризеншнауцер",
    "Ньюфаундленд(Водолаз)",
    "Сенбернар",
    "Спаниель",
    "Сеттер",
};

}  // namespace

int KoreanIndexOf(int day, int month) { return kKoreanRule.rowOf(day, month); }

std::string_view KoreanBreedName(int koreanIndex) { return RowText(kNames, koreanIndex); }

}  // namespace orbilune
