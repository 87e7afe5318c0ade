#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace orbilune {

// The outcome of turning UTF-8 text into Windows-1251 bytes.
struct Windows1251Result {
    std::string bytes;            // the whole text, when ok()
    char32_t badCharacter = 0;    // the first character with no Windows-1251 form
    std::size_t badPosition = 0;  // its place in the text, counted in characters from 0

    bool failed = false;

    bool ok() const { return !failed; }
    // The reason in Russian, naming the character, to follow a colon in a message: no capital,
    // no full stop, e.g. "символ U+1F600 нельзя записать в кодировке Windows-1251".
    std::string errorMessage() const;
};

// Encodes UTF-8 text as Windows-1251. A character without a Windows-1251 form is an error
// (never a silent '?'); so is a byte sequence that is not valid UTF-8.
Windows1251Result EncodeWindows1251(std::string_view utf8);

// Whether Windows-1251 has a byte for the code point.
bool InWindows1251(char32_t c);

// Decodes Windows-1251 bytes into UTF-8; the one unassigned byte 0x98 becomes U+FFFD.
std::string DecodeWindows1251(std::string_view bytes);

}  // namespace orbilune
