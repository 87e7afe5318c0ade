#include "core/horoscope/flower.h"

#include <array>

#include "core/horoscope/day_rule.h"

namespace orbilune {
namespace {

// Thirds of the month up to April (February's second third ends on the 19th); from May on
// the boundaries drift by a day or three.
constexpr DayRule kFlowerRule = {
    {{10, 1}, {20, 2}, {31, 3}},              // January
    {{10, 4}, {19, 5}, {31, 6}},              // February
    {{10, 7}, {20, 8}, {31, 9}},              // March
    {{10, 10}, {20, 11}, {31, 12}},           // April
    {{10, 13}, {21, 14}, {31, 15}},           // May
    {{11, 16}, {21, 17}, {31, 18}},           // June
    {{1, 18}, {12, 19}, {23, 20}, {31, 21}},  // July
    {{2, 21}, {12, 22}, {23, 23}, {31, 24}},  // August
    {{2, 24}, {11, 25}, {22, 26}, {31, 27}},  // September
    {{3, 27}, {13, 28}, {23, 29}, {31, 30}},  // October
    {{2, 30}, {12, 31}, {22, 32}, {31, 33}},  // November
    {{2, 33}, {12, 34}, {22, 35}, {31, 36}},  // December
};
static_assert(kFlowerRule.coversEveryDay());

constexpr std::array<std::string_view, 36> kNames = {
    "Горечавка желтая", "Чертополох", "Бессмертник", "Омела",     "Красавка", "Мимоза",    "Мак",     "Лилия",
    "Наперстянка",      "Магнолия",   "Гортензия",   "Георгин",   "Ландыш",   "Портулак",  "Ромашка", "Колокольчик",
    "Маргаритка",       "Тюльпан",    "Кувшинка",    "Фиалка",    "Шиповник", "Подсолнух", "Роза",    "Дельфиниум",
    "Гвоздика",         "Астра",      "Вереск",      "Камелия",   "Сирень",   "Фрезия",    "Орхидея", "Пион",
    "Гладиолус",        "Одуванчик",  "Лотос",       "Эдельвейс",
};

}  // namespace

int FlowerIndexOf(int day, int month) { return kFlowerRule.rowOf(day, month); }

std::string_view FlowerName(int flowerIndex) { return RowText(kNames, flowerIndex); }

}  // namespace orbilune
