#include "cli/terminal_text.h"

#include <cstdio>

namespace orbilune {
namespace {

std::string Hex(unsigned char byte)
{
    char out[5];
    std::snprintf(out, sizeof out, "\\x%02X", byte);
    return out;
}

// The length of the UTF-8 sequence at the start of `text`, 0 when it is not a valid one.
std::size_t SequenceLength(std::string_view text, char32_t& codePoint)
{
    const auto b = static_cast<unsigned char>(text[0]);
    const std::size_t length = b < 0x80             ? 1
                               : (b & 0xE0) == 0xC0 ? 2
                               : (b & 0xF0) == 0xE0 ? 3
                               : (b & 0xF8) == 0xF0 ? 4
                                                    : 0;
    if (length == 0 || length > text.size())
        return 0;
    codePoint = length == 1 ? b : length == 2 ? (b & 0x1Fu) : length == 3 ? (b & 0x0Fu) : (b & 0x07u);
    for (std::size_t k = 1; k < length; ++k) {
        const auto next = static_cast<unsigned char>(text[k]);
        if ((next & 0xC0) != 0x80)
            return 0;
        codePoint = (codePoint << 6) | (next & 0x3Fu);
    }
    constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (codePoint < kSmallest[length] || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF))
        return 0;
    return length;
}

// Appends one character (or one bad byte) of `text`; returns how many bytes it took. Inside a
// quoted value the backslash is doubled, so that "\n" typed is told from a line break.
std::size_t AppendShown(std::string& out, std::string_view text, bool quoted)
{
    char32_t c = 0;
    const std::size_t length = SequenceLength(text, c);
    if (length == 0) {
        out += Hex(static_cast<unsigned char>(text[0]));
        return 1;
    }
    if (c == U'\n')
        out += "\\n";
    else if (c == U'\t')
        out += "\\t";
    else if (c == U'\r')
        out += "\\r";
    else if (c == 0x1B)
        out += "\\e";
    else if (c == U'\\' && quoted)
        out += "\\\\";
    else if (c < 0x20 || c == 0x7F)
        out += Hex(static_cast<unsigned char>(c));
    else if (c >= 0x80 && c < 0xA0)  // the C1 controls, which terminals obey as well
        out += "\\u" + Hex(static_cast<unsigned char>(c)).substr(2);
    else
        out.append(text.substr(0, length));
    return length;
}

}  // namespace

std::string ShownOnTerminal(std::string_view text)
{
    std::string out;
    while (!text.empty())
        text.remove_prefix(AppendShown(out, text, false));
    return out;
}

std::string QuotedValue(std::string_view value, std::size_t maxCharacters)
{
    std::string out = "\"";
    for (std::size_t shown = 0; !value.empty(); ++shown) {
        if (shown == maxCharacters)
            return out + "…\"";
        if (value[0] == '"') {
            out += "\\\"";
            value.remove_prefix(1);
            continue;
        }
        value.remove_prefix(AppendShown(out, value, true));
    }
    return out + "\"";
}

}  // namespace orbilune
