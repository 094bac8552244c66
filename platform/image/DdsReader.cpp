// DDS files as the data holds them: one 2D texture with its stored mip chain.
#include "platform/image/DdsFormat.h"
#include "platform/image/ImageDecoders.h"

#include <cstring>

namespace image::detail {

namespace {

// One row of the table FormatOf searches; a layout matches only when the bit count and all four
// masks are equal.
struct MaskedFormat {
    uint32_t bits, r, g, b, a;
    gfx::Format format;
};

// Uncompressed layouts by their channel masks; alpha masks count only with the alpha flag.
const MaskedFormat MaskedFormats[] = {
    {32, 0xFF0000, 0xFF00, 0xFF, 0xFF000000, gfx::Format::A8R8G8B8},
    {32, 0xFF0000, 0xFF00, 0xFF, 0, gfx::Format::X8R8G8B8},
    {16, 0xF800, 0x7E0, 0x1F, 0, gfx::Format::R5G6B5},
    {16, 0x7C00, 0x3E0, 0x1F, 0x8000, gfx::Format::A1R5G5B5},
    {16, 0xF00, 0xF0, 0xF, 0xF000, gfx::Format::A4R4G4B4},
};

gfx::Format FormatOf(const DdsPixelFormat& pf)
{
    // The four-character code wins over the masks when both flags are set. The casts rely on the
    // DXT values of gfx::Format being those codes themselves, so renumbering the enum would break
    // this switch.
    if (pf.flags & DdpfFourCC) {
        switch (pf.fourCC) {
        case static_cast<uint32_t>(gfx::Format::Dxt1):
        case static_cast<uint32_t>(gfx::Format::Dxt3):
        case static_cast<uint32_t>(gfx::Format::Dxt5):
            return static_cast<gfx::Format>(pf.fourCC);
        default:
            return gfx::Format::Unknown;
        }
    }
    if (!(pf.flags & DdpfRgb))
        return gfx::Format::Unknown;
    // Without the alpha flag the mask counts as 0, whatever the file stores: a 32-bit file with
    // aBitMask 0xFF000000 but no flag matches X8R8G8B8 instead of A8R8G8B8.
    uint32_t alphaMask = (pf.flags & DdpfAlphaPixels) ? pf.aBitMask : 0;
    for (const MaskedFormat& f : MaskedFormats)
        if (pf.rgbBitCount == f.bits && pf.rBitMask == f.r && pf.gBitMask == f.g && pf.bBitMask == f.b && alphaMask == f.a)
            return f.format;
    return gfx::Format::Unknown;
}

// Halves the longer side until it reaches 1, counting a level each time: 256 x 64 gives 9 levels.
uint32_t FullChainLength(uint32_t width, uint32_t height)
{
    uint32_t levels = 1;
    for (uint32_t side = width > height ? width : height; side > 1; side >>= 1)
        ++levels;
    return levels;
}

} // namespace

bool DecodeDds(const uint8_t* data, size_t size, Image& out, std::string* error)
{
    DdsHeader header;
    // Must come before the memcpy. It also keeps size - offset in the level loop from wrapping, as
    // offset starts at exactly this length.
    if (size < 4 + sizeof header)
        return Refuse(error, "DDS file shorter than its header");
    std::memcpy(&header, data + 4, sizeof header);
    if (header.size != sizeof header || header.pixelFormat.size != sizeof(DdsPixelFormat))
        return Refuse(error, "DDS header of the wrong size");
    // Cube maps and volumes (caps2) are not textures of this game.
    if (header.caps2 != 0 || ((header.flags & 0x800000) && header.depth > 1))
        return Refuse(error, "DDS cube map or volume texture");
    if (!DimensionsAcceptable(header.width, header.height, error))
        return false;
    gfx::Format format = FormatOf(header.pixelFormat);
    if (format == gfx::Format::Unknown)
        return Refuse(error, "DDS pixel format not read");

    uint32_t levels = 1;
    if ((header.flags & DdsdMipMapCount) && header.mipMapCount > 1)
        levels = header.mipMapCount;
    // With sides of at most 16384 this caps levels at 15, which keeps the shifts by i below well
    // under 32 bits.
    if (levels > FullChainLength(header.width, header.height))
        return Refuse(error, "DDS mip count beyond the chain's length");

    Image image;
    image.format = format;
    image.width = header.width;
    image.height = header.height;
    size_t offset = 4 + sizeof header;
    for (uint32_t i = 0; i < levels; ++i) {
        MipLevel level;
        // The shorter side reaches 0 first and is held at 1: level 7 of 256 x 64 is 2 x 1.
        level.width = header.width >> i ? header.width >> i : 1;
        level.height = header.height >> i ? header.height >> i : 1;
        uint64_t bytes = LevelBytes(format, level.width, level.height);
        // Compared with what remains, so offset never passes size and the copy stays inside the
        // file.
        if (bytes > size - offset)
            return Refuse(error, "DDS file truncated in mip level " + std::to_string(i));
        level.bytes.assign(data + offset, data + offset + bytes);
        offset += static_cast<size_t>(bytes);
        image.levels.push_back(std::move(level));
    }
    out = std::move(image);
    return true;
}

} // namespace image::detail
