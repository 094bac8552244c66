#pragma once
// Behind the seam: how each texture format is laid out in memory and handed to OpenGL.
#include "platform/gfx/Device.h"

#include <cstdint>

namespace gfx::detail {

struct FormatLayout {
    uint32_t bytesPerPixel = 0; // uncompressed formats
    uint32_t blockBytes = 0;    // DXT: bytes per 4 x 4 block
    uint32_t glFormat = 0, glType = 0; // uncompressed: the upload as it stands in memory
    bool alphaOne = false;      // the format carries no alpha: sample it as 1
};

// False for a format no texture can have.
bool LayoutOf(Format format, FormatLayout& out);
uint32_t RowPitch(const FormatLayout& layout, uint32_t width);
uint32_t RowCount(const FormatLayout& layout, uint32_t height); // rows of pixels or of blocks

} // namespace gfx::detail
