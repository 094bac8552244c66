// JPEG through libjpeg, from memory, to opaque 32-bit ARGB (bytes B, G, R, A), rows top first.
#include "platform/image/ImageDecoders.h"

#include <csetjmp>
#include <cstdio>
// libjpeg's header needs size_t and FILE declared first.
#include <jpeglib.h>

namespace image::detail {

namespace {

// A progressive file may hold any number of scans, each a full pass over the picture;
// real ones have about ten.
constexpr int MaxScans = 200;

struct JpegErrors {
    jpeg_error_mgr manager;
    jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
    jpeg_progress_mgr progress;
};

void OnError(j_common_ptr info)
{
    auto* errors = reinterpret_cast<JpegErrors*>(info->err);
    info->err->format_message(info, errors->message);
    std::longjmp(errors->jump, 1);
}

// Warnings (a truncated or corrupt stream that libjpeg would patch over) are counted, not printed.
void OnMessage(j_common_ptr info, int level)
{
    if (level < 0)
        ++info->err->num_warnings;
}

void OnProgress(j_common_ptr info)
{
    auto* decompress = reinterpret_cast<j_decompress_ptr>(info);
    if (decompress->input_scan_number > MaxScans) {
        auto* errors = reinterpret_cast<JpegErrors*>(info->err);
        std::snprintf(errors->message, sizeof errors->message, "too many scans");
        std::longjmp(errors->jump, 1);
    }
}

struct JpegContext {
    jpeg_decompress_struct info;
    JpegErrors errors;
    std::vector<uint8_t> row;
};

// Only plain data lives in this frame, so the jump back from an error skips no destructor.
bool Decode(JpegContext& c, const uint8_t* data, size_t size, Image& image, std::string* error)
{
    if (setjmp(c.errors.jump))
        return Refuse(error, std::string("JPEG refused: ") + c.errors.message);
    jpeg_mem_src(&c.info, data, static_cast<unsigned long>(size));
    jpeg_read_header(&c.info, TRUE);
    if (!DimensionsAcceptable(c.info.image_width, c.info.image_height, error))
        return false;
    c.info.out_color_space = JCS_RGB;
    c.info.progress = &c.errors.progress;
    jpeg_start_decompress(&c.info);
    if (c.info.output_components != 3)
        return Refuse(error, "JPEG refused: unexpected colour layout");
    uint32_t width = c.info.output_width, height = c.info.output_height;
    MipLevel& level = image.levels.emplace_back();
    level.width = width;
    level.height = height;
    level.bytes.resize(size_t{width} * height * 4);
    c.row.resize(size_t{width} * 3);
    while (c.info.output_scanline < height) {
        uint8_t* dest = level.bytes.data() + size_t{c.info.output_scanline} * width * 4;
        JSAMPROW rows[1] = {c.row.data()};
        if (jpeg_read_scanlines(&c.info, rows, 1) != 1)
            return Refuse(error, "JPEG refused: no scanline");
        for (uint32_t x = 0; x < width; ++x) {
            dest[x * 4 + 0] = c.row[x * 3 + 2];
            dest[x * 4 + 1] = c.row[x * 3 + 1];
            dest[x * 4 + 2] = c.row[x * 3 + 0];
            dest[x * 4 + 3] = 255;
        }
    }
    jpeg_finish_decompress(&c.info);
    if (c.errors.manager.num_warnings > 0)
        return Refuse(error, "JPEG refused: damaged or truncated data");
    image.format = gfx::Format::A8R8G8B8;
    image.width = width;
    image.height = height;
    return true;
}

} // namespace

bool DecodeJpeg(const uint8_t* data, size_t size, Image& out, std::string* error)
{
    JpegContext c{};
    c.info.err = jpeg_std_error(&c.errors.manager);
    c.errors.manager.error_exit = OnError;
    c.errors.manager.emit_message = OnMessage;
    c.errors.progress.progress_monitor = OnProgress;
    if (setjmp(c.errors.jump)) {
        jpeg_destroy_decompress(&c.info);
        return Refuse(error, "JPEG reader could not start");
    }
    jpeg_create_decompress(&c.info);
    Image image;
    bool ok = Decode(c, data, size, image, error);
    jpeg_destroy_decompress(&c.info);
    if (ok)
        out = std::move(image);
    return ok;
}

} // namespace image::detail
