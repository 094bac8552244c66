#pragma once
// Writes RGBA rows (top row first) as a PNG file: frame captures and generated pictures.
#include <cstdint>
#include <string>

namespace image {

bool WritePng(const std::string& path, const uint8_t* rgba, int width, int height);

} // namespace image
