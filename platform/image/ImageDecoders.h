#pragma once
// The decoders behind DecodeImage, one per kind of file. Each refuses what it cannot read
// whole and leaves out untouched then.
#include "platform/image/Image.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace image::detail {

// Larger pictures are refused before anything is allocated for them: no texture of the game
// comes near, and a damaged header must not make us reserve gigabytes.
constexpr uint32_t MaxSide = 16384;
constexpr uint64_t MaxPixels = uint64_t{1} << 24;

bool DimensionsAcceptable(uint32_t width, uint32_t height, std::string* error);
bool Refuse(std::string* error, const std::string& why);

bool DecodeDds(const uint8_t* data, size_t size, Image& out, std::string* error);
bool DecodePng(const uint8_t* data, size_t size, Image& out, std::string* error);
bool DecodeJpeg(const uint8_t* data, size_t size, Image& out, std::string* error);

// Bytes of one level in a format; 0 for a format this reader does not hold.
uint64_t LevelBytes(gfx::Format format, uint32_t width, uint32_t height);

// Channels of fewer bits to 0..255 by repeating their top bits, so that full scale stays full.
inline uint8_t Expand5(uint32_t v) { return static_cast<uint8_t>((v << 3) | (v >> 2)); }
inline uint8_t Expand6(uint32_t v) { return static_cast<uint8_t>((v << 2) | (v >> 4)); }
inline uint8_t Expand4(uint32_t v) { return static_cast<uint8_t>(v * 17); }

// One 4 x 4 block to RGBA (16 texels, R, G, B, A each, rows top first).
void DecodeDxt1Block(const uint8_t* block, uint8_t rgba[64]);
void DecodeDxt3Block(const uint8_t* block, uint8_t rgba[64]);
void DecodeDxt5Block(const uint8_t* block, uint8_t rgba[64]);

} // namespace image::detail
