#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace orbilune {

// Text safe to print on a terminal in one line: control characters shown as \n, \t, \e or
// \xHH, bytes that are not UTF-8 as \xHH. Nothing the user typed can move the cursor, retitle the
// window or break the message into lines.
std::string ShownOnTerminal(std::string_view text);

// A value the user gave, for a message: in quotes, shown as above with the quote and the
// backslash escaped too, and cut after `maxCharacters`
// characters with "…" when longer (a long value stays readable).
std::string QuotedValue(std::string_view value, std::size_t maxCharacters = 60);

}  // namespace orbilune
