#pragma once
// Text from a Debian font through FreeType: single glyphs for the font atlas and captions
// painted onto pictures.
#include "tools/datagen/Canvas.h"

#include <cstdint>
#include <string>
#include <vector>

namespace datagen {

struct GlyphImage {
    int width = 0, height = 0;
    int left = 0, top = 0; // bitmap origin relative to the pen on the baseline (top grows up)
    std::vector<uint8_t> coverage;
};

enum class FontFace { Sans, SansBold };
enum class Align { Left, Centre, Right };

class TextRenderer {
public:
    TextRenderer();
    ~TextRenderer();
    TextRenderer(const TextRenderer&) = delete;
    TextRenderer& operator=(const TextRenderer&) = delete;

    // One glyph of a Unicode code point at an em size in pixels, stretched across by xScale.
    GlyphImage Glyph(uint32_t codePoint, float emPixels, float xScale, FontFace face);
    bool HasGlyph(uint32_t codePoint, FontFace face);

    // Width in pixels of an ASCII text at a cap height in pixels.
    float Measure(const std::string& text, float capHeight, FontFace face = FontFace::SansBold);
    // The cap height, at most the given one, at which the text is no wider than maxWidth.
    float FitCapHeight(const std::string& text, float capHeight, float maxWidth, FontFace face = FontFace::SansBold);
    // Paints an ASCII text whose capitals are centred on y; x is the left end, centre or right
    // end by align. An outline of the given width is painted first when it is above 0.
    void Draw(Canvas& canvas, const std::string& text, float x, float y, float capHeight, Colour colour,
              Align align = Align::Centre, FontFace face = FontFace::SansBold, float outline = 0,
              Colour outlineColour = {0, 0, 0, 1});

    // Cap height as a fraction of the em square.
    static constexpr float CapHeightPerEm = 0.729f;

private:
    void* library_ = nullptr;
    void* faces_[2] = {nullptr, nullptr};
};

} // namespace datagen
