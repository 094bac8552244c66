// Damaged and truncated pictures are refused with a reason; none is read past its end
// (the asan preset would see it).
#include "ImageFiles.h"

#include "platform/image/Image.h"

#include <png.h>
#include <zlib.h>

#include <gtest/gtest.h>

#include <cstring>
#include <functional>

using namespace imagetest;

namespace {

Bytes GoodDds() { return MakeDds(DdsA8R8G8B8(), 4, 4, 3, Bytes((16 + 4 + 1) * 4, 0x7F)); }

Bytes GoodPng()
{
    std::vector<uint8_t> rgba(8 * 8 * 4, 0x40);
    return MakePng(rgba, 8, 8, PNG_COLOR_TYPE_RGBA, 8, false);
}

Bytes GoodJpeg()
{
    std::vector<uint8_t> rgb(16 * 16 * 3);
    for (size_t i = 0; i < rgb.size(); ++i)
        rgb[i] = static_cast<uint8_t>(i * 7);
    return MakeJpeg(rgb, 16, 16, 3);
}

Bytes Cut(Bytes b, size_t keep)
{
    b.resize(keep);
    return b;
}

// A copy of a DDS file with one header field changed (offsets count from the magic).
Bytes PatchDds(Bytes b, size_t offset, uint32_t value)
{
    std::memcpy(&b[offset], &value, 4);
    return b;
}

// A PNG with new dimensions in its IHDR and the chunk's CRC made right again.
Bytes PngWithSize(uint32_t width, uint32_t height)
{
    Bytes b = GoodPng();
    auto putBig = [&](size_t at, uint32_t v) {
        b[at] = uint8_t(v >> 24);
        b[at + 1] = uint8_t(v >> 16);
        b[at + 2] = uint8_t(v >> 8);
        b[at + 3] = uint8_t(v);
    };
    putBig(16, width);
    putBig(20, height);
    putBig(29, static_cast<uint32_t>(crc32(0, &b[12], 17)));
    return b;
}

// A JPEG whose frame header claims another size.
Bytes JpegWithSize(uint16_t width, uint16_t height)
{
    Bytes b = GoodJpeg();
    for (size_t i = 2; i + 9 < b.size(); ++i)
        if (b[i] == 0xFF && (b[i + 1] == 0xC0 || b[i + 1] == 0xC2)) {
            b[i + 5] = uint8_t(height >> 8);
            b[i + 6] = uint8_t(height);
            b[i + 7] = uint8_t(width >> 8);
            b[i + 8] = uint8_t(width);
            return b;
        }
    ADD_FAILURE() << "no frame header";
    return b;
}

size_t Find(const Bytes& b, const char* tag)
{
    for (size_t i = 0; i + 4 <= b.size(); ++i)
        if (std::memcmp(&b[i], tag, 4) == 0)
            return i;
    return 0;
}

} // namespace

TEST(DamagedImage, EveryCaseIsRefusedWithAReason)
{
    // DDS header offsets from the file's start: magic 0, header 4.. (height 12, width 16,
    // mip count 28, pixel format 76.., fourCC 84, caps2 112).
    Bytes dds = GoodDds(), png = GoodPng(), jpeg = GoodJpeg();
    size_t idat = Find(png, "IDAT");
    Bytes pngBadData = png, pngBadCrc = png;
    pngBadData[idat + 6] ^= 0x55;
    uint32_t idatLength = uint32_t(png[idat - 4]) << 24 | uint32_t(png[idat - 3]) << 16 | png[idat - 2] << 8 | png[idat - 1];
    pngBadCrc[idat + 4 + idatLength] ^= 0x01;
    Bytes jpegGarbage = {0xFF, 0xD8, 0x12, 0x34, 0x56, 0x78, 0x9A};

    struct Case {
        const char* name;
        Bytes file;
    } cases[] = {
        {"empty", {}},
        {"three bytes", {'D', 'D', 'S'}},
        {"unknown kind", {'G', 'I', 'F', '8', '9', 'a', 0, 0}},
        {"DDS magic only", Cut(dds, 4)},
        {"DDS header cut", Cut(dds, 100)},
        {"DDS header size wrong", PatchDds(dds, 4, 100)},
        {"DDS pixel format size wrong", PatchDds(dds, 76, 0)},
        {"DDS width 0", PatchDds(dds, 16, 0)},
        {"DDS absurd width", PatchDds(dds, 16, 0x7FFFFFFF)},
        {"DDS absurd area", PatchDds(PatchDds(dds, 16, 16384), 12, 16384)},
        {"DDS unknown fourCC", MakeDds(DdsFourCC("ATI2"), 4, 4, 0, Bytes(16, 0))},
        {"DDS unknown masks", MakeDds({image::DdpfRgb, 0, 24, 0xFF0000, 0xFF00, 0xFF, 0}, 4, 4, 0, Bytes(48, 0))},
        {"DDS cube map", PatchDds(dds, 112, 0xFE00)},
        {"DDS mip count beyond the chain", PatchDds(dds, 28, 4)},
        {"DDS cut in level 0", Cut(dds, 4 + 124 + 63)},
        {"DDS cut in the last mip", Cut(dds, dds.size() - 1)},
        {"DXT1 cut in its block", MakeDds(DdsFourCC("DXT1"), 4, 4, 0, Bytes(7, 0))},
        {"DXT5 odd size cut", MakeDds(DdsFourCC("DXT5"), 5, 5, 0, Bytes(16 * 3, 0))},
        {"PNG signature only", Cut(png, 8)},
        {"PNG cut in its header", Cut(png, 20)},
        {"PNG cut in its data", Cut(png, idat + 10)},
        {"PNG without its end", Cut(png, png.size() - 12)},
        {"PNG damaged data", pngBadData},
        {"PNG bad data checksum", pngBadCrc},
        {"PNG width 0", PngWithSize(0, 8)},
        {"PNG absurd size", PngWithSize(100000, 100000)},
        {"PNG absurd area", PngWithSize(16384, 16384)},
        {"JPEG start only", Cut(jpeg, 4)},
        {"JPEG cut in its header", Cut(jpeg, 40)},
        {"JPEG cut in its data", Cut(jpeg, jpeg.size() / 2)},
        {"JPEG without its end", Cut(jpeg, jpeg.size() - 2)},
        {"JPEG garbage", jpegGarbage},
        {"JPEG absurd size", JpegWithSize(60000, 60000)},
    };
    // Each refusal must be a refusal of the damage, not of the starting file.
    for (const Bytes* good : {&dds, &png, &jpeg}) {
        image::Image img;
        ASSERT_TRUE(image::DecodeImage(good->data(), good->size(), img));
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        image::Image img;
        img.width = 99; // untouched on refusal
        std::string error;
        // A copy of exactly the file's length, so that a read past its end is caught.
        std::vector<uint8_t> exact(c.file);
        EXPECT_FALSE(image::DecodeImage(exact.empty() ? nullptr : exact.data(), exact.size(), img, &error));
        EXPECT_FALSE(error.empty());
        EXPECT_EQ(img.width, 99u);
    }
}

TEST(DamagedImage, ToRgba8OfAMismatchedLevelGivesNothing)
{
    image::Image img;
    img.format = gfx::Format::Dxt5;
    img.width = img.height = 8;
    img.levels.push_back({8, 8, std::vector<uint8_t>(16 * 3)}); // one block short
    EXPECT_TRUE(image::ToRgba8(img, 0).empty());
    img.format = gfx::Format::Unknown;
    img.levels[0].bytes.resize(16 * 4);
    EXPECT_TRUE(image::ToRgba8(img, 0).empty());
}
