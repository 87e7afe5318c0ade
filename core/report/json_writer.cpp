#include "core/report/json_writer.h"

#include <charconv>
#include <cmath>
#include <stdexcept>

#include "core/base/utf8.h"

namespace orbilune {

std::string JsonQuoted(std::string_view text)
{
    static constexpr char kHex[] = "0123456789abcdef";
    // Only a text with broken bytes is decoded: valid UTF-8 passes through byte by byte.
    const bool valid = IsValidUtf8(text);
    std::string repaired;
    if (!valid) {
        for (char32_t c : DecodeUtf8(text))
            AppendUtf8(repaired, c);
        text = repaired;
    }
    std::string out;
    out.reserve(text.size() + 2);
    out += '"';
    for (char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\b': out += "\\b"; break;
        case '\f': out += "\\f"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
            if (byte < 0x20) {
                out += "\\u00";
                out += kHex[byte >> 4];
                out += kHex[byte & 0xF];
            } else {
                out += c;
            }
        }
    }
    out += '"';
    return out;
}

std::string JsonNumber(double value)
{
    if (!std::isfinite(value))
        return "null";
    if (value == 0)
        return "0";  // negative zero too: JSON readers take "-0" differently
    char buffer[64];
    // to_chars ignores the locale; the fixed form keeps an exponent out of every value the
    // reports write (percents, periods), the general one takes over only for huge or tiny values.
    const bool plain = std::fabs(value) < 1e21 && std::fabs(value) >= 1e-6;
    const auto [end, error] = plain ? std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed)
                                    : std::to_chars(buffer, buffer + sizeof buffer, value);
    if (error != std::errc{})
        return "null";
    return std::string(buffer, end);
}

void JsonWriter::newLine()
{
    m_out += '\n';
    m_out.append(2 * m_levels.size(), ' ');
}

void JsonWriter::beforeValue()
{
    if (m_afterKey) {
        m_afterKey = false;
        return;
    }
    if (m_levels.empty()) {
        if (!m_out.empty())
            throw std::logic_error("JsonWriter: a second value after the outermost one");
        return;
    }
    Level& level = m_levels.back();
    if (!level.array)
        throw std::logic_error("JsonWriter: a member of an object without its key");
    if (!level.empty)
        m_out += ',';
    level.empty = false;
    newLine();
}

JsonWriter& JsonWriter::key(std::string_view name)
{
    if (m_levels.empty() || m_levels.back().array || m_afterKey)
        throw std::logic_error("JsonWriter: a key outside an object or without its value");
    Level& level = m_levels.back();
    if (!level.empty)
        m_out += ',';
    level.empty = false;
    newLine();
    m_out += JsonQuoted(name);
    m_out += ": ";
    m_afterKey = true;
    return *this;
}

JsonWriter& JsonWriter::open(char bracket, bool array)
{
    beforeValue();
    m_out += bracket;
    m_levels.push_back({array});
    return *this;
}

JsonWriter& JsonWriter::close(char bracket)
{
    if (m_levels.empty() || m_levels.back().array != (bracket == ']') || m_afterKey)
        throw std::logic_error("JsonWriter: an end that does not match its begin");
    const bool empty = m_levels.back().empty;
    m_levels.pop_back();
    if (!empty)
        newLine();
    m_out += bracket;
    if (m_levels.empty())
        m_out += '\n';
    return *this;
}

JsonWriter& JsonWriter::beginObject() { return open('{', false); }
JsonWriter& JsonWriter::endObject() { return close('}'); }
JsonWriter& JsonWriter::beginArray() { return open('[', true); }
JsonWriter& JsonWriter::endArray() { return close(']'); }

JsonWriter& JsonWriter::string(std::string_view text)
{
    beforeValue();
    m_out += JsonQuoted(text);
    return *this;
}

JsonWriter& JsonWriter::number(std::int64_t value)
{
    beforeValue();
    m_out += std::to_string(value);
    return *this;
}

JsonWriter& JsonWriter::number(double value)
{
    beforeValue();
    m_out += JsonNumber(value);
    return *this;
}

JsonWriter& JsonWriter::boolean(bool value)
{
    beforeValue();
    m_out += value ? "true" : "false";
    return *this;
}

JsonWriter& JsonWriter::null()
{
    beforeValue();
    m_out += "null";
    return *this;
}

}  // namespace orbilune
