/*
 * Renders text through FreeType into coverage bitmaps and blends them onto a Canvas. The
 * constructor opens both faces once and ends the process if it can't, so the methods use them
 * unchecked. Size and transform persist in a face that the methods share, so Glyph and Measure set
 * both before loading. Draw measures the text to find its start, renders the glyphs, then paints
 * them from the kept copies.
 */
#include "tools/datagen/TextRenderer.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace datagen {

namespace {

const char* const FontFiles[2] = {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
                                  "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"};

FT_Face FaceOf(void* const faces[2], FontFace f) { return static_cast<FT_Face>(faces[f == FontFace::SansBold ? 1 : 0]); }

} // namespace

TextRenderer::TextRenderer()
{
    FT_Library lib = nullptr;
    if (FT_Init_FreeType(&lib) != 0) {
        std::fprintf(stderr, "datagen: FreeType did not start\n");
        std::exit(1);
    }
    library_ = lib;
    for (int i = 0; i < 2; ++i) {
        FT_Face face = nullptr;
        if (FT_New_Face(lib, FontFiles[i], 0, &face) != 0) {
            std::fprintf(stderr, "datagen: cannot open %s (install fonts-dejavu-core)\n", FontFiles[i]);
            std::exit(1);
        }
        faces_[i] = face;
    }
}

TextRenderer::~TextRenderer()
{
    // Faces go before the library: FT_Done_FreeType also frees the faces still open, and closing
    // one after that would touch freed memory.
    for (void* f : faces_)
        if (f)
            FT_Done_Face(static_cast<FT_Face>(f));
    if (library_)
        FT_Done_FreeType(static_cast<FT_Library>(library_));
}

// FreeType answers index 0 for a code point the font doesn't map.
bool TextRenderer::HasGlyph(uint32_t codePoint, FontFace face) { return FT_Get_Char_Index(FaceOf(faces_, face), codePoint) != 0; }

GlyphImage TextRenderer::Glyph(uint32_t codePoint, float emPixels, float xScale, FontFace f)
{
    FT_Face face = FaceOf(faces_, f);
    // Sizes are in 1/64 pixel, as a point is a pixel at 72 dpi: 20 pixels become 1280. The height
    // 0 means the same as the width.
    FT_Set_Char_Size(face, static_cast<FT_F26Dot6>(std::lround(emPixels * 64)), 0, 72, 72);
    // 16.16 fixed point: an xScale of 1.5 becomes 98304, while y keeps the factor 1.
    FT_Matrix m{static_cast<FT_Fixed>(std::lround(xScale * 65536.0)), 0, 0, 0x10000};
    FT_Set_Transform(face, &m, nullptr);
    GlyphImage g;
    if (FT_Load_Char(face, codePoint, FT_LOAD_RENDER | FT_LOAD_NO_HINTING) != 0)
        return g;
    const FT_Bitmap& bm = face->glyph->bitmap;
    g.width = static_cast<int>(bm.width);
    g.height = static_cast<int>(bm.rows);
    g.left = face->glyph->bitmap_left;
    g.top = face->glyph->bitmap_top;
    g.coverage.resize(static_cast<size_t>(g.width) * g.height);
    // Copied row by row because FreeType's rows are pitch bytes apart, which may differ from the
    // width; coverage is packed tightly.
    for (int y = 0; y < g.height; ++y)
        for (int x = 0; x < g.width; ++x)
            g.coverage[static_cast<size_t>(y) * g.width + x] = bm.buffer[y * bm.pitch + x];
    return g;
}

float TextRenderer::Measure(const std::string& text, float capHeight, FontFace f)
{
    FT_Face face = FaceOf(faces_, f);
    float em = capHeight / CapHeightPerEm;
    FT_Set_Char_Size(face, static_cast<FT_F26Dot6>(std::lround(em * 64)), 0, 72, 72);
    // Clears the stretch a Glyph call may have left, which would scale the advances too.
    FT_Set_Transform(face, nullptr, nullptr);
    float w = 0;
    for (unsigned char c : text)
        if (FT_Load_Char(face, c, FT_LOAD_NO_HINTING) == 0)
            w += static_cast<float>(face->glyph->advance.x) / 64.0f;
    return w;
}

float TextRenderer::FitCapHeight(const std::string& text, float capHeight, float maxWidth, FontFace face)
{
    float w = Measure(text, capHeight, face);
    // Width grows in proportion to cap height, so one step is enough: 20 high and 300 wide, with
    // 150 allowed, gives 10.
    return w > maxWidth ? capHeight * maxWidth / w : capHeight;
}

void TextRenderer::Draw(Canvas& canvas, const std::string& text, float x, float y, float capHeight, Colour colour,
                        Align align, FontFace f, float outline, Colour outlineColour)
{
    float width = Measure(text, capHeight, f);
    float pen = align == Align::Left ? x : align == Align::Centre ? x - width / 2 : x - width;
    // With y 100 and cap height 20 the baseline is 110, so capitals span 90 to 110.
    float baseline = y + capHeight / 2;
    FT_Face face = FaceOf(faces_, f);
    float em = capHeight / CapHeightPerEm;
    struct Placed {
        GlyphImage g;
        float x;
    };
    std::vector<Placed> glyphs;
    for (unsigned char c : text) {
        GlyphImage g = Glyph(c, em, 1.0f, f);
        glyphs.push_back({g, pen});
        // Glyph leaves its advance in the face's slot, so it must be read before the next load
        // overwrites it.
        pen += static_cast<float>(face->glyph->advance.x) / 64.0f;
    }
    auto paint = [&](Colour col, float dx, float dy) {
        for (const Placed& p : glyphs) {
            int ox = static_cast<int>(std::lround(p.x + dx)) + p.g.left;
            int oy = static_cast<int>(std::lround(baseline + dy)) - p.g.top;
            for (int j = 0; j < p.g.height; ++j)
                for (int i = 0; i < p.g.width; ++i)
                    canvas.Blend(ox + i, oy + j, col, p.g.coverage[static_cast<size_t>(j) * p.g.width + i] / 255.0f);
        }
    };
    if (outline > 0) {
        // The outline is the whole text painted 12 times around a circle; the final paint then
        // covers the middle.
        const int steps = 12;
        for (int k = 0; k < steps; ++k) {
            float a = 2 * Pi * static_cast<float>(k) / steps;
            paint(outlineColour, std::cos(a) * outline, std::sin(a) * outline);
        }
    }
    paint(colour, 0, 0);
}

} // namespace datagen
