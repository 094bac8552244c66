/*
 * Tells a picture's kind from its first bytes, passes it to the matching decoder, and turns a
 * stored mip level of a decoded picture into plain RGBA bytes. A file takes the same path as a
 * memory buffer once it has been read whole. The size helpers at the top are shared: ToRgba8 uses
 * them to check a level before it touches a texel, and the pixel loops below rely on that check
 * and test no bounds of their own.
 */
#include "platform/image/Image.h"

#include "platform/image/ImageDecoders.h"
#include "platform/system/Paths.h"

#include <cstring>

namespace image {

namespace detail {

// Always returns false, so a caller can store the reason and fail in one return statement; a null
// error just drops the text.
bool Refuse(std::string* error, const std::string& why)
{
    if (error)
        *error = why;
    return false;
}

bool DimensionsAcceptable(uint32_t width, uint32_t height, std::string* error)
{
    if (width == 0 || height == 0)
        return Refuse(error, "empty picture");
    // The product is taken in 64 bits, since two 32-bit sides could wrap to a small number. Both
    // limits are inclusive: 16384 x 1024 is exactly MaxPixels and passes, 16384 x 1025 does not.
    if (width > MaxSide || height > MaxSide || uint64_t{width} * height > MaxPixels)
        return Refuse(error, "picture too large: " + std::to_string(width) + " x " + std::to_string(height));
    return true;
}

uint64_t LevelBytes(gfx::Format format, uint32_t width, uint32_t height)
{
    uint64_t w = width, h = height;
    // Sides round up to whole blocks, so a 5 x 5 DXT1 level has 2 x 2 blocks and 32 bytes, and a 1
    // x 1 mip still takes one full block.
    uint64_t blocks = ((w + 3) / 4) * ((h + 3) / 4);
    switch (format) {
    case gfx::Format::A8R8G8B8:
    case gfx::Format::X8R8G8B8:
        return w * h * 4;
    case gfx::Format::R5G6B5:
    case gfx::Format::A1R5G5B5:
    case gfx::Format::A4R4G4B4:
        return w * h * 2;
    case gfx::Format::Dxt1:
        return blocks * 8;
    case gfx::Format::Dxt3:
    case gfx::Format::Dxt5:
        return blocks * 16;
    default:
        return 0;
    }
}

} // namespace detail

using namespace detail;

bool DecodeImage(const uint8_t* data, size_t size, Image& out, std::string* error)
{
    static const uint8_t pngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    // Four bytes are the least the DDS and JPEG tests below look at; the PNG test needs eight and
    // checks that itself.
    if (!data || size < 4)
        return Refuse(error, "too short for a picture");
    if (std::memcmp(data, "DDS ", 4) == 0)
        return DecodeDds(data, size, out, error);
    if (size >= 8 && std::memcmp(data, pngSignature, 8) == 0)
        return DecodePng(data, size, out, error);
    if (data[0] == 0xFF && data[1] == 0xD8)
        return DecodeJpeg(data, size, out, error);
    return Refuse(error, "not a DDS, PNG or JPEG file");
}

// A 4096 x 4096 picture of 32-bit pixels with its whole mip chain is under 90 MiB; the
// game's pictures are far smaller.
constexpr size_t MaxImageFileBytes = size_t{128} << 20;

bool LoadImageFile(std::string_view path, Image& out, std::string* error)
{
    std::string bytes;
    if (!plat::ReadWholeFile(path, bytes, MaxImageFileBytes))
        return Refuse(error, "cannot read " + std::string(path));
    return DecodeImage(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), out, error);
}

