/*
 * Writes 8-bit RGBA pixels to a PNG file through libpng and stdio, and returns true only when the
 * file has also closed without error.
 */
#include "platform/image/PngWriter.h"

#include "platform/system/Paths.h"

#include <png.h>

#include <cstdio>
#include <vector>

namespace image {

bool WritePng(const std::string& path, const uint8_t* rgba, int width, int height)
{
    if (!rgba || width <= 0 || height <= 0)
        return false;
    std::FILE* f = plat::OpenFile(path, "wb");
    if (!f)
        return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!png || !info) {
        png_destroy_write_struct(&png, &info);
        std::fclose(f);
        return false;
    }
    // Built before setjmp, so a jump back from libpng skips no constructor or destructor. The
    // const_cast only serves libpng's signature: writing reads the rows and leaves them unchanged.
    std::vector<png_bytep> rows(static_cast<size_t>(height));
    for (int y = 0; y < height; ++y)
        rows[static_cast<size_t>(y)] = const_cast<png_bytep>(rgba + static_cast<size_t>(y) * width * 4);
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        std::fclose(f);
        return false;
    }
    png_init_io(png, f);
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8, PNG_COLOR_TYPE_RGBA,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    png_write_image(png, rows.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    // Buffered data may reach the disk only here, so a full disk can first show as a failing
    // fclose.
    return std::fclose(f) == 0;
}

} // namespace image
