/*
 * Each test writes a small DDS file in memory, decodes it and compares the result with values
 * worked out by hand. The checks look at two stages: the level bytes, which stay in the file's own
 * pixel format, and the RGBA bytes that ToRgba8 expands from them. Payload words go in lowest byte
 * first, so a constant reads like the pixel format's name, alpha at the top. The last test takes
 * the same path through a file on disk.
 */
#include "ImageFiles.h"

#include "harness/TempWorkDir.h"
#include "platform/image/Image.h"

#include <gtest/gtest.h>

using namespace imagetest;

namespace {

using Rgba = std::vector<uint8_t>;

// A refused file only records a failure here and the image is still returned, so callers assert
// the level count before they index into levels.
image::Image Decode(const Bytes& file)
{
    image::Image img;
    std::string error;
    EXPECT_TRUE(image::DecodeImage(file.data(), file.size(), img, &error)) << error;
    return img;
}

// Only the low 16 bits of each word are written, low byte first: 0xF800 becomes 00 F8.
Bytes Words16(std::initializer_list<uint32_t> words)
{
    Bytes out;
    for (uint32_t w : words)
        Put16(out, w);
    return out;
}

Bytes Words32(std::initializer_list<uint32_t> words)
{
    Bytes out;
    for (uint32_t w : words)
        Put32(out, w);
    return out;
}

} // namespace

// Narrow channels widen by repeating their top bits. In R5G6B5, 0x8410 holds 16, 32, 16: the fives
// give 128 + 4 = 132 and the six gives 128 + 2 = 130. In A4R4G4B4, 0x1234 has alpha 1, so 17, then
// 34, 51, 68. X8R8G8B8 ignores its top byte: 0x7F0000FF still comes out with alpha 255.
TEST(Dds, UncompressedFormatsDecodeToKnownTexels)
{
    struct Case {
        const char* name;
        DdsLayout layout;
        gfx::Format format;
        Bytes payload; // two texels, 2 x 1
        Rgba expected;
    } cases[] = {
        {"A8R8G8B8", DdsA8R8G8B8(), gfx::Format::A8R8G8B8, Words32({0x80FF0000, 0x1000FF00}),
         {255, 0, 0, 128, 0, 255, 0, 16}},
        {"X8R8G8B8", DdsX8R8G8B8(), gfx::Format::X8R8G8B8, Words32({0x00123456, 0x7F0000FF}),
         {0x12, 0x34, 0x56, 255, 0, 0, 255, 255}},
        {"R5G6B5", DdsR5G6B5(), gfx::Format::R5G6B5, Words16({0xF800, 0x8410}), {255, 0, 0, 255, 132, 130, 132, 255}},
        {"R5G6B5 green", DdsR5G6B5(), gfx::Format::R5G6B5, Words16({0x07E0, 0x001F}), {0, 255, 0, 255, 0, 0, 255, 255}},
        {"A1R5G5B5", DdsA1R5G5B5(), gfx::Format::A1R5G5B5, Words16({0xFC00, 0x001F}), {255, 0, 0, 255, 0, 0, 255, 0}},
        {"A4R4G4B4", DdsA4R4G4B4(), gfx::Format::A4R4G4B4, Words16({0xF00F, 0x1234}), {0, 0, 255, 255, 34, 51, 68, 17}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        image::Image img = Decode(MakeDds(c.layout, 2, 1, 0, c.payload));
        EXPECT_EQ(img.format, c.format);
        EXPECT_EQ(img.width, 2u);
        EXPECT_EQ(img.height, 1u);
        ASSERT_EQ(img.levels.size(), 1u);
        EXPECT_EQ(img.levels[0].bytes, c.payload); // kept in the stored format
        EXPECT_EQ(image::ToRgba8(img, 0), c.expected);
    }
}

TEST(Dds, StoredMipChainIsKeptLevelByLevel)
{
    // 4 x 2, then 2 x 1, then 1 x 1: every level a different grey, rows top first.
    Bytes payload;
    for (int i = 0; i < 8; ++i)
        Put32(payload, 0xFF000000u | (i < 4 ? 0x101010u : 0x202020u) * (i + 1));
    Put32(payload, 0xFF404040);
    Put32(payload, 0xFF505050);
    Put32(payload, 0xFF606060);
    // The payload holds 8 + 2 + 1 = 11 words, largest level first with no gaps, so a wrong size
    // for one level would shift all those after it.
    image::Image img = Decode(MakeDds(DdsA8R8G8B8(), 4, 2, 3, payload));
    ASSERT_EQ(img.levels.size(), 3u);
    EXPECT_EQ(img.levels[1].width, 2u);
    EXPECT_EQ(img.levels[1].height, 1u);
    EXPECT_EQ(img.levels[2].width, 1u);
    EXPECT_EQ(img.levels[2].height, 1u);
    Rgba top = image::ToRgba8(img, 0);
    EXPECT_EQ(top[0], 0x10);           // first texel of the top row
    EXPECT_EQ(top[4 * 4], 0xA0);       // first texel of the second row: 0x20 x 5
    EXPECT_EQ(image::ToRgba8(img, 1), (Rgba{0x40, 0x40, 0x40, 255, 0x50, 0x50, 0x50, 255}));
    EXPECT_EQ(image::ToRgba8(img, 2), (Rgba{0x60, 0x60, 0x60, 255}));
    // Asking for a level past the end of the chain yields an empty vector.
    EXPECT_TRUE(image::ToRgba8(img, 3).empty());
}

// The height reaches 1 first and must stay there while the width goes on halving; a height of 0
// would give empty levels.
TEST(Dds, NonSquareChainEndsAtOneByOne)
{
    // 8 x 2 has four levels: 8x2, 4x1, 2x1, 1x1.
    Bytes payload((8 * 2 + 4 + 2 + 1) * 2, 0);
    image::Image img = Decode(MakeDds(DdsR5G6B5(), 8, 2, 4, payload));
    ASSERT_EQ(img.levels.size(), 4u);
    EXPECT_EQ(img.levels[3].width, 1u);
    EXPECT_EQ(img.levels[3].height, 1u);
    EXPECT_EQ(image::ToRgba8(img, 3).size(), 4u);
}

// The file is stored as DATA/Tex.dds and asked for as data/TEX.DDS, so both the directory and the
// file name differ in case.
TEST(Dds, LoadImageFileMatchesLetterCase)
{
    harness::TempWorkDir dir;
    dir.MakeDir("DATA");
    Bytes file = MakeDds(DdsX8R8G8B8(), 1, 1, 0, Words32({0x00FF8000}));
    ASSERT_TRUE(dir.Write("DATA/Tex.dds", std::string(file.begin(), file.end())));
    image::Image img;
    std::string error;
    ASSERT_TRUE(image::LoadImageFile("data/TEX.DDS", img, &error)) << error;
    EXPECT_EQ(image::ToRgba8(img, 0), (Rgba{255, 128, 0, 255}));
    EXPECT_FALSE(image::LoadImageFile("DATA/missing.dds", img, &error));
    EXPECT_FALSE(error.empty());
}
