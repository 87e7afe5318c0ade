#pragma once

#include <cstddef>
#include <span>
#include <string_view>

namespace orbilune {

// A file compiled into the program: the name of the file without folder and extension, and its
// bytes exactly as they stand in the repository.
struct EmbeddedFile {
    std::string_view stem;
    const unsigned char* data;
    std::size_t size;

    std::span<const unsigned char> bytes() const { return {data, size}; }
};

}  // namespace orbilune
