// PNG through libpng, from memory, to 32-bit ARGB (bytes B, G, R, A), rows top first.
#include "platform/image/ImageDecoders.h"

#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <cstring>

namespace image::detail {

namespace {

// State shared with libpng's callbacks, which reach it through both the error pointer and the read
// pointer. rows lives here rather than in Decode, so a jump out of Decode still leaves it to
// DecodePng to destroy.
struct PngSource {
    const uint8_t* data;
    size_t size;
    size_t offset;
    char message[160];
    std::vector<png_bytep> rows;
};

// libpng's own error path ends in png_longjmp; nothing in these frames needs destroying.
void OnError(png_structp png, png_const_charp message)
{
    auto* source = static_cast<PngSource*>(png_get_error_ptr(png));
    std::snprintf(source->message, sizeof source->message, "%s", message ? message : "error");
    png_longjmp(png, 1);
}

// Warnings are dropped and do not refuse the file; only errors do.
void OnWarning(png_structp, png_const_charp) {}

void ReadFromMemory(png_structp png, png_bytep out, size_t length)
{
    auto* source = static_cast<PngSource*>(png_get_io_ptr(png));
    // offset never exceeds size, so the subtraction cannot wrap; png_error does not return, so the
    // memcpy is not reached.
    if (length > source->size - source->offset)
        png_error(png, "file truncated");
    std::memcpy(out, source->data + source->offset, length);
    source->offset += length;
}

// Everything between setjmp and the last libpng call: only plain data lives here, so the
// jump back from an error skips no destructor.
bool Decode(png_structp png, png_infop info, PngSource& source, Image& image, std::string* error)
{
    png_uint_32 width = 0, height = 0;
    if (setjmp(png_jmpbuf(png)))
        return Refuse(error, std::string("PNG refused: ") + source.message);
    png_set_read_fn(png, &source, ReadFromMemory);
    png_set_user_limits(png, MaxSide, MaxSide);
    png_set_chunk_malloc_max(png, 8u << 20);
    png_read_info(png, info);
    width = png_get_image_width(png, info);
    height = png_get_image_height(png, info);
    // The user limits bound each side; this bounds the area too, before the pixel buffer is sized.
    if (!DimensionsAcceptable(width, height, error))
        return false;
    int colourType = png_get_color_type(png, info);
    // From here each source layout becomes four bytes a pixel: palettes, low bit depths and tRNS
    // are expanded, 16-bit samples cut to 8, grey spread to three channels, missing alpha filled
    // with 0xFF, red and blue swapped.
    png_set_expand(png);
    png_set_strip_16(png);
    if (colourType == PNG_COLOR_TYPE_GRAY || colourType == PNG_COLOR_TYPE_GRAY_ALPHA)
        png_set_gray_to_rgb(png);
    png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
    png_set_bgr(png);
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
    // Rows stand width * 4 bytes apart in the buffer, so a longer row would spill into the next
    // and past the end. The size reflects the transforms only after png_read_update_info.
    if (png_get_rowbytes(png, info) != size_t{width} * 4)
        png_error(png, "unexpected row layout");

    MipLevel& level = image.levels.emplace_back();
    level.width = width;
    level.height = height;
    level.bytes.resize(size_t{width} * height * 4);
    source.rows.resize(height);
    for (png_uint_32 y = 0; y < height; ++y)
        source.rows[y] = level.bytes.data() + size_t{y} * width * 4;
    png_read_image(png, source.rows.data());
    // Reads on to the end chunk, so a file cut off after its pixels is refused too.
    png_read_end(png, nullptr);
    image.format = gfx::Format::A8R8G8B8;
    image.width = width;
    image.height = height;
    return true;
}

} // namespace

bool DecodePng(const uint8_t* data, size_t size, Image& out, std::string* error)
{
    PngSource source{data, size, 0, "error", {}};
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &source, OnError, OnWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!png || !info) {
        png_destroy_read_struct(&png, &info, nullptr);
        return Refuse(error, "PNG reader could not start");
    }
    Image image;
    bool ok = Decode(png, info, source, image, error);
    png_destroy_read_struct(&png, &info, nullptr);
    if (ok)
        out = std::move(image);
    return ok;
}

} // namespace image::detail
