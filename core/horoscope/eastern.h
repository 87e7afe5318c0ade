#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/base/calendar.h"

namespace orbilune {

// The years whose Eastern New Year the program knows: every birth year.
inline constexpr int kFirstEasternYear = kFirstBirthYear;
inline constexpr int kLastEasternYear = kLastBirthYear;

// Day and month on which the animal of `year` begins; {0, 0} outside the table.
struct DayMonth {
    int day = 0;
    int month = 0;
};
DayMonth EasternNewYear(int year);

// The twelve animals in the order of every animal table and article: the Monkey first, as the
// animal of a year is that year's remainder by 12 (2016 the Monkey, 2017 the Rooster, ...).
enum class EasternAnimal : std::uint8_t {
    Monkey = 1,
    Rooster,
    Dog,
    Pig,
    Rat,
    Ox,
    Tiger,
    Rabbit,
    Dragon,
    Snake,
    Horse,
    Goat,
};
inline constexpr std::size_t kEasternAnimalCount = 12;

// The row of an animal in a table of twelve, the Monkey at row 0.
constexpr std::size_t Index(EasternAnimal animal) { return static_cast<std::size_t>(animal) - 1; }

// The animal of row 0..11 of a table of twelve; the inverse of Index.
constexpr EasternAnimal EasternAnimalAt(std::size_t row) { return static_cast<EasternAnimal>(row + 1); }

// Every animal, the Monkey first: for going through them all.
inline constexpr auto kEasternAnimals = [] {
    std::array<EasternAnimal, kEasternAnimalCount> all{};
    for (std::size_t row = 0; row < all.size(); ++row)
        all[row] = EasternAnimalAt(row);
    return all;
}();

// The animal of a birth date: before that year's Eastern New Year the date still belongs to the
// previous year's animal (1 January 1900 to the Pig of 1899). None for a year outside the birth
// years, which no birth date of the year list can be.
std::optional<EasternAnimal> EasternAnimalOf(const CivilDate& date);

// "Год " + colour word + animal, the colour following the last digit of the calendar birth
// year (not the animal's year), e.g. "Год Белой Обезьяны".
std::string EasternYearTitle(EasternAnimal animal, int year);

// The animal in the genitive, as it stands in "В год ... родились:".
std::string_view EasternAnimalGenitive(EasternAnimal animal);

}  // namespace orbilune