namespace {

void Put(uint8_t* p, uint8_t r, uint8_t g, uint8_t b, uint8_t a)
{
    p[0] = r;
    p[1] = g;
    p[2] = b;
    p[3] = a;
}

// The level must hold every block its size calls for, which ToRgba8 has checked. Each block is
// decoded whole into texels, then only the part inside the picture is copied: in a 6 x 6 level the
// second block of a row gives columns 4 and 5 only.
void DecodeBlocks(const MipLevel& level, gfx::Format format, uint8_t* rgba)
{
    uint32_t blocksWide = (level.width + 3) / 4, blocksHigh = (level.height + 3) / 4;
    size_t blockBytes = format == gfx::Format::Dxt1 ? 8 : 16;
    const uint8_t* block = level.bytes.data();
    uint8_t texels[64];
    for (uint32_t by = 0; by < blocksHigh; ++by) {
        for (uint32_t bx = 0; bx < blocksWide; ++bx, block += blockBytes) {
            if (format == gfx::Format::Dxt1)
                DecodeDxt1Block(block, texels);
            else if (format == gfx::Format::Dxt3)
                DecodeDxt3Block(block, texels);
            else
                DecodeDxt5Block(block, texels);
            // Blocks hang over the edge of a picture whose size is not a multiple of 4.
            for (uint32_t ty = 0; ty < 4 && by * 4 + ty < level.height; ++ty)
                for (uint32_t tx = 0; tx < 4 && bx * 4 + tx < level.width; ++tx)
                    std::memcpy(rgba + ((size_t{by} * 4 + ty) * level.width + bx * 4 + tx) * 4, texels + (ty * 4 + tx) * 4, 4);
        }
    }
}

} // namespace

// An empty vector means the level does not exist, its format is not held, its size is out of
// bounds or its bytes are too few; surplus bytes are ignored.
std::vector<uint8_t> ToRgba8(const Image& image, size_t level)
{
    if (level >= image.levels.size())
        return {};
    const MipLevel& mip = image.levels[level];
    uint64_t expected = LevelBytes(image.format, mip.width, mip.height);
    if (expected == 0 || mip.bytes.size() < expected || !DimensionsAcceptable(mip.width, mip.height, nullptr))
        return {};
    size_t pixels = size_t{mip.width} * mip.height;
    std::vector<uint8_t> rgba(pixels * 4);
    const uint8_t* s = mip.bytes.data();
    uint8_t* d = rgba.data();
    switch (image.format) {
    case gfx::Format::A8R8G8B8:
    case gfx::Format::X8R8G8B8: {
        bool opaque = image.format == gfx::Format::X8R8G8B8;
        // Pixels are stored as B, G, R, A, so red is read from the third byte; the X8 format's
        // fourth byte carries no alpha and is not used.
        for (size_t i = 0; i < pixels; ++i, s += 4, d += 4)
            Put(d, s[2], s[1], s[0], opaque ? 255 : s[3]);
        break;
    }
    case gfx::Format::R5G6B5:
        for (size_t i = 0; i < pixels; ++i, s += 2, d += 4) {
            // Texels of 16 bits are low byte first: bytes 00 F8 give 0xF800, whose red of 31
            // expands to 255.
            uint32_t v = s[0] | (s[1] << 8);
            Put(d, Expand5(v >> 11), Expand6((v >> 5) & 0x3F), Expand5(v & 0x1F), 255);
        }
        break;
    case gfx::Format::A1R5G5B5:
        for (size_t i = 0; i < pixels; ++i, s += 2, d += 4) {
            uint32_t v = s[0] | (s[1] << 8);
            // The single alpha bit is the top one, so a texel is either fully opaque or fully
            // transparent.
            Put(d, Expand5((v >> 10) & 0x1F), Expand5((v >> 5) & 0x1F), Expand5(v & 0x1F), (v & 0x8000) ? 255 : 0);
        }
        break;
    case gfx::Format::A4R4G4B4:
        for (size_t i = 0; i < pixels; ++i, s += 2, d += 4) {
            uint32_t v = s[0] | (s[1] << 8);
            Put(d, Expand4((v >> 8) & 0xF), Expand4((v >> 4) & 0xF), Expand4(v & 0xF), Expand4(v >> 12));
        }
        break;
    // Only the DXT formats get here, because LevelBytes gave 0 for those not listed and the
    // function has already returned.
    default:
        DecodeBlocks(mip, image.format, d);
        break;
    }
    return rgba;
}

} // namespace image
