// DXT blocks against colours worked out by hand: endpoints expand 5/6 bits by repeating
// their top bits, interpolated values round to nearest.
#include "ImageFiles.h"

#include "platform/image/Image.h"

#include <gtest/gtest.h>

#include <array>

using namespace imagetest;

namespace {

using Texel = std::array<uint8_t, 4>;

// A colour block: two 565 endpoints and sixteen 2-bit indices, texel 0 first.
Bytes ColourBlock(uint32_t c0, uint32_t c1, const std::array<int, 16>& indices)
{
    Bytes b;
    Put16(b, c0);
    Put16(b, c1);
    for (int row = 0; row < 4; ++row) {
        uint8_t bits = 0;
        for (int i = 0; i < 4; ++i)
            bits |= static_cast<uint8_t>(indices[row * 4 + i] << (2 * i));
        b.push_back(bits);
    }
    return b;
}

std::vector<uint8_t> DecodeOneBlock(const char* fourCC, const Bytes& block, uint32_t width = 4, uint32_t height = 4)
{
    Bytes file = MakeDds(DdsFourCC(fourCC), width, height, 0, block);
    image::Image img;
    std::string error;
    EXPECT_TRUE(image::DecodeImage(file.data(), file.size(), img, &error)) << error;
    return image::ToRgba8(img, 0);
}

Texel At(const std::vector<uint8_t>& rgba, size_t texel)
{
    return {rgba[texel * 4], rgba[texel * 4 + 1], rgba[texel * 4 + 2], rgba[texel * 4 + 3]};
}

constexpr uint32_t Red = 0xF800, Blue = 0x001F;
const std::array<int, 16> FirstFourIndices = {0, 1, 2, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};

} // namespace

TEST(Dxt, Dxt1FourColourMode)
{
    // c0 > c1: two thirds and one third between red and blue.
    auto rgba = DecodeOneBlock("DXT1", ColourBlock(Red, Blue, FirstFourIndices));
    EXPECT_EQ(At(rgba, 0), (Texel{255, 0, 0, 255}));
    EXPECT_EQ(At(rgba, 1), (Texel{0, 0, 255, 255}));
    EXPECT_EQ(At(rgba, 2), (Texel{170, 0, 85, 255}));
    EXPECT_EQ(At(rgba, 3), (Texel{85, 0, 170, 255}));
}

TEST(Dxt, Dxt1ThreeColourModeHasTransparentBlack)
{
    // c0 <= c1: the half-way colour, then transparent black.
    auto rgba = DecodeOneBlock("DXT1", ColourBlock(Blue, Red, FirstFourIndices));
    EXPECT_EQ(At(rgba, 0), (Texel{0, 0, 255, 255}));
    EXPECT_EQ(At(rgba, 1), (Texel{255, 0, 0, 255}));
    EXPECT_EQ(At(rgba, 2), (Texel{128, 0, 128, 255}));
    EXPECT_EQ(At(rgba, 3), (Texel{0, 0, 0, 0}));
    // Equal endpoints are three-colour too.
    auto same = DecodeOneBlock("DXT1", ColourBlock(0x07E0, 0x07E0, FirstFourIndices));
    EXPECT_EQ(At(same, 3), (Texel{0, 0, 0, 0}));
    EXPECT_EQ(At(same, 2), (Texel{0, 255, 0, 255}));
}

TEST(Dxt, Dxt3ExplicitAlphaAndAlwaysFourColours)
{
    Bytes block = {0xF0, 0x18, 0, 0, 0, 0, 0, 0xF0}; // alphas 0, 15, 8, 1, then 0 .. 0, texel 15: 15
    Bytes colour = ColourBlock(Blue, Red, FirstFourIndices); // c0 < c1 still means four colours
    block.insert(block.end(), colour.begin(), colour.end());
    auto rgba = DecodeOneBlock("DXT3", block);
    EXPECT_EQ(At(rgba, 0), (Texel{0, 0, 255, 0}));
    EXPECT_EQ(At(rgba, 1), (Texel{255, 0, 0, 255}));
    EXPECT_EQ(At(rgba, 2), (Texel{85, 0, 170, 136}));
    EXPECT_EQ(At(rgba, 3), (Texel{170, 0, 85, 17}));
    EXPECT_EQ(At(rgba, 15)[3], 255);
}

namespace {

Bytes Dxt5Block(uint8_t a0, uint8_t a1)
{
    // Texels 0..7 take alpha indices 0..7, texels 8..15 index 0.
    uint64_t bits = 0;
    for (int t = 0; t < 8; ++t)
        bits |= uint64_t(t) << (3 * t);
    Bytes b = {a0, a1};
    for (int i = 0; i < 6; ++i)
        b.push_back(static_cast<uint8_t>(bits >> (8 * i)));
    Bytes colour = ColourBlock(0xFFFF, 0xFFFF, {});
    b.insert(b.end(), colour.begin(), colour.end());
    return b;
}

std::array<uint8_t, 8> Alphas(const std::vector<uint8_t>& rgba)
{
    std::array<uint8_t, 8> a{};
    for (int t = 0; t < 8; ++t)
        a[t] = rgba[t * 4 + 3];
    return a;
}

} // namespace

TEST(Dxt, Dxt5InterpolatedAlphaBothModes)
{
    // a0 > a1: six steps between. 200 * 6/7 + 100 * 1/7 = 185.7 -> 186, ...
    auto eight = DecodeOneBlock("DXT5", Dxt5Block(200, 100));
    EXPECT_EQ(Alphas(eight), (std::array<uint8_t, 8>{200, 100, 186, 171, 157, 143, 129, 114}));
    // a0 <= a1: four steps between, then 0 and 255.
    auto six = DecodeOneBlock("DXT5", Dxt5Block(100, 200));
    EXPECT_EQ(Alphas(six), (std::array<uint8_t, 8>{100, 200, 120, 140, 160, 180, 0, 255}));
    // The colour of a white block stays white (four-colour mode even with equal endpoints).
    EXPECT_EQ(At(six, 6), (Texel{255, 255, 255, 0}));
}

TEST(Dxt, PicturesOfAnySizeClipTheirEdgeBlocks)
{
    // 5 x 3: two blocks side by side, the second red, of which one column shows.
    Bytes blocks = ColourBlock(Blue, Blue, {});
    Bytes second = ColourBlock(Red, Red, {});
    blocks.insert(blocks.end(), second.begin(), second.end());
    auto rgba = DecodeOneBlock("DXT1", blocks, 5, 3);
    ASSERT_EQ(rgba.size(), 5u * 3 * 4);
    EXPECT_EQ(At(rgba, 3), (Texel{0, 0, 255, 255}));
    EXPECT_EQ(At(rgba, 4), (Texel{255, 0, 0, 255}));
    EXPECT_EQ(At(rgba, 2 * 5 + 4), (Texel{255, 0, 0, 255}));
    // Mip levels below 4 x 4 still take a whole block: 2 x 2, then 1 x 1.
    Bytes chain = ColourBlock(Red, Red, {});
    chain.insert(chain.end(), second.begin(), second.end());
    Bytes file = MakeDds(DdsFourCC("DXT1"), 2, 2, 2, chain);
    image::Image img;
    ASSERT_TRUE(image::DecodeImage(file.data(), file.size(), img));
    ASSERT_EQ(img.levels.size(), 2u);
    EXPECT_EQ(img.levels[1].bytes.size(), 8u);
    EXPECT_EQ(image::ToRgba8(img, 1), (std::vector<uint8_t>{255, 0, 0, 255}));
}
