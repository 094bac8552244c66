/*
 * Encodes known pixels with the PNG and JPEG writers, decodes them again and compares the RGBA
 * result with the source. PNG is lossless, so its texels must match exactly, apart from what a
 * colour type cannot hold; JPEG texels may differ by a small tolerance. Both kinds are expected to
 * decode to A8R8G8B8.
 */
#include "ImageFiles.h"

#include "platform/image/Image.h"

#include <png.h>

#include <gtest/gtest.h>

#include <cstdlib>

using namespace imagetest;

namespace {

// Rows of distinct colours, so that a flipped or shifted picture shows: a red top row,
// a blue bottom row, a ramp in between, alpha falling along x.
std::vector<uint8_t> TestPicture(int width, int height)
{
    // The ramps fit a byte only for small pictures: red wraps from x = 13, green from y = 9 and
    // alpha from x = 26. At 7 x 5 the largest red on the ramp is 120 and the lowest alpha 195.
    std::vector<uint8_t> rgba(static_cast<size_t>(width) * height * 4);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            uint8_t* p = &rgba[(static_cast<size_t>(y) * width + x) * 4];
            p[0] = y == 0 ? 255 : static_cast<uint8_t>(x * 20);
            p[1] = static_cast<uint8_t>(y * 30);
            p[2] = y == height - 1 ? 255 : 0;
            p[3] = static_cast<uint8_t>(255 - x * 10);
        }
    return rgba;
}

image::Image DecodeOk(const Bytes& file)
{
    image::Image img;
    std::string error;
    EXPECT_TRUE(image::DecodeImage(file.data(), file.size(), img, &error)) << error;
    return img;
}

} // namespace

TEST(Png, RoundTripsEveryColourLayout)
{
    const int w = 7, h = 5;
    std::vector<uint8_t> rgba = TestPicture(w, h);
    // What a colour type cannot store is changed in the expectation: opaque loses its alpha, and
    // grey also repeats red in green and blue, since MakePng takes its grey sample from red.
    std::vector<uint8_t> opaque = rgba, grey = rgba;
    for (size_t i = 0; i < opaque.size(); i += 4) {
        opaque[i + 3] = 255;
        grey[i + 1] = grey[i + 2] = grey[i];
        grey[i + 3] = 255;
    }
    struct Case {
        const char* name;
        int colourType, bitDepth;
        bool interlaced;
        // A reference, so the three pictures above must outlive the table.
        const std::vector<uint8_t>& expected;
    } cases[] = {
        {"rgba", PNG_COLOR_TYPE_RGBA, 8, false, rgba},
        {"rgba interlaced", PNG_COLOR_TYPE_RGBA, 8, true, rgba},
        {"rgb", PNG_COLOR_TYPE_RGB, 8, false, opaque},
        {"grey 16-bit", PNG_COLOR_TYPE_GRAY, 16, false, grey},
        {"palette with transparency", PNG_COLOR_TYPE_PALETTE, 8, false, rgba},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The RGB case is written from the picture with alpha and must come back opaque. In the
        // palette case all 35 texels differ in green or alpha, so the file carries 35 entries.
        const std::vector<uint8_t>& source = c.colourType == PNG_COLOR_TYPE_GRAY ? grey : rgba;
        image::Image img = DecodeOk(MakePng(source, w, h, c.colourType, c.bitDepth, c.interlaced));
        EXPECT_EQ(img.format, gfx::Format::A8R8G8B8);
        EXPECT_EQ(img.width, unsigned(w));
        EXPECT_EQ(img.height, unsigned(h));
        ASSERT_EQ(img.levels.size(), 1u);
        EXPECT_EQ(image::ToRgba8(img, 0), c.expected);
        // Stored as ARGB words: blue first in memory.
        EXPECT_EQ(img.levels[0].bytes[2], c.expected[0]);
    }
}

TEST(Jpeg, RoundTripsOpaqueWithTheTopRowFirst)
{
    // Flat 8 x 8 blocks survive quality 100 almost exactly: red above, blue below.
    const int w = 16, h = 16;
    std::vector<uint8_t> rgb(static_cast<size_t>(w) * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint8_t* p = &rgb[(static_cast<size_t>(y) * w + x) * 3];
            // Both colour changes fall on 8, a block boundary, so each of the four blocks has a
            // single colour and no edge to blur. A flipped picture would show red 10 where 250 is
            // expected, far outside the tolerance.
            p[0] = y < 8 ? 250 : 10;
            p[1] = x < 8 ? 20 : 200;
            p[2] = y < 8 ? 10 : 240;
        }
    image::Image img = DecodeOk(MakeJpeg(rgb, w, h, 3));
    EXPECT_EQ(img.format, gfx::Format::A8R8G8B8);
    std::vector<uint8_t> out = image::ToRgba8(img, 0);
    ASSERT_EQ(out.size(), size_t(w) * h * 4);
    // The source has three bytes per texel and the decoded picture four, so the two are indexed by
    // texel, not by byte.
    for (size_t i = 0; i < size_t(w) * h; ++i) {
        for (int ch = 0; ch < 3; ++ch)
            EXPECT_NEAR(out[i * 4 + ch], rgb[i * 3 + ch], 6) << "texel " << i << " channel " << ch;
        EXPECT_EQ(out[i * 4 + 3], 255);
    }
}

// Neither 13 nor 7 is a multiple of 8. The encoder pads the picture to 16 x 8, and the decoder
// must give back only the real size.
TEST(Jpeg, GreyAndOddSizes)
{
    const int w = 13, h = 7;
    std::vector<uint8_t> grey(static_cast<size_t>(w) * h, 128);
    image::Image img = DecodeOk(MakeJpeg(grey, w, h, 1));
    EXPECT_EQ(img.width, unsigned(w));
    EXPECT_EQ(img.height, unsigned(h));
    std::vector<uint8_t> out = image::ToRgba8(img, 0);
    ASSERT_EQ(out.size(), size_t(w) * h * 4);
    for (size_t i = 0; i < out.size(); i += 4) {
        EXPECT_NEAR(out[i], 128, 2);
        // The grey level may be off by rounding, but one stored sample feeds all three channels,
        // so they must agree exactly.
        EXPECT_EQ(out[i], out[i + 1]);
        EXPECT_EQ(out[i], out[i + 2]);
        EXPECT_EQ(out[i + 3], 255);
    }
}
