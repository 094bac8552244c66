#pragma once
// A small uncompressed A8R8G8B8 DDS picture built in memory, for tests that draw textures.
#include <cstdint>
#include <string>
#include <vector>

namespace harness {

// One level; texels are ARGB words, rows top first.
std::string ArgbDds(uint32_t width, uint32_t height, const std::vector<uint32_t>& texels);

} // namespace harness
