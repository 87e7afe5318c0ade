#pragma once

#include <span>
#include <string_view>

namespace orbilune {

// The JPEG picture of a sign (123 x 92 pixels), as the bytes of its file; empty for an index
// outside 1..12. The window shows it and the report writes it unchanged beside the report.
std::span<const unsigned char> SignPicture(int zodiacIndex);

// Latin name of the sign's picture file ("Capricornus", not "Capricorn"), without extension;
// empty for an index outside 1..12.
std::string_view SignFileName(int zodiacIndex);

}  // namespace orbilune
