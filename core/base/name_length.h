#pragma once

namespace orbilune {

// The first-name field takes at most this many characters, and so do --name of orbilune-report
// and the first names of the people book.
inline constexpr int kFirstNameMaxLength = 16;

}  // namespace orbilune
