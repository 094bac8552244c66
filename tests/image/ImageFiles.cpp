/*
 * Builds complete picture files as byte vectors for the decoder tests. MakeDds fills in a header
 * from a DdsLayout and appends the payload as given, while MakePng and MakeJpeg feed pixels to
 * libpng and libjpeg and gather the output in memory. The DDS writer does not compare the payload
 * with the dimensions, so a test can describe a picture larger than its data.
 */
#include "ImageFiles.h"

#include <jpeglib.h>
#include <png.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

namespace imagetest {

using namespace image;

// The values are flags, fourCC, bits per pixel, then the red, green, blue and alpha masks. Masks
// apply to the little-endian word, so A8R8G8B8 lies in memory as blue, green, red, alpha.
DdsLayout DdsA8R8G8B8() { return {DdpfRgb | DdpfAlphaPixels, 0, 32, 0xFF0000, 0xFF00, 0xFF, 0xFF000000}; }
DdsLayout DdsX8R8G8B8() { return {DdpfRgb, 0, 32, 0xFF0000, 0xFF00, 0xFF, 0}; }
DdsLayout DdsR5G6B5() { return {DdpfRgb, 0, 16, 0xF800, 0x7E0, 0x1F, 0}; }
DdsLayout DdsA1R5G5B5() { return {DdpfRgb | DdpfAlphaPixels, 0, 16, 0x7C00, 0x3E0, 0x1F, 0x8000}; }
DdsLayout DdsA4R4G4B4() { return {DdpfRgb | DdpfAlphaPixels, 0, 16, 0xF00, 0xF0, 0xF, 0xF000}; }

// Exactly four characters are copied, without a terminator, so code must have at least four. The
// bit count and masks stay 0.
DdsLayout DdsFourCC(const char* code)
{
    DdsLayout l;
    l.flags = DdpfFourCC;
    std::memcpy(&l.fourCC, code, 4);
    return l;
}

void Put16(Bytes& out, uint32_t v)
{
    out.push_back(static_cast<uint8_t>(v));
    out.push_back(static_cast<uint8_t>(v >> 8));
}

// Low half first makes the whole word little-endian: 0x80FF0000 is written as 00 00 FF 80.
void Put32(Bytes& out, uint32_t v)
{
    Put16(out, v & 0xFFFF);
    Put16(out, v >> 16);
}

Bytes MakeDds(const DdsLayout& layout, uint32_t width, uint32_t height, uint32_t mips, const Bytes& payload)
{
    // Zeroed first, so the fields not set below, caps2 among them, are 0 in the file.
    DdsHeader h{};
    h.size = sizeof h;
    h.flags = DdsdCaps | DdsdHeight | DdsdWidth | DdsdPixelFormat | (mips > 1 ? DdsdMipMapCount : 0);
    h.height = height;
    h.width = width;
    h.mipMapCount = mips > 1 ? mips : 0;
    h.pixelFormat.size = sizeof h.pixelFormat;
    h.pixelFormat.flags = layout.flags;
    h.pixelFormat.fourCC = layout.fourCC;
    h.pixelFormat.rgbBitCount = layout.bits;
    h.pixelFormat.rBitMask = layout.r;
    h.pixelFormat.gBitMask = layout.g;
    h.pixelFormat.bBitMask = layout.b;
    h.pixelFormat.aBitMask = layout.a;
    h.caps = DdsCapsTexture | (mips > 1 ? DdsCapsComplex | DdsCapsMipMap : 0);
    Bytes out;
    Put32(out, DdsMagic);
    // The header goes out as it lies in memory, which matches the file format on a little-endian
    // machine.
    const auto* p = reinterpret_cast<const uint8_t*>(&h);
    out.insert(out.end(), p, p + sizeof h);
    out.insert(out.end(), payload.begin(), payload.end());
    return out;
}

namespace {

// libpng hands over the file in pieces, so each call appends to the vector registered with
// png_set_write_fn.
void PngWrite(png_structp png, png_bytep data, size_t length)
{
    auto* out = static_cast<Bytes*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + length);
}

// Nothing is buffered here. With a null callback libpng would use its own flush, which takes the
// io pointer for a FILE.
void PngFlush(png_structp) {}

} // namespace

