#pragma once

#include <span>

namespace orbilune {

// The JPEG picture of a sign (123 x 92 pixels), as the bytes of its file; empty for an index
// outside 1..12. The window shows it and the report writes it unchanged beside the report.
std::span<const unsigned char> SignPicture(int zodiacIndex);

}  // namespace orbilune
