// Block-compressed texels in software: the device and the tests see every format as RGBA.
#include "platform/image/ImageDecoders.h"

namespace image::detail {

namespace {

uint32_t Read16(const uint8_t* p) { return p[0] | (p[1] << 8); }

// Interpolated channels round to nearest.
uint8_t Mix(uint32_t a, uint32_t wa, uint32_t b, uint32_t wb)
{
    uint32_t total = wa + wb;
    return static_cast<uint8_t>((a * wa + b * wb + total / 2) / total);
}

// The colour half of every DXT block. DXT1 switches to three colours and transparent black
// when the first endpoint is not above the second; DXT3 and DXT5 always use four colours.
void DecodeColours(const uint8_t* block, bool allowTransparent, uint8_t rgba[64])
{
    uint32_t c0 = Read16(block), c1 = Read16(block + 2);
    uint8_t palette[4][4];
    uint32_t ends[2] = {c0, c1};
    for (int i = 0; i < 2; ++i) {
        palette[i][0] = Expand5(ends[i] >> 11);
        palette[i][1] = Expand6((ends[i] >> 5) & 0x3F);
        palette[i][2] = Expand5(ends[i] & 0x1F);
        palette[i][3] = 255;
    }
    bool fourColours = !allowTransparent || c0 > c1;
    for (int ch = 0; ch < 3; ++ch) {
        if (fourColours) {
            palette[2][ch] = Mix(palette[0][ch], 2, palette[1][ch], 1);
            palette[3][ch] = Mix(palette[0][ch], 1, palette[1][ch], 2);
        } else {
            palette[2][ch] = Mix(palette[0][ch], 1, palette[1][ch], 1);
            palette[3][ch] = 0;
        }
    }
    palette[2][3] = 255;
    palette[3][3] = fourColours ? 255 : 0;
    for (int t = 0; t < 16; ++t) {
        uint32_t index = (block[4 + t / 4] >> ((t % 4) * 2)) & 3;
        for (int ch = 0; ch < 4; ++ch)
            rgba[t * 4 + ch] = palette[index][ch];
    }
}

} // namespace

void DecodeDxt1Block(const uint8_t* block, uint8_t rgba[64]) { DecodeColours(block, true, rgba); }

void DecodeDxt3Block(const uint8_t* block, uint8_t rgba[64])
{
    DecodeColours(block + 8, false, rgba);
    for (int t = 0; t < 16; ++t)
        rgba[t * 4 + 3] = Expand4((block[t / 2] >> ((t % 2) * 4)) & 0xF);
}

void DecodeDxt5Block(const uint8_t* block, uint8_t rgba[64])
{
    DecodeColours(block + 8, false, rgba);
    uint32_t a0 = block[0], a1 = block[1];
    uint8_t alphas[8] = {static_cast<uint8_t>(a0), static_cast<uint8_t>(a1)};
    if (a0 > a1) {
        for (uint32_t i = 1; i < 7; ++i)
            alphas[i + 1] = Mix(a0, 7 - i, a1, i);
    } else {
        for (uint32_t i = 1; i < 5; ++i)
            alphas[i + 1] = Mix(a0, 5 - i, a1, i);
        alphas[6] = 0;
        alphas[7] = 255;
    }
    uint64_t bits = 0;
    for (int i = 0; i < 6; ++i)
        bits |= uint64_t{block[2 + i]} << (8 * i);
    for (int t = 0; t < 16; ++t)
        rgba[t * 4 + 3] = alphas[(bits >> (3 * t)) & 7];
}

} // namespace image::detail
