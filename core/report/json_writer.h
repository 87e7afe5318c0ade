#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace orbilune {

// A JSON text (RFC 8259) in UTF-8, written value by value and indented by two spaces, one member
// or element a line. The writer keeps the commas and the nesting right by itself; the caller only
// pairs every begin with its end and gives each member of an object its key first.
class JsonWriter {
public:
    JsonWriter& beginObject();
    JsonWriter& endObject();
    JsonWriter& beginArray();
    JsonWriter& endArray();

    // The key of the next member of the object being written.
    JsonWriter& key(std::string_view name);

    JsonWriter& string(std::string_view text);
    JsonWriter& number(std::int64_t value);
    JsonWriter& number(int value) { return number(static_cast<std::int64_t>(value)); }
    // JSON has no NaN or infinity: such a value is written as null.
    JsonWriter& number(double value);
    JsonWriter& boolean(bool value);
    JsonWriter& null();

    // The text written so far, closed by a line break once the outermost object or array is.
    const std::string& text() const { return m_out; }

private:
    struct Level {
        bool array;
        bool empty = true;
    };
    void beforeValue();
    JsonWriter& open(char bracket, bool array);
    JsonWriter& close(char bracket);
    void newLine();

    std::string m_out;
    std::vector<Level> m_levels;
    bool m_afterKey = false;
};

// A string as JSON writes it, quotes included: '"', '\' and the control characters U+0000..U+001F
// escaped (\n, \t... where JSON has a short form, \u00XX otherwise), every other character kept
// as it is. A byte that is not part of valid UTF-8 becomes U+FFFD, so the result is always valid.
std::string JsonQuoted(std::string_view text);

// A number as JSON writes it, whatever the locale: a dot before the decimals, the shortest digits
// that read back as the same double, no exponent below 1e21, and null for NaN and the infinities.
std::string JsonNumber(double value);

}  // namespace orbilune
