/*
 * Parses a DDS file held in memory, in a strict order: the header is checked first, then the sizes
 * of all levels are added up and compared with the file's length, and only then are pixels read.
 * Only level 0 is decoded; the smaller levels just have to be the right size. On failure the
 * fields of out may already be partly set, so a caller should use them only after a true result.
 */
#include "tools/datagen/DdsReader.h"

#include "platform/image/DdsFormat.h"
#include "tools/datagen/DxtCodec.h"

#include <algorithm>
#include <cstring>

namespace datagen {

namespace {

// Always returns false, so that a caller can set the message and leave in one statement; error may
// be null.
bool Refuse(std::string* error, const std::string& why)
{
    if (error)
        *error = why;
    return false;
}

} // namespace

bool ReadDds(const std::string& bytes, DdsInfo& out, std::string* error)
{
    using namespace image;
    if (bytes.size() < 4 + sizeof(DdsHeader))
        return Refuse(error, "short file");
    uint32_t magic;
    DdsHeader h;
    // Copied rather than read through a cast pointer, because the string's bytes need not be
    // aligned for the header.
    std::memcpy(&magic, bytes.data(), 4);
    std::memcpy(&h, bytes.data() + 4, sizeof h);
    if (magic != DdsMagic || h.size != sizeof(DdsHeader) || h.pixelFormat.size != sizeof(DdsPixelFormat))
        return Refuse(error, "not a DDS header");
    // The upper limit also keeps the casts to int and the size sums small: 4096 x 4096 x 4 bytes
    // is 64 MiB.
    if (h.width == 0 || h.height == 0 || h.width > 4096 || h.height > 4096)
        return Refuse(error, "bad size");
    bool compressed = (h.pixelFormat.flags & DdpfFourCC) != 0;
    if (compressed) {
        if (h.pixelFormat.fourCC == 0x31545844u)
            out.format = TextureFormat::Dxt1;
        else if (h.pixelFormat.fourCC == 0x35545844u)
            out.format = TextureFormat::Dxt5;
        else
            return Refuse(error, "unknown four-character code");
    } else {
        if (h.pixelFormat.rgbBitCount != 32 || h.pixelFormat.rBitMask != 0x00FF0000 || h.pixelFormat.aBitMask != 0xFF000000)
            return Refuse(error, "not A8R8G8B8");
        out.format = TextureFormat::Argb8;
    }
    out.width = static_cast<int>(h.width);
    out.height = static_cast<int>(h.height);
    // Without the flag the count field is not meaningful, and the file holds a single level.
    out.levels = (h.flags & DdsdMipMapCount) ? static_cast<int>(h.mipMapCount) : 1;
    // A huge count that turns negative in the cast is caught by the first test; the second stops
    // at the level that reaches 1 x 1.
    if (out.levels < 1 || out.levels > MipLevelCount(out.width, out.height))
        return Refuse(error, "bad mip count");
    size_t at = 4 + sizeof(DdsHeader), first = 0;
    int w = out.width, hh = out.height;
    for (int i = 0; i < out.levels; ++i) {
        // A 4 x 4 A8R8G8B8 picture with three levels needs 64 + 16 + 4 = 84 bytes after the
        // header.
        size_t size = compressed ? DxtSize(w, hh, out.format == TextureFormat::Dxt5) : static_cast<size_t>(w) * hh * 4;
        if (i == 0)
            first = at;
        at += size;
        w = std::max(1, w / 2);
        hh = std::max(1, hh / 2);
    }
    // An exact match refuses both cut-off files and trailing bytes, and guarantees that level 0
    // lies wholly within the data.
    if (at != bytes.size())
        return Refuse(error, "file size does not match the levels");
    const uint8_t* level0 = reinterpret_cast<const uint8_t*>(bytes.data()) + first;
    if (compressed) {
        out.rgba = DecodeDxt(level0, out.width, out.height, out.format == TextureFormat::Dxt5);
    } else {
        out.rgba.resize(static_cast<size_t>(out.width) * out.height * 4);
        for (size_t p = 0; p < out.rgba.size(); p += 4) {
            // The file holds B, G, R, A; red and blue change places, undoing the swap in
            // EncodeDds.
            out.rgba[p] = level0[p + 2];
            out.rgba[p + 1] = level0[p + 1];
            out.rgba[p + 2] = level0[p];
            out.rgba[p + 3] = level0[p + 3];
        }
    }
    return true;
}

} // namespace datagen
