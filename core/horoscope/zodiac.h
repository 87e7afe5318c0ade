#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/base/calendar.h"

namespace orbilune {

// The twelve signs in the order of every sign table, article and picture: Aries first.
enum class ZodiacSign : std::uint8_t {
    Aries = 1,
    Taurus,
    Gemini,
    Cancer,
    Leo,
    Virgo,
    Libra,
    Scorpio,
    Sagittarius,
    Capricorn,
    Aquarius,
    Pisces,
};
inline constexpr std::size_t kZodiacSignCount = 12;

// The row of a sign in a table of twelve, Aries at row 0.
constexpr std::size_t Index(ZodiacSign sign) { return static_cast<std::size_t>(sign) - 1; }

// The sign of row 0..11 of a table of twelve; the inverse of Index.
constexpr ZodiacSign ZodiacSignAt(std::size_t row) { return static_cast<ZodiacSign>(row + 1); }

// Every sign, Aries first: for going through them all.
inline constexpr auto kZodiacSigns = [] {
    std::array<ZodiacSign, kZodiacSignCount> all{};
    for (std::size_t row = 0; row < all.size(); ++row)
        all[row] = ZodiacSignAt(row);
    return all;
}();

// The four elements, in the order of the element tables and articles.
enum class Element : std::uint8_t { Fire = 1, Earth, Air, Water };
inline constexpr std::size_t kElementCount = 4;

constexpr std::size_t Index(Element element) { return static_cast<std::size_t>(element) - 1; }

// The sign of a birth day and month; the year plays no part. Day 1..31, month 1..12.
ZodiacSign ZodiacSignOf(int day, int month);
inline ZodiacSign ZodiacSignOf(const CivilDate& date) { return ZodiacSignOf(date.day(), date.month()); }

// The element of a sign: the signs take fire, earth, air and water in turn from Aries.
constexpr Element ElementOf(ZodiacSign sign) { return static_cast<Element>(Index(sign) % kElementCount + 1); }

static_assert(ElementOf(ZodiacSign::Aries) == Element::Fire && ElementOf(ZodiacSign::Pisces) == Element::Water);

// Short texts of the main page.
std::string_view ZodiacTitle(ZodiacSign sign);
std::string_view ZodiacName(ZodiacSign sign);  // the sign alone: "Овен"
std::string_view ElementName(Element element);
std::string_view SignColours(ZodiacSign sign);
std::string_view RakesJoke(ZodiacSign sign);

// The faults number 0..8 of a birth date (full four-digit year), and its text.
int FaultsNumber(const CivilDate& date);
std::string_view FaultsText(const CivilDate& date);

}  // namespace orbilune
