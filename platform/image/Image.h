#pragma once
// Decoded pictures: DDS with its stored format and mip chain (A8R8G8B8, X8R8G8B8, R5G6B5,
// A1R5G5B5, A4R4G4B4, DXT1/3/5), PNG and JPEG as 32-bit ARGB. A damaged or truncated file
// is refused, never read past its end.
#include "platform/gfx/Device.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace image {

struct MipLevel {
    uint32_t width = 0, height = 0;
    // Rows top first, packed, in the image's format (DXT: 4 x 4 blocks, rows of blocks).
    std::vector<uint8_t> bytes;
};

struct Image {
    gfx::Format format = gfx::Format::Unknown;
    uint32_t width = 0, height = 0;
    std::vector<MipLevel> levels; // at least one
};

// By the file's content (DDS magic, PNG signature, JPEG SOI); false with a reason when refused.
bool DecodeImage(const uint8_t* data, size_t size, Image& out, std::string* error = nullptr);
bool LoadImageFile(std::string_view path, Image& out, std::string* error = nullptr);

// One level as RGBA bytes (R, G, B, A per pixel, rows top first); X8 and R5G6B5 get alpha 255.
std::vector<uint8_t> ToRgba8(const Image& image, size_t level);

} // namespace image
