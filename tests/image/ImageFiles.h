#pragma once
// Small picture files built in memory for the decoder tests: DDS by hand, PNG and JPEG
// through the libraries' own writers.
#include "platform/image/DdsFormat.h"

#include <cstdint>
#include <string>
#include <vector>

namespace imagetest {

using Bytes = std::vector<uint8_t>;

struct DdsLayout {
    uint32_t flags = 0;  // pixel-format flags: DdpfRgb (+ DdpfAlphaPixels) or DdpfFourCC
    uint32_t fourCC = 0;
    uint32_t bits = 0;
    uint32_t r = 0, g = 0, b = 0, a = 0;
};

DdsLayout DdsA8R8G8B8();
DdsLayout DdsX8R8G8B8();
DdsLayout DdsR5G6B5();
DdsLayout DdsA1R5G5B5();
DdsLayout DdsA4R4G4B4();
DdsLayout DdsFourCC(const char* code);

// The header then the payload as given; mips 0 or 1 writes no mip count.
Bytes MakeDds(const DdsLayout& layout, uint32_t width, uint32_t height, uint32_t mips, const Bytes& payload);

void Put16(Bytes& out, uint32_t v);
void Put32(Bytes& out, uint32_t v);

// RGBA rows, top first, written by libpng with the given colour type and bit depth
// (PNG_COLOR_TYPE_RGBA, _RGB, _GRAY with 16 bits, _PALETTE with a transparency entry).
Bytes MakePng(const std::vector<uint8_t>& rgba, int width, int height, int colourType, int bitDepth, bool interlaced);

// RGB rows, top first, written by libjpeg at quality 100 (components 1: grey).
Bytes MakeJpeg(const std::vector<uint8_t>& pixels, int width, int height, int components);

} // namespace imagetest
