#pragma once

#include <string_view>

namespace orbilune::embedded {

// One key of the name dictionary and its entry. The build generates the three shards as arrays
// of these, sorted by the bytes of the key.
struct NameRecord {
    std::string_view key;
    std::string_view entry;
};

}  // namespace orbilune::embedded
