#pragma once

#include <cstdint>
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
    std::string sumText;   // decimal text of the sum: what the profile keeps as kabbalahText
    std::string reading;   // the text of the Kabbalah page and report, LF between lines
};

// The Kabbalah reading of a first name and a surname (UTF-8). Callers ask only when both are
// non-empty.
KabbalahResult KabbalahReading(std::string_view firstName, std::string_view surname);

}  // namespace orbilune
