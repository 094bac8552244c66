/*
 * Builds a one-level, 32-bit DDS file in a string: magic word, header with the ARGB masks, then
 * the texel words.
 */
#include "harness/DdsPicture.h"

#include "platform/image/DdsFormat.h"

namespace harness {

std::string ArgbDds(uint32_t width, uint32_t height, const std::vector<uint32_t>& texels)
{
    image::DdsHeader h{};
    h.size = sizeof h;
    h.flags = image::DdsdCaps | image::DdsdHeight | image::DdsdWidth | image::DdsdPixelFormat;
    h.width = width;
    h.height = height;
    h.pixelFormat.size = sizeof h.pixelFormat;
    h.pixelFormat.flags = image::DdpfRgb | image::DdpfAlphaPixels;
    h.pixelFormat.rgbBitCount = 32;
    h.pixelFormat.rBitMask = 0xFF0000;
    h.pixelFormat.gBitMask = 0xFF00;
    h.pixelFormat.bBitMask = 0xFF;
    h.pixelFormat.aBitMask = 0xFF000000;
    h.caps = image::DdsCapsTexture;
    std::string out(reinterpret_cast<const char*>(&image::DdsMagic), 4);
    out.append(reinterpret_cast<const char*>(&h), sizeof h);
    // The words go out as they lie in memory, B, G, R, A on a little-endian machine. Their number
    // is not checked here: the caller passes width * height of them.
    out.append(reinterpret_cast<const char*>(texels.data()), texels.size() * sizeof(uint32_t));
    return out;
}

} // namespace harness
