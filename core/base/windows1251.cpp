#include "core/base/windows1251.h"

#include <array>
#include <cstdint>
#include <cstdio>

#include "core/base/utf8.h"

namespace orbilune {
namespace {

// Code points of the bytes 0x80..0xBF; 0 marks the unassigned byte 0x98. The bytes 0xC0..0xFF
// are А..я in order, U+0410..U+044F.
constexpr std::array<char16_t, 64> kUpperHalf = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021, 0x20AC, 0x2030, 0x0409, 0x2039, 0x040A,
    0x040C, 0x040B, 0x040F, 0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x0000, 0x2122,
    0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F, 0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6,
    0x00A7, 0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407, 0x00B0, 0x00B1, 0x0406, 0x0456,
    0x0491, 0x00B5, 0x00B6, 0x00B7, 0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457,
};

// The byte of a code point, or -1 when Windows-1251 has none.
int ByteOf(char32_t c)
{
    if (c < 0x80)
        return static_cast<int>(c);
    if (c >= 0x0410 && c <= 0x044F)
        return static_cast<int>(c - 0x0410 + 0xC0);
    for (std::size_t i = 0; i < kUpperHalf.size(); ++i) {
        if (kUpperHalf[i] != 0 && kUpperHalf[i] == c)
            return static_cast<int>(0x80 + i);
    }
    return -1;
}

}  // namespace

bool InWindows1251(char32_t c) { return ByteOf(c) >= 0; }

std::string Windows1251Result::errorMessage() const
{
    if (!failed)
        return {};
    char code[16];
    std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(badCharacter));
    std::string message = "символ ";
    if (badCharacter != kReplacementCharacter && badCharacter >= 0x20) {
        message += "\"";
        AppendUtf8(message, badCharacter);
        message += "\" (";
        message += code;
        message += ")";
    } else {
        message += code;
    }
    message += " нельзя записать в кодировке Windows-1251";
    return message;
}

Windows1251Result EncodeWindows1251(std::string_view utf8)
{
    Windows1251Result result;
    const std::u32string text = DecodeUtf8(utf8);
    result.bytes.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const int byte = text[i] == kReplacementCharacter ? -1 : ByteOf(text[i]);
        if (byte < 0) {
            result.failed = true;
            result.badCharacter = text[i];
            result.badPosition = i;
            result.bytes.clear();
            return result;
        }
        result.bytes.push_back(static_cast<char>(byte));
    }
    return result;
}

std::string DecodeWindows1251(std::string_view bytes)
{
    std::string out;
    out.reserve(bytes.size() * 2);
    for (char ch : bytes) {
        const auto b = static_cast<unsigned char>(ch);
        char32_t c = b;
        if (b >= 0xC0)
            c = 0x0410 + (b - 0xC0);
        else if (b >= 0x80)
            c = kUpperHalf[b - 0x80] != 0 ? kUpperHalf[b - 0x80] : kReplacementCharacter;
        AppendUtf8(out, c);
    }
    return out;
}

}  // namespace orbilune
