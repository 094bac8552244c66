#include "platform/gfx/TextureFormats.h"

#include "platform/gfx/GlFunctions.h"

namespace gfx::detail {

bool LayoutOf(Format format, FormatLayout& out)
{
    out = FormatLayout{};
    // The packed formats go to OpenGL as they are: the "reversed" packed types read the
    // components from the low bits up, as B, G, R, A, which is how these words are laid out.
    switch (format) {
    case Format::A8R8G8B8: out = {4, 0, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, false}; return true;
    case Format::X8R8G8B8: out = {4, 0, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, true}; return true;
    case Format::R5G6B5: out = {2, 0, GL_RGB, GL_UNSIGNED_SHORT_5_6_5, true}; return true;
    case Format::X1R5G5B5: out = {2, 0, GL_BGRA, GL_UNSIGNED_SHORT_1_5_5_5_REV, true}; return true;
    case Format::A1R5G5B5: out = {2, 0, GL_BGRA, GL_UNSIGNED_SHORT_1_5_5_5_REV, false}; return true;
    case Format::A4R4G4B4: out = {2, 0, GL_BGRA, GL_UNSIGNED_SHORT_4_4_4_4_REV, false}; return true;
    case Format::Dxt1: out.blockBytes = 8; return true;
    case Format::Dxt3:
    case Format::Dxt5: out.blockBytes = 16; return true;
    default: return false;
    }
}

uint32_t RowPitch(const FormatLayout& layout, uint32_t width)
{
    return layout.blockBytes ? (width + 3) / 4 * layout.blockBytes : width * layout.bytesPerPixel;
}

uint32_t RowCount(const FormatLayout& layout, uint32_t height) { return layout.blockBytes ? (height + 3) / 4 : height; }

} // namespace gfx::detail
