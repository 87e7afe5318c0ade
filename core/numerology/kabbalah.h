#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace orbilune {

// Value of one character in the Kabbalah sum: А..И count 1..9 (Е, Ё and Э 6, Й 9), К..Т count
// tens, У..Я hundreds; Ъ, Ы, Ь and every non-Cyrillic character count 0.
int KabbalahLetterValue(char32_t c);

// The meaning of a number from the fixed table of 80 rows; "" for every other number.
std::string_view KabbalahNumberText(std::int64_t number);

struct KabbalahResult {
    // The sum of both words. Kept in 64 bits: a long pasted surname can pass 2^31, and the
    // reading below is built alike for every sum.
    std::int64_t sum = 0;
    std::string sumText;  // decimal text of the sum: what the profile keeps as kabbalahText
    std::string reading;  // the text of the Kabbalah page and report, LF between lines
};

// What stands where the Kabbalah sum would when a name is missing.
inline constexpr std::string_view kNoNameOrSurname = "Имя или фамилия не введены";

// The Kabbalah reading of a first name and a surname (UTF-8), whatever they hold.
KabbalahResult KabbalahReading(std::string_view firstName, std::string_view surname);

// The reading as every screen and report gives it: only when both fields hold something (any
// character counts, blanks included); otherwise nothing, and the caller writes kNoNameOrSurname.
std::optional<KabbalahResult> KabbalahReadingOfTypedNames(std::string_view firstName, std::string_view surname);

}  // namespace orbilune
