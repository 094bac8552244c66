// The glyph atlas "DATA/sistem/FontTop.dds": a 16 x 16 grid of 64-pixel cells, code c at
// column c % 16 and row c / 16, white with the coverage in alpha. Each glyph is centred in its
// cell and squeezed or widened so that its ink fits the width the game's font advances by.
#include "engine/Font.h"
#include "tools/datagen/Catalogue.h"
#include "tools/datagen/FontLayout.h"
#include "tools/datagen/TextureNames.h"
#include "tools/datagen/Geometry.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace datagen {

namespace {

// Codes 128..159 as the Windows Latin page has them (0: none).
const uint16_t Cp1252High[32] = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                 0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                                 0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

uint32_t CodePointOf(int code)
{
    if (code >= 128 && code < 160)
        return Cp1252High[code - 128];
    if (code == 127)
        return 0;
    return static_cast<uint32_t>(code);
}

// The hints star: the heads-up display draws it once while hints are off and a second time
// over itself while they are on, so its face is faint (a second coat shows plainly) inside a
// solid rim that keeps its shape in both states.
void PaintHintsStar(Canvas& atlas, int cx, int cy, float allowed)
{
    const float outer = allowed / (2 * std::sin(0.4f * Pi)), inner = outer * 0.45f;
    const float mx = cx + FontCell / 2.0f, my = cy + FontCell / 2.0f + outer * (1 - std::cos(0.2f * Pi)) / 2;
    std::vector<Vec2> rim, face;
    for (int i = 0; i < 10; ++i) {
        float a = -Pi / 2 + Pi * static_cast<float>(i) / 5;
        float r = i % 2 ? inner : outer;
        rim.push_back({mx + std::cos(a) * r, my + std::sin(a) * r});
        float f = i % 2 ? inner - 1.6f : outer - 3.6f; // the rim about two texels wide
        face.push_back({mx + std::cos(a) * f, my + std::sin(a) * f});
    }
    Canvas star(FontCell, FontCell, Rgb(0xFFFFFF, 0));
    for (Vec2& p : rim)
        p = {p.x - cx, p.y - cy};
    for (Vec2& p : face)
        p = {p.x - cx, p.y - cy};
    star.FillPolygon(rim, Rgb(0xFFFFFF));
    Canvas hole(FontCell, FontCell, Rgb(0xFFFFFF, 0));
    hole.FillPolygon(face, Rgb(0xFFFFFF));
    for (int y = 0; y < FontCell; ++y)
        for (int x = 0; x < FontCell; ++x) {
            float a = star.At(x, y).a, h = hole.At(x, y).a;
            atlas.At(cx + x, cy + y).a = a * (1 - h) + a * h * 0.4f;
        }
}

} // namespace

void WriteFontAtlas(Context& ctx)
{
    const int cell = FontCell;
    Canvas atlas(cell * 16, cell * 16, Rgb(0xFFFFFF, 0));
    const float em = FontCapHeight / TextRenderer::CapHeightPerEm;
    for (int code = 33; code < 256; ++code) {
        int cx = (code % 16) * cell, cy = (code / 16) * cell;
        float allowed = GlyphWidths[static_cast<size_t>(code)] * static_cast<float>(cell) * 0.92f;
        if (code == '*') {
            PaintHintsStar(atlas, cx, cy, GlyphWidths[static_cast<size_t>(code)] * static_cast<float>(cell) - 1);
            continue;
        }
        uint32_t cp = CodePointOf(code);
        if (cp == 0 || !ctx.text.HasGlyph(cp, FontFace::SansBold)) {
            // No character here: a hollow box, so that nothing is left blank.
            float x0 = cx + cell / 2.0f - allowed * 0.4f, x1 = cx + cell / 2.0f + allowed * 0.4f;
            float y0 = cy + static_cast<float>(FontBaseline - FontCapHeight), y1 = cy + static_cast<float>(FontBaseline);
            atlas.FillRect(x0, y0, x1, y0 + 3, Rgb(0xFFFFFF));
            atlas.FillRect(x0, y1 - 3, x1, y1, Rgb(0xFFFFFF));
            atlas.FillRect(x0, y0, x0 + 3, y1, Rgb(0xFFFFFF));
            atlas.FillRect(x1 - 3, y0, x1, y1, Rgb(0xFFFFFF));
            continue;
        }
        GlyphImage natural = ctx.text.Glyph(cp, em, 1.0f, FontFace::SansBold);
        float scale = natural.width > 0 ? std::clamp(allowed / static_cast<float>(natural.width), 0.5f, 1.2f) : 1.0f;
        if (natural.width > 0 && natural.width * scale > allowed)
            scale = allowed / static_cast<float>(natural.width);
        GlyphImage g = ctx.text.Glyph(cp, em, scale, FontFace::SansBold);
        int ox = cx + (cell - g.width) / 2;
        int oy = cy + FontBaseline - g.top;
        for (int j = 0; j < g.height; ++j)
            for (int i = 0; i < g.width; ++i) {
                int x = ox + i, y = oy + j;
                // Ink stays two texels inside its cell: a filtered glyph must not pick up its neighbour's.
                if (x < cx + 2 || x >= cx + cell - 2 || y < cy + 2 || y >= cy + cell - 2)
                    continue;
                atlas.At(x, y).a = std::max(atlas.At(x, y).a, g.coverage[static_cast<size_t>(j) * g.width + i] / 255.0f);
            }
    }
    WriteTexture(ctx, tex::Font, atlas);
}

} // namespace datagen
