#pragma once

#include <span>
#include <string_view>

#include "core/horoscope/zodiac.h"

namespace orbilune {

// The JPEG picture of a sign (123 x 92 pixels), as the bytes of its file. The window shows it and the report writes it
// unchanged beside the report.
std::span<const unsigned char> SignPicture(ZodiacSign sign);

// Latin name of the sign's picture file ("Capricornus", not "Capricorn"), without extension.
std::string_view SignFileName(ZodiacSign sign);

}  // namespace orbilune
