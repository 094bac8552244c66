#pragma once
// Reading what the game wrote to its log.
#include <cstddef>
#include <string>

namespace harness {

// How often the part stands in the text, overlapping ones each counted.
inline size_t Occurrences(const std::string& text, const std::string& part)
{
    size_t n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++n;
    return n;
}

} // namespace harness