Bytes MakePng(const std::vector<uint8_t>& rgba, int width, int height, int colourType, int bitDepth, bool interlaced)
{
    Bytes out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    // libpng reports a fatal error by jumping back to this point, so it must be set up before the
    // calls that write.
    if (setjmp(png_jmpbuf(png)))
        throw std::runtime_error("png writer failed");
    png_set_write_fn(png, &out, PngWrite, PngFlush);
    png_set_IHDR(png, info, width, height, bitDepth, colourType, interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    // The samples of each row in the file's own layout.
    std::vector<std::vector<uint8_t>> rows(static_cast<size_t>(height));
    std::vector<png_color> palette;
    std::vector<png_byte> paletteAlpha;
    for (int y = 0; y < height; ++y) {
        auto& row = rows[static_cast<size_t>(y)];
        for (int x = 0; x < width; ++x) {
            // The source has four bytes per texel whatever the colour type; only the row being
            // built changes its layout.
            const uint8_t* p = &rgba[(static_cast<size_t>(y) * width + x) * 4];
            switch (colourType) {
            case PNG_COLOR_TYPE_RGBA:
                row.insert(row.end(), p, p + 4);
                break;
            case PNG_COLOR_TYPE_RGB:
                row.insert(row.end(), p, p + 3);
                break;
            case PNG_COLOR_TYPE_GRAY: // 16 bits, big-endian: the value twice
                // Only red is read. Doubling the byte multiplies it by 257 (0x64 becomes 0x6464),
                // so reducing to 8 bits gives the same value back.
                row.push_back(p[0]);
                row.push_back(p[0]);
                break;
            case PNG_COLOR_TYPE_PALETTE: {
                // An entry is a colour together with its alpha, so one colour at two alphas takes
                // two entries. Both vectors grow together and share the index, which is stored in
                // one byte: at most 256 distinct texels.
                size_t i = 0;
                while (i < palette.size() && !(palette[i].red == p[0] && palette[i].green == p[1] &&
                                                palette[i].blue == p[2] && paletteAlpha[i] == p[3]))
                    ++i;
                if (i == palette.size()) {
                    palette.push_back({p[0], p[1], p[2]});
                    paletteAlpha.push_back(p[3]);
                }
                row.push_back(static_cast<uint8_t>(i));
                break;
            }
            }
        }
    }
    // Both must be set before png_write_info, which writes these chunks ahead of the image data.
    if (colourType == PNG_COLOR_TYPE_PALETTE) {
        png_set_PLTE(png, info, palette.data(), static_cast<int>(palette.size()));
        png_set_tRNS(png, info, paletteAlpha.data(), static_cast<int>(paletteAlpha.size()), nullptr);
    }
    std::vector<png_bytep> pointers;
    for (auto& row : rows)
        pointers.push_back(row.data());
    png_write_info(png, info);
    // Takes all rows at once and makes the Adam7 passes itself when the picture is interlaced.
    png_write_image(png, pointers.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return out;
}

Bytes MakeJpeg(const std::vector<uint8_t>& pixels, int width, int height, int components)
{
    jpeg_compress_struct c{};
    jpeg_error_mgr errors{};
    // The error handler has to be in place before jpeg_create_compress, which may already report
    // through it.
    c.err = jpeg_std_error(&errors);
    jpeg_create_compress(&c);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    // libjpeg allocates the buffer and may replace it as it grows; pointer and size are final only
    // after jpeg_finish_compress.
    jpeg_mem_dest(&c, &buffer, &size);
    c.image_width = static_cast<JDIMENSION>(width);
    c.image_height = static_cast<JDIMENSION>(height);
    c.input_components = components;
    c.in_color_space = components == 1 ? JCS_GRAYSCALE : JCS_RGB;
    // Defaults depend on in_color_space, so that comes first, and they set the sampling factors,
    // so the loop below must come after.
    jpeg_set_defaults(&c);
    jpeg_set_quality(&c, 100, TRUE);
    // No chroma subsampling: flat 8 x 8 blocks then come back nearly exact.
    for (int i = 0; i < c.num_components; ++i)
        c.comp_info[i].h_samp_factor = c.comp_info[i].v_samp_factor = 1;
    jpeg_start_compress(&c, TRUE);
    // jpeg_write_scanlines advances next_scanline, which ends the loop.
    while (c.next_scanline < c.image_height) {
        JSAMPROW row = const_cast<JSAMPROW>(&pixels[static_cast<size_t>(c.next_scanline) * width * components]);
        jpeg_write_scanlines(&c, &row, 1);
    }
    jpeg_finish_compress(&c);
    Bytes out(buffer, buffer + size);
    jpeg_destroy_compress(&c);
    // The buffer came from malloc inside libjpeg and belongs to the caller; destroying the
    // compressor does not release it.
    std::free(buffer);
    return out;
}

} // namespace imagetest
