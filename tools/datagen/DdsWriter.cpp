/*
 * Builds a complete DDS file in memory: magic number, header, then every mip level from full size
 * down to 1 x 1 without gaps. The level count, the halving in Canvas and the size walk in ReadDds
 * must all round the same way, or the reader refuses the file.
 */
#include "tools/datagen/DdsWriter.h"

#include "platform/image/DdsFormat.h"
#include "tools/datagen/DxtCodec.h"

#include <algorithm>
#include <cstring>

namespace datagen {

// Each side halves rounding down and stops at 1, until both are 1: 8 x 2, 4 x 1, 2 x 1, 1 x 1
// makes four levels.
int MipLevelCount(int width, int height)
{
    int levels = 1;
    while (width > 1 || height > 1) {
        width = std::max(1, width / 2);
        height = std::max(1, height / 2);
        ++levels;
    }
    return levels;
}

std::string EncodeDds(const Canvas& picture, TextureFormat format)
{
    using namespace image;
    const int w = picture.Width(), h = picture.Height();
    const int levels = MipLevelCount(w, h);
    const bool compressed = format != TextureFormat::Argb8;
    const bool alpha = format == TextureFormat::Dxt5;

    // The braces zero the header, so fields not set below are written as 0.
    DdsHeader hd{};
    hd.size = sizeof(DdsHeader);
    hd.flags = DdsdCaps | DdsdHeight | DdsdWidth | DdsdPixelFormat | DdsdMipMapCount |
               (compressed ? DdsdLinearSize : DdsdPitch);
    hd.height = static_cast<uint32_t>(h);
    hd.width = static_cast<uint32_t>(w);
    // The field has two meanings, told apart by the flag set above: the byte size of level 0 when
    // compressed, otherwise the bytes in one row, such as 1024 for a width of 256.
    hd.pitchOrLinearSize = compressed ? static_cast<uint32_t>(DxtSize(w, h, alpha)) : static_cast<uint32_t>(w * 4);
    hd.mipMapCount = static_cast<uint32_t>(levels);
    hd.pixelFormat.size = sizeof(DdsPixelFormat);
    if (compressed) {
        hd.pixelFormat.flags = DdpfFourCC;
        hd.pixelFormat.fourCC = alpha ? 0x35545844u /* "DXT5" */ : 0x31545844u /* "DXT1" */;
    } else {
        hd.pixelFormat.flags = DdpfRgb | DdpfAlphaPixels;
        hd.pixelFormat.rgbBitCount = 32;
        hd.pixelFormat.rBitMask = 0x00FF0000;
        hd.pixelFormat.gBitMask = 0x0000FF00;
        hd.pixelFormat.bBitMask = 0x000000FF;
        hd.pixelFormat.aBitMask = 0xFF000000;
    }
    // A 1 x 1 picture has no smaller levels, so it is not marked as a mip chain.
    hd.caps = DdsCapsTexture | (levels > 1 ? DdsCapsMipMap | DdsCapsComplex : 0);

    std::string out;
    uint32_t magic = DdsMagic;
    out.append(reinterpret_cast<const char*>(&magic), 4);
    out.append(reinterpret_cast<const char*>(&hd), sizeof hd);

    Canvas level = picture;
    for (int i = 0; i < levels; ++i) {
        // Rounding to bytes happens only for output; the next level is halved from the float
        // pixels, so rounding errors do not build up down the chain.
        std::vector<uint8_t> rgba = level.ToRgba8();
        if (compressed) {
            std::vector<uint8_t> blocks = EncodeDxt(rgba, level.Width(), level.Height(), alpha);
            out.append(reinterpret_cast<const char*>(blocks.data()), blocks.size());
        } else {
            for (size_t p = 0; p < rgba.size(); p += 4) {
                // The masks in the header describe a little-endian 32-bit value with alpha on top,
                // which puts blue first in the file.
                const char bgra[4] = {static_cast<char>(rgba[p + 2]), static_cast<char>(rgba[p + 1]),
                                      static_cast<char>(rgba[p]), static_cast<char>(rgba[p + 3])};
                out.append(bgra, 4);
            }
        }
        if (i + 1 < levels)
            level = level.Halved();
    }
    return out;
}

} // namespace datagen
