/*
 * Maps the 124 header bytes that follow the four-byte magic of a DDS file, so that one memcpy
 * fills the struct; field order, widths and packing are therefore the file format itself.
 */
#pragma once
// The DDS file header, shared by the reader and the data generator's writer.
#include <cstdint>

namespace image {

// Read as a little-endian word: the bytes 44 44 53 20 in file order.
constexpr uint32_t DdsMagic = 0x20534444; // "DDS "

#pragma pack(push, 1)
struct DdsPixelFormat {
    uint32_t size; // 32
    uint32_t flags;
    uint32_t fourCC;
    uint32_t rgbBitCount;
    uint32_t rBitMask, gBitMask, bBitMask, aBitMask;
};
static_assert(sizeof(DdsPixelFormat) == 32);

struct DdsHeader {
    uint32_t size; // 124
    uint32_t flags;
    // The file stores height before width; exchanging them would swap the sides of pictures that
    // are not square.
    uint32_t height;
    uint32_t width;
    uint32_t pitchOrLinearSize;
    uint32_t depth;
    uint32_t mipMapCount;
    uint32_t reserved1[11];
    DdsPixelFormat pixelFormat;
    uint32_t caps, caps2, caps3, caps4;
    uint32_t reserved2;
};
static_assert(sizeof(DdsHeader) == 124);
#pragma pack(pop)

// Header flags.
constexpr uint32_t DdsdCaps = 0x1, DdsdHeight = 0x2, DdsdWidth = 0x4, DdsdPitch = 0x8, DdsdPixelFormat = 0x1000,
                   DdsdMipMapCount = 0x20000, DdsdLinearSize = 0x80000;
// Pixel-format flags.
constexpr uint32_t DdpfAlphaPixels = 0x1, DdpfFourCC = 0x4, DdpfRgb = 0x40;
// Caps.
constexpr uint32_t DdsCapsComplex = 0x8, DdsCapsTexture = 0x1000, DdsCapsMipMap = 0x400000;

} // namespace image
