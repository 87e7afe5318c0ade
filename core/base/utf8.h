#pragma once

#include <string>
#include <string_view>

namespace orbilune {

// The code point that stands for a byte sequence that is not valid UTF-8. Every rule treats it
// like any other character without a value of its own, so broken input can never change a result
// in any other way.
inline constexpr char32_t kReplacementCharacter = 0xFFFD;

// Splits UTF-8 text into code points. Malformed, overlong and surrogate sequences become one
// kReplacementCharacter per offending byte; nothing is dropped silently.
std::u32string DecodeUtf8(std::string_view text);

// Appends the UTF-8 form of one code point.
void AppendUtf8(std::string& out, char32_t codePoint);

// The number of code points of a UTF-8 text, counted as DecodeUtf8 counts them.
std::size_t Utf8Length(std::string_view text);

// Whether every byte of the text belongs to a well-formed UTF-8 sequence. A U+FFFD written out
// in the text is well formed: only bytes DecodeUtf8 would have to replace make it false.
bool IsValidUtf8(std::string_view text);

// The offset of the first byte that does not belong to a valid UTF-8 sequence (as DecodeUtf8
// judges), or npos when the whole text is UTF-8. Needs no memory beyond the text.
std::size_t FirstInvalidUtf8(std::string_view text);

// Place 0..31 of a Russian letter А..Я or а..я in the alphabet without Ё, the same for both
// cases; -1 for every other character, Ё and ё included.
constexpr int RussianLetterIndex(char32_t c)
{
    if (c >= U'А' && c <= U'Я')
        return static_cast<int>(c - U'А');
    if (c >= U'а' && c <= U'я')
        return static_cast<int>(c - U'а');
    return -1;
}

constexpr bool IsYo(char32_t c) { return c == U'Ё' || c == U'ё'; }

}  // namespace orbilune
