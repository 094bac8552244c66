/*
 * Describes texture atlases as lists of painted swatches, and turns such a list into pixels. A
 * per-subject accessor builds its Atlas once, on first use, and hands out a reference to it;
 * AllAtlases gathers their addresses. PaintAtlas walks the swatches of an atlas in order and has
 * PaintSwatch fill one square for each, while CellUv gives the texture rectangle of the same cell
 * number, so the two must agree on the numbering: left to right, then down. The ground textures
 * are the exception: they are painted whole as tiles that repeat and are not atlases. The noise
 * comes from explicit seeds, so the same seed gives the same picture.
 */
#include "tools/datagen/Atlases.h"

#include "tools/datagen/Rng.h"

#include <algorithm>
#include <cmath>

namespace datagen {

namespace {

// Eased step from 0 at e0 to 1 at e1, flat at both ends, so painted edges show no crease. Halfway
// gives exactly 0.5: Smooth(0.45, 0.5, 0.475) has t = 0.5 and returns 0.25 * 2. The two edges must
// differ, since their difference is the divisor.
float Smooth(float e0, float e1, float x)
{
    float t = std::clamp((x - e0) / (e1 - e0), 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

// Uses floor rather than a cast so that negative input still lands in 0 to 1: Fract(-0.25) is
// 0.75, not -0.25.
float Fract(float x) { return x - std::floor(x); }

// Value noise over a square of `period` cells that repeats: its right edge matches its left.
float RepeatingNoise(float x, float y, int period, uint32_t seed)
{
    // Floor, not truncation, picks the lattice cell, so that tx and ty stay in 0 to 1 for negative
    // coordinates too; Ripples passes those for the border outside its inset square.
    int ix = static_cast<int>(std::floor(x)), iy = static_cast<int>(std::floor(y));
    float tx = x - ix, ty = y - iy;
    // Easing the weights brings the slope to zero at the lattice points, which hides the grid that
    // plain linear blending would show.
    tx = tx * tx * (3 - 2 * tx);
    ty = ty * ty * (3 - 2 * ty);
    // The remainder is taken twice because % keeps the sign in C++: with period 12, index -1 gives
    // -1, then 11, then 11. Index 12 wraps to 0, which is what makes the right edge meet the left.
    auto h = [&](int i, int j) { return HashNoise(((i % period) + period) % period, ((j % period) + period) % period, seed); };
    float a = h(ix, iy) + (h(ix + 1, iy) - h(ix, iy)) * tx;
    float b = h(ix, iy + 1) + (h(ix + 1, iy + 1) - h(ix, iy + 1)) * tx;
    return a + (b - a) * ty;
}

} // namespace

// The position of a swatch in cells becomes its cell number, so inserting one in the middle shifts
// the texture coordinates of those after it. There must be no more than grid * grid swatches;
// fewer is fine and leaves the rest of the atlas in the background colour.
Atlas MakeAtlas(const std::string& path, int grid, std::vector<Swatch> cells, TextureFormat format)
{
    Atlas a;
    a.path = path;
    a.grid = grid;
    a.cells = std::move(cells);
    a.format = format;
    return a;
}

// The inset is a fraction of the cell, taken off all four sides so that filtering at the rim does
// not pull in the neighbouring swatch. For cell 9 of an 8 by 8 grid, u and v start at 0.125; an
// inset of 0.1 narrows the span to 0.1375 .. 0.2375.
UvRect CellUv(const Atlas& atlas, int cell, float inset)
{
    float size = 1.0f / static_cast<float>(atlas.grid);
    float u = static_cast<float>(cell % atlas.grid) * size, v = static_cast<float>(cell / atlas.grid) * size;
    return {u + size * inset, v + size * inset, u + size * (1 - inset), v + size * (1 - inset)};
}

// Fills the pixels from x0, y0 up to but not including x1, y1. The pattern is worked out in cell
// units, s across and t down, both 0 to 1, so a swatch looks alike at different cell sizes apart
// from its pixel-sized grain and edges. What param means depends on the pattern: a number of
// spots, or repeats per cell.
void PaintSwatch(Canvas& canvas, int x0, int y0, int x1, int y1, const Swatch& sw, uint32_t seed)
{
    Colour base = Rgb(sw.base, sw.alpha), accent = Rgb(sw.accent, sw.alpha);
    float w = static_cast<float>(x1 - x0), h = static_cast<float>(y1 - y0);
    float px = 1.0f / w; // one pixel in cell units
    Rng rng(seed);
    struct Spot {
        float x, y, r;
    };
    // The spots are drawn from the generator once, before painting, because each pixel has to test
    // against the same set. Dividing by the square root of the count keeps the covered area about
    // equal whatever the count: 4 spots get radii of 0.09 to 0.18.
    std::vector<Spot> spots;
    if (sw.pattern == Pattern::Spots || sw.pattern == Pattern::Cobbles)
        for (int i = 0; i < static_cast<int>(sw.param); ++i)
            // Many spots are small dots (flowers in the grass); a few are large blotches.
            spots.push_back({rng.Range(0.1f, 0.9f), rng.Range(0.1f, 0.9f),
                             sw.param >= 20 ? rng.Range(0.025f, 0.045f) : rng.Range(0.5f, 1.0f) * 0.36f / std::sqrt(sw.param)});
    auto colourAt = [&](float s, float t) -> Colour {
        // The noise is sampled in pixels, not cell units, so the grain keeps its size when the
        // cell grows.
        float n = ValueNoise(s * w, t * h, 4.0f, seed);
        switch (sw.pattern) {
        case Pattern::Plain:
            return Shade(base, 0.94f + 0.12f * n);
        case Pattern::Grain:
            return Shade(Mix(base, accent, ValueNoise(s * w, t * h, 3.0f, seed + 7) * 0.6f), 0.85f + 0.3f * n);
        case Pattern::Stripes: {
            // One period of f is one stripe pair. The accent rises at 0.45 and falls at 0.95, so
            // it fills half of the period.
            float f = Fract(t * sw.param);
            // One pixel covers px * param of a period, so the soft edge is a pixel wide to each
            // side however many stripes there are. With 3 stripes in a 64 pixel cell that is
            // 0.047, and the rise runs from 0.403 to 0.497.
            float m = Smooth(0.45f - px * sw.param, 0.45f + px * sw.param, f) *
                      (1 - Smooth(0.95f - px * sw.param, 0.95f + px * sw.param, f));
            return Shade(Mix(base, accent, m), 0.92f + 0.12f * n);
        }
        case Pattern::Bands: {
            float f = Fract(s * sw.param);
            // The same half and half split as the stripes, but across s, and with edges that are a
            // fixed 0.05 of a period instead of a pixel measure.
            float m = Smooth(0.45f, 0.5f, f) * (1 - Smooth(0.95f, 1.0f, f));
            return Shade(Mix(base, accent, m), 0.92f + 0.12f * n);
        }
        case Pattern::Spots: {
            float m = 0;
            // Taking the maximum lets overlapping spots merge into one shape; adding them would go
            // past 1 where they meet.
            for (const Spot& sp : spots)
                m = std::max(m, 1 - Smooth(sp.r - px, sp.r + px, std::hypot(s - sp.x, t - sp.y)));
            // A cutout has hard coverage, 1 inside the radius and 0 outside. The accent colour is
            // kept in the transparent pixels as well, so filtering across the edge brings in no
            // fringe of another colour.
            if (sw.cutout)
                return Colour{accent.r, accent.g, accent.b, m > 0.5f ? 1.0f : 0.0f};
            return Shade(Mix(base, accent, m), 0.93f + 0.1f * n);
        }
        case Pattern::Veins: {
            float rib = 1 - Smooth(0.02f, 0.05f, std::abs(s - 0.5f));
            // Adding the distance from the middle rib to t tilts the side veins, and using its
            // absolute value mirrors them on the two halves.
            float side = Fract((t + std::abs(s - 0.5f) * 0.8f) * sw.param);
            // Side veins reach at most 0.6, so the rib stays the strongest line where max joins
            // them below.
            float vein = (1 - Smooth(0.0f, 0.12f, std::abs(side - 0.5f))) * 0.6f;
            return Shade(Mix(base, accent, std::max(rib, vein)), 0.9f + 0.15f * n);
        }
        case Pattern::Scales: {
            float row = std::floor(t * sw.param);
            // Odd rows are moved by half a scale, as in brickwork.
            float ss = s * sw.param + (static_cast<int>(row) % 2) * 0.5f;
            // Distance from the middle of the scale's upper edge. The line drawn where it is near
            // 0.5 is a half circle hanging from that edge and spanning the full width of the
            // scale.
            float d = std::hypot(Fract(ss) - 0.5f, Fract(t * sw.param) - 0.0f);
            float m = Smooth(0.42f, 0.5f, d) * (1 - Smooth(0.5f, 0.58f, d));
            return Shade(Mix(base, accent, m), 0.9f + 0.15f * n);
        }
        case Pattern::Rings: {
            // The factor 2 makes d reach param at the middle of a cell side, so that many rings
            // fit between centre and side. The noise shifts d by up to a fraction of a ring and
            // makes the rings uneven.
            float d = std::hypot(s - 0.5f, t - 0.5f) * 2 * sw.param + n * 0.3f;
            float m = 1 - Smooth(0.1f, 0.3f, std::abs(Fract(d) - 0.5f));
            return Shade(Mix(base, accent, m * 0.8f), 0.92f + 0.1f * n);
        }
        case Pattern::Gradient:
            return Shade(Mix(base, accent, t), 0.95f + 0.08f * n);
        case Pattern::Glow: {
            float d = std::min(1.0f, std::hypot(s - 0.5f, t - 0.5f) * 2);
            // The accent is the bright middle here and the base the surround, the reverse of the
            // other mixes. Everything from half a cell outward is pure base, so the glow ends
            // within its cell.
            return Mix(accent, base, Smooth(0.0f, 1.0f, d));
        }
        case Pattern::Checker: {
            int cx = static_cast<int>(s * sw.param), cy = static_cast<int>(t * sw.param);
            // Neighbouring squares differ by one in cx + cy, so the parity alternates in both
            // directions.
            return Shade((cx + cy) % 2 ? accent : base, 0.95f + 0.08f * n);
        }
        case Pattern::Hair: {
            // The noise is squeezed along s and stretched along t, sixteen times in all, which
            // turns its blobs into strands running down the cell.
            float streak = ValueNoise(s * w * 4, t * h * 0.25f, 1.0f, seed + 3);
            return Shade(Mix(base, accent, streak * 0.7f), 0.85f + 0.25f * n);
        }
        case Pattern::Metal: {
            // Stretched the other way from Hair: the brushing runs along s.
            float brushed = ValueNoise(s * w * 0.2f, t * h * 8, 1.0f, seed + 5);
            Colour c = Shade(Mix(base, accent, t * 0.6f), 0.88f + 0.2f * brushed);
            for (float rx : {0.15f, 0.85f})
                for (float ry : {0.15f, 0.85f}) {
                    // A rivet near each corner, 0.06 of a cell in radius. Its brightness falls
                    // from 1.2 at the centre to 0.96 at the rim, which makes it look domed.
                    float d = std::hypot(s - rx, t - ry);
                    if (d < 0.06f)
                        c = Shade(accent, 1.2f - d * 4);
                }
            return c;
        }
        case Pattern::Ripples: {
            // Water is laid as rows of tiles of the inset cell: waves and noise repeat over
            // that square, so one tile's edge runs on into the next.
            float ws = (s - CellInset) / (1 - 2 * CellInset), wt = (t - CellInset) / (1 - 2 * CellInset);
            // A whole number of noise cells must span the inset square, or the wrap in
            // RepeatingNoise would not fall on the tile's edge.
            const int period = 12;
            float wn = RepeatingNoise(ws * period, wt * period, period, seed);
            // 6.2832 is a full turn. The sideways sway makes two whole turns over the tile, and
            // param must be whole too, so that the wave ends in the phase it began with: 3 gives
            // three crests from top to bottom.
            float wave = std::sin((wt * sw.param + 0.15f * std::sin(ws * 6.2832f * 2)) * 6.2832f);
            float m = Smooth(0.6f, 0.95f, wave) * 0.7f;
            return Mix(Shade(base, 0.9f + 0.2f * wn), accent, m);
        }
        case Pattern::Cobbles: {
            // The two nearest stone centres are tracked for each pixel. The starting value 9 is
            // larger than the distances that occur within a cell, so the first centres tested
            // replace it.
            float best = 9, second = 9;
            for (int gy = 0; gy < 4; ++gy)
                for (int gx = 0; gx < 4; ++gx) {
                    // Each centre is moved off its place in the 4 by 4 grid. The y offset uses
                    // seed + 1 so that it does not follow the x offset, which would push the
                    // stones along diagonals only.
                    float cx = (gx + 0.5f + 0.35f * (HashNoise(gx, gy, seed) - 0.5f)) / 4;
                    float cy = (gy + 0.5f + 0.35f * (HashNoise(gx, gy, seed + 1) - 0.5f)) / 4;
                    float d = std::hypot(s - cx, t - cy);
                    if (d < best) {
                        // The former nearest has to move down to second before it is overwritten.
                        second = best;
                        best = d;
                    } else if (d < second)
                        second = d;
                }
            // Near zero where two stones are equally far, which is the joint between them. Below
            // 0.01 the pixel is all base, above 0.05 all accent.
            float edge = second - best;
            return Shade(Mix(base, accent, Smooth(0.01f, 0.05f, edge)), 0.85f + 0.25f * n);
        }
        case Pattern::Honeycomb: {
            float sc = sw.param;
            // 1.1547 is 2 / sqrt(3): rows of hexagons one unit wide lie sqrt(3) / 2 apart, so more
            // rows than columns fit in the same length.
            float qx = s * sc, qy = t * sc * 1.1547f;
            float row = std::floor(qy);
            float col = qx + (static_cast<int>(row) % 2) * 0.5f;
            float fx = Fract(col) - 0.5f, fy = Fract(qy) - 0.5f;
            // Six-sided distance from the middle of the cell, the larger of the slanted sides and
            // the flat ones; 1.732 is sqrt(3). It is 0 at the centre and 1 at the row edge, where
            // fy is 0.5, so the accent fills the inside and the base forms the walls.
            float d = std::max(std::abs(fx) * 1.732f + std::abs(fy) * 1.0f, std::abs(fy) * 2.0f);
            float m = Smooth(0.8f, 0.92f, d);
            return Shade(Mix(accent, base, m), 0.92f + 0.12f * n);
        }
        }
        return base;
    };
    if (sw.cutout) // transparent where nothing is painted, in the paint's colour
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                canvas.At(x, y) = {accent.r, accent.g, accent.b, 0};
    // Canvas coordinates are turned into cell units here, so colourAt need not know where in the
    // atlas its cell lies.
    canvas.Paint(x0, y0, x1, y1, [&](float x, float y) { return colourAt((x - x0) / w, (y - y0) / h); });
}

// Cells without a swatch keep a mid grey, with the first swatch's alpha so that they match the
// coverage of the painted ones.
Canvas PaintAtlas(const Atlas& atlas, uint32_t seed)
{
    Canvas c(atlas.size, atlas.size, Rgb(0x808080, atlas.cells.empty() ? 1.0f : atlas.cells[0].alpha));
    // Whole-number division: size has to be a multiple of grid, or the cells drift from the
    // rectangles CellUv computes by exact fractions.
    int cell = atlas.size / atlas.grid;
    for (size_t i = 0; i < atlas.cells.size(); ++i) {
        int x = static_cast<int>(i % atlas.grid) * cell, y = static_cast<int>(i / atlas.grid) * cell;
        // PaintSwatch also uses seeds a little above its own, up to seed + 7. A step of 31 keeps
        // neighbouring cells from sharing any of them.
        PaintSwatch(c, x, y, x + cell, y + cell, atlas.cells[i], seed + static_cast<uint32_t>(i) * 31);
    }
    return c;
}

namespace Insect {
const datagen::Atlas& Atlas()
{
    // A function-local static is built once and lives to the end of the program, so references and
    // pointers to it stay valid. The 48 swatches fill six of the eight rows.
    static const datagen::Atlas a = MakeAtlas(
        "DATA/Enemy/Insects.dds", 8,
        {
            {0xC8201A, 0x101010, Pattern::Spots, 5}, {0xB8261E, 0x5A0A08, Pattern::Gradient},
            {0x2F9A3A, 0x0E4A1A, Pattern::Gradient}, {0x2D5FC8, 0x0C1E5A, Pattern::Gradient},
            {0x202024, 0x4A4A58, Pattern::Gradient}, {0x7A2FA8, 0x2A0A40, Pattern::Gradient},
            {0xE07818, 0x6A2A04, Pattern::Gradient}, {0x6A7A22, 0x2A3008, Pattern::Grain},
            {0x7A5230, 0x3A2410, Pattern::Hair}, {0x3A2A20, 0x180E08, Pattern::Hair},
            {0x5A3A22, 0xD8C040, Pattern::Stripes, 3}, {0x1A1410, 0x3A3028, Pattern::Plain},
            {0x5A3A1E, 0x2A1A0A, Pattern::Plain}, {0x8A1A10, 0x3A0804, Pattern::Plain},
            {0x2A2420, 0x0A0806, Pattern::Grain}, {0x0E0A08, 0x2A2420, Pattern::Plain},
            {0x08080A, 0x5A6070, Pattern::Glow}, {0xD01810, 0xFF8060, Pattern::Glow},
            {0x1A6A2A, 0x9AF0A0, Pattern::Scales, 6}, {0xF4F4F0, 0xA0A0A0, Pattern::Glow},
            {0xE0A020, 0xFFF0A0, Pattern::Glow}, {0x4A1008, 0x1A0402, Pattern::Gradient},
            {0x181410, 0x3A3020, Pattern::Plain}, {0xF0D020, 0xA07808, Pattern::Plain},
            {0xF0C818, 0x141010, Pattern::Stripes, 4}, {0x2A7AE0, 0x0A2A60, Pattern::Gradient},
            {0x3AB048, 0x0A4A18, Pattern::Gradient}, {0xD03A28, 0x5A0A08, Pattern::Gradient},
            {0x2A7AE0, 0x0A1A40, Pattern::Stripes, 6}, {0x3A3A40, 0x1A1A1E, Pattern::Hair},
            {0x3A3A40, 0xC0B020, Pattern::Stripes, 3}, {0x3A3028, 0x6A5A40, Pattern::Bands, 3},
            {0xC89048, 0x5A3210, Pattern::Rings, 3}, {0xB04A30, 0xF0C080, Pattern::Rings, 3},
            {0x8A9A78, 0x5A6A50, Pattern::Grain}, {0x9A7A5A, 0x5A4A30, Pattern::Grain},
            {0x58B030, 0x2A6A10, Pattern::Stripes, 4}, {0x58B030, 0xF0E040, Pattern::Spots, 6},
            {0x3A80C0, 0xF0A020, Pattern::Spots, 6}, {0x2A4A14, 0x0A1A04, Pattern::Gradient},
            {0x2A3A1A, 0x0A140A, Pattern::Gradient}, {0xC8B030, 0x6A5010, Pattern::Plain},
            {0x2A2018, 0x5A4A30, Pattern::Hair}, {0x6A5040, 0x3A2A20, Pattern::Hair},
            {0xF0F0E8, 0xC0C0B8, Pattern::Plain}, {0xF080B0, 0xA03A68, Pattern::Plain},
            {0xE8DCC0, 0x8A7A60, Pattern::Gradient}, {0xC8B890, 0x8A7A58, Pattern::Stripes, 5},
        });
    return a;
}
} // namespace Insect

namespace Wing {
const datagen::Atlas& Atlas()
{
    // The fifth value of each swatch is its alpha, here below 1 for translucent wings, which is
    // why this atlas asks for Dxt5: that format stores graded alpha.
    static const datagen::Atlas a = MakeAtlas(
        "DATA/Enemy/Wings.dds", 4,
        {
            {0xD8ECF8, 0x2A3A4A, Pattern::Veins, 5, 0.55f}, {0x8A8A90, 0x2A2A30, Pattern::Veins, 4, 0.6f},
            {0x1E6AE8, 0x0A1A50, Pattern::Spots, 4, 0.95f}, {0xF08A18, 0x1A0E04, Pattern::Veins, 3, 0.95f},
            {0xF06AA8, 0x7A1A50, Pattern::Spots, 5, 0.95f}, {0xF8E040, 0x6A5010, Pattern::Spots, 4, 0.95f},
            {0xD84018, 0xF8C040, Pattern::Glow, 4, 0.75f}, {0x9A50D8, 0x2A0A50, Pattern::Veins, 4, 0.9f},
            {0xE0F8F8, 0x88C8D0, Pattern::Veins, 6, 0.45f}, {0xE8B040, 0x6A4008, Pattern::Veins, 5, 0.6f},
            {0x6A5AA8, 0x1A1040, Pattern::Veins, 5, 0.7f}, {0x8AB878, 0x2A4A20, Pattern::Veins, 5, 0.65f},
        },
        TextureFormat::Dxt5);
    return a;
}
} // namespace Wing

namespace Flower {
namespace {
// Petal and head colours of the eleven flowers, open.
const uint32_t PetalColours[11] = {0xF8F8F0, 0xE82820, 0x3A6AE8, 0xF0C818, 0xF070B0, 0x9A4AD8,
                                   0xF08A20, 0xF8A8C8, 0x6A3AC8, 0xE85AA0, 0xC83AD8};
// Matched with PetalColours by index, so the two tables must keep the same order and length.
const uint32_t HeadColours[11] = {0xF8D020, 0x1A1A14, 0xF8F0C0, 0x5A3A14, 0xF8E060, 0xF8F0A0,
                                  0x6A2A0A, 0xF0D040, 0xF8E020, 0xF8F8E0, 0xF8F070};

// Both atlases share one layout: petals in cells 0 to 10, heads in 11 to 21, three greens in 22 to
// 24. A texture rectangle therefore means the same part whether the flower is open or in bud.
datagen::Atlas MakeFlowerAtlas(bool open)
{
    std::vector<Swatch> cells;
    for (int i = 0; i < 11; ++i) {
        Colour p = Rgb(PetalColours[i]);
        if (open)
            cells.push_back({PetalColours[i], 0xFFFFFF, Pattern::Gradient});
        else {
            // A bud: the petal colour held in green.
            Colour g = Mix(p, Rgb(0x6AA040), 0.55f);
            // Swatches hold colours as 0xRRGGBB, so the mixed colour is packed back. The
            // components must lie in 0 to 1, as a larger one would spill into the next byte; the
            // fraction is cut off, so 0.5 becomes 127.
            auto pack = [](Colour c) {
                return (static_cast<uint32_t>(c.r * 255) << 16) | (static_cast<uint32_t>(c.g * 255) << 8) |
                       static_cast<uint32_t>(c.b * 255);
            };
            cells.push_back({pack(g), pack(Shade(g, 0.7f)), Pattern::Veins, 3});
        }
    }
    // A loop of its own, because the heads have to follow all the petals: flower i has its head in
    // cell 11 + i.
    for (int i = 0; i < 11; ++i)
        cells.push_back(open ? Swatch{HeadColours[i], 0x6A4A10, Pattern::Spots, 8}
                             : Swatch{0x5A8A30, 0x3A6020, Pattern::Scales, 4});
    cells.push_back({0x3A8A2A, 0x1A5A14, Pattern::Hair});
    cells.push_back({0x4AA030, 0x2A6A18, Pattern::Veins, 4});
    cells.push_back({0x3A7A24, 0x1A4A10, Pattern::Veins, 2});
    return MakeAtlas(open ? "DATA/Enemy/FlowerOpen.dds" : "DATA/Enemy/FlowerBud.dds", 8, cells);
}
} // namespace

const datagen::Atlas& Bud()
{
    static const datagen::Atlas a = MakeFlowerAtlas(false);
    return a;
}
const datagen::Atlas& Open()
{
    static const datagen::Atlas a = MakeFlowerAtlas(true);
    return a;
}
} // namespace Flower

namespace Plant {
const datagen::Atlas& Atlas()
{
    static const datagen::Atlas a = MakeAtlas(
        "DATA/Enemy/Plants.dds", 8,
        {
            {0xC8A070, 0x8A6038, Pattern::Gradient}, {0x8A5A30, 0x4A2A10, Pattern::Gradient},
            {0xF0EAD8, 0xB0A488, Pattern::Gradient}, {0xD8C090, 0xA08050, Pattern::Spots, 4},
            {0x9A8A6A, 0x5A4A30, Pattern::Grain}, {0xD81810, 0xF8F8F0, Pattern::Spots, 6},
            {0x8A2AB0, 0xF0D0F8, Pattern::Spots, 6}, {0x6AD020, 0x1A4A08, Pattern::Spots, 5},
            {0x2A0A3A, 0xC040F0, Pattern::Spots, 5}, {0xF07010, 0xF8E0A0, Pattern::Spots, 6},
            {0xF0EADA, 0xC8C0A8, Pattern::Plain}, {0xB8A888, 0x7A6A50, Pattern::Plain},
            {0xD8C8A8, 0x9A8A68, Pattern::Bands, 8}, {0x4AA828, 0x1A5A10, Pattern::Gradient},
            {0xD82838, 0x7A0A18, Pattern::Glow}, {0xF8F8E8, 0xC8C8B0, Pattern::Plain},
            {0x3A7A28, 0x1A4A10, Pattern::Hair}, {0x4A9A30, 0x1A5A14, Pattern::Veins, 4},
            {0x3A8A2A, 0x1A5014, Pattern::Veins, 5}, {0x7AC048, 0x3A7A20, Pattern::Veins, 5},
            {0xA83A28, 0x5A1A10, Pattern::Veins, 5}, {0xC8C040, 0x7A7A18, Pattern::Veins, 5},
            {0xC83060, 0x5A0A20, Pattern::Hair}, {0xF8F0F8, 0xD0A0E0, Pattern::Glow},
        });
    return a;
}
} // namespace Plant

namespace Boss {
const datagen::Atlas& Atlas()
{
    // Sixteen swatches fill the 4 by 4 grid completely. One more would need a larger grid, which
    // changes the rectangle of the existing cells.
    static const datagen::Atlas a = MakeAtlas(
        "DATA/Enemy/Bosses.dds", 4,
        {
            {0x6A6A78, 0x2A2A34, Pattern::Metal}, {0x2A2A34, 0x6A6A78, Pattern::Metal},
            {0xF8F060, 0xF82010, Pattern::Glow}, {0x6A0808, 0xF8C040, Pattern::Glow},
            {0x5A1A6A, 0x1A0A24, Pattern::Scales, 5}, {0x8A4A20, 0xE8B060, Pattern::Rings, 4},
            {0x4A3A2A, 0x2A1E14, Pattern::Hair}, {0x3A6A1A, 0xE8D020, Pattern::Stripes, 5},
            {0x1A1410, 0x4A3A30, Pattern::Plain}, {0xF82818, 0xF8F0A0, Pattern::Glow},
            {0x4A4A50, 0xA0A0A8, Pattern::Metal}, {0x1A1A1E, 0xF86010, Pattern::Glow},
            {0x8A8A90, 0x3A3A40, Pattern::Checker, 4}, {0xD8D0B8, 0x6A6050, Pattern::Gradient},
            {0x40F0F0, 0x0A3A60, Pattern::Glow}, {0xC8A878, 0x7A6040, Pattern::Stripes, 6},
        });
    return a;
}
} // namespace Boss

namespace Scenery {
const datagen::Atlas& Atlas()
{
    static const datagen::Atlas a = MakeAtlas(
        "DATA/LevelData/Scenery.dds", 8,
        {
            {0x8A8A88, 0x5A5A58, Pattern::Grain}, {0x9A7A5A, 0x5A4A34, Pattern::Grain},
            {0x7A8A6A, 0x3A6A28, Pattern::Grain}, {0x4A4A50, 0x2A2A30, Pattern::Grain},
            {0x6A4A2A, 0x3A2410, Pattern::Hair}, {0x3A2A1A, 0x1A120A, Pattern::Hair},
            {0xC09A68, 0x8A6A40, Pattern::Hair}, {0xD8B078, 0x8A5A28, Pattern::Rings, 4},
            {0x4AA030, 0x2A6A14, Pattern::Hair}, {0xB0A050, 0x7A6A28, Pattern::Hair},
            {0x3A8A8A, 0x1A4A5A, Pattern::Hair}, {0x2F7A28, 0x184A14, Pattern::Spots, 7},
            {0x5AB040, 0x2A7A20, Pattern::Spots, 7}, {0xD06A20, 0x8A3010, Pattern::Spots, 7},
            {0x1E4A24, 0x0A2A10, Pattern::Spots, 7}, {0x3A8A30, 0xF0A0C8, Pattern::Spots, 8},
            {0x6A8A38, 0x3A5A1A, Pattern::Bands, 3}, {0x6A3A1A, 0x3A1A08, Pattern::Grain},
            {0x3A9A30, 0x1A5A10, Pattern::Veins, 6}, {0x5A7A48, 0x2A4A20, Pattern::Hair},
            {0xA040C0, 0x5A1A70, Pattern::Hair}, {0xF0C818, 0xC08A08, Pattern::Gradient},
            {0x4A2A0A, 0x1A0A04, Pattern::Spots, 10}, {0xC81830, 0x5A0810, Pattern::Glow},
            {0x3A9A38, 0xF8F8F8, Pattern::Spots, 5}, {0x4A7A2A, 0x2A5014, Pattern::Grain},
            {0xE8E0D0, 0xB04030, Pattern::Stripes, 4}, {0xB09A6A, 0x6A5A3A, Pattern::Bands, 6},
            {0x40C8F0, 0xE0F8F8, Pattern::Glow}, {0x9A60E0, 0xF0E0F8, Pattern::Glow},
            {0xA89A88, 0x6A5A4A, Pattern::Grain}, {0xD8C8A0, 0xA89870, Pattern::Grain},
        });
    return a;
}
} // namespace Scenery

namespace ShopSign {
const datagen::Atlas& Atlas()
{
    static const datagen::Atlas a = MakeAtlas("DATA/Enemy/Shop.dds", 4,
                                         {
                                             {0xE8B030, 0x8A5A10, Pattern::Honeycomb, 5},
                                             {0x6A4A20, 0x3A2A10, Pattern::Stripes, 4},
                                             {0x9A6A38, 0x5A3A18, Pattern::Hair},
                                             {0xF8B818, 0xF8E070, Pattern::Glow},
                                             {0xF8C830, 0x8A4A08, Pattern::Gradient},
                                             {0x9AA0A8, 0x4A5058, Pattern::Metal},
                                             {0xF8F8C0, 0xF8C020, Pattern::Glow},
                                             {0xD83A2A, 0xF8F0E0, Pattern::Stripes, 4},
                                         });
    return a;
}
} // namespace ShopSign

namespace Terrain {
namespace {
// The rows of Looks_ are filled by position, so reordering these fields would silently swap
// colours there.
struct Look {
    uint32_t ground, groundDark, path, pathDark, water, waterLight, stone, accent;
};
// meadow, pond, forest, garden, dusk
const Look Looks_[Looks] = {
    {0x5C9E3A, 0x3A7A24, 0xA67C52, 0x7A5634, 0x3D7FC4, 0x9AD0F0, 0x9A9A92, 0xF8E040},
    {0x4F7A3A, 0x2E5A24, 0x7A6A48, 0x4A3E28, 0x2E6E8E, 0x8AC8D0, 0x7A8070, 0xC890E8},
    {0x3E6B2E, 0x24481A, 0x6B4A2B, 0x40280F, 0x3A6A6A, 0x7AB0A0, 0x6A6A60, 0xE86020},
    {0x74B84A, 0x4A8A2A, 0xC9C1B0, 0x8A8070, 0x4A90D8, 0xB0E0F8, 0xB8B0A0, 0xF050A0},
    {0x3E4A5E, 0x262E40, 0x6A5A7A, 0x3A3048, 0x4060C0, 0x90A8F8, 0x5A5A70, 0x70F0E0},
};

// The cell order is the same for each look and only the colours differ, so one set of texture
// coordinates serves all the levels. look counts from 0 and is not checked, while the file names
// count from 1.
datagen::Atlas MakeDetail(int look)
{
    const Look& l = Looks_[look];
    static const char* const names[Looks] = {"DATA/LevelData/Level_1_Detail.dds", "DATA/LevelData/Level_2_Detail.dds",
                                             "DATA/LevelData/Level_3_Detail.dds", "DATA/LevelData/Level_4_Detail.dds",
                                             "DATA/LevelData/Level_5_Detail.dds"};
    // Cell 7 is the only cutout: 30 spots is past the threshold of 20, so they come out as small
    // dots on a transparent ground.
    return MakeAtlas(names[look], 4,
                {
                    {l.path, l.pathDark, Pattern::Grain},
                    {l.path, l.ground, Pattern::Gradient},
                    {l.water, l.waterLight, Pattern::Ripples, 3},
                    {l.water, l.path, Pattern::Gradient},
                    {l.pathDark, l.stone, Pattern::Cobbles},
                    {l.pathDark, 0x2A2014, Pattern::Grain},
                    {l.groundDark, l.ground, Pattern::Grain},
                    {l.ground, l.accent, Pattern::Spots, 30, 1, true},
                    {l.pathDark, l.stone, Pattern::Cobbles},
                    {l.stone, l.pathDark, Pattern::Bands, 2},
                    {0xF0F0F0, 0x202020, Pattern::Checker, 4},
                    {0xF8C020, 0x3A2A10, Pattern::Honeycomb, 4},
                    {0xD8C090, 0xA89060, Pattern::Grain},
                    {0x3A6A28, 0x2A5020, Pattern::Grain},
                    {l.groundDark, 0x4A3018, Pattern::Hair},
                    {l.stone, l.pathDark, Pattern::Cobbles},
                });
}
} // namespace

const datagen::Atlas& Detail(int look)
{
    // The first call builds the atlases of all looks, whichever one is asked for. A further look
    // needs an entry here as well as in Looks_ and in the names of MakeDetail.
    static const datagen::Atlas atlases[Looks] = {MakeDetail(0), MakeDetail(1), MakeDetail(2), MakeDetail(3),
                                                  MakeDetail(4)};
    return atlases[look];
}

std::string GroundTexture(int look) { return "DATA/LevelData/Level_" + std::to_string(look + 1) + "_Ground.dds"; }

Canvas PaintGround(int look)
{
    const Look& l = Looks_[look];
    const int size = 256;
    Canvas c(size, size);
    Colour g = Rgb(l.ground), d = Rgb(l.groundDark), a = Rgb(l.accent);
    uint32_t seed = 4000 + static_cast<uint32_t>(look);
    // Noise that repeats every tile, so neighbouring tiles meet without a seam.
    auto tiled = [&](float x, float y, float cell, uint32_t s) {
        // The cell size must divide 256 evenly, since the period is cut to a whole number: 32
        // gives 8 cells, 2 gives 128. A size such as 30 would leave a seam.
        return RepeatingNoise(x / cell, y / cell, static_cast<int>(size / cell), s);
    };
    c.Paint(0, 0, size, size, [&](float x, float y) {
        // Three sizes of patches, 32, 8 and 2 pixels. The weights add up to 1, so n keeps the
        // range of the noise and the thresholds in the next step hold.
        float n = 0.55f * tiled(x, y, 32, seed) + 0.3f * tiled(x, y, 8, seed + 1) + 0.15f * tiled(x, y, 2, seed + 2);
        Colour col = Mix(d, g, Smooth(0.25f, 0.75f, n));
        float blade = tiled(x, y, 1, seed + 3);
        col = Shade(col, 0.9f + 0.2f * blade);
        // Only the rare peaks of this noise pass 0.93, which scatters small specks of accent. Its
        // own seed keeps them independent of the light and dark patches.
        if (tiled(x, y, 4, seed + 4) > 0.93f)
            col = Mix(col, a, 0.6f);
        return col;
    });
    return c;
}
} // namespace Terrain

// Collects descriptions only; nothing is painted here. The pointers refer to the accessors'
// statics, so the caller must not delete them.
std::vector<const Atlas*> AllAtlases()
{
    std::vector<const Atlas*> out = {&Insect::Atlas(), &Wing::Atlas(),     &Flower::Bud(),         &Flower::Open(),
                                     &Plant::Atlas(),  &Boss::Atlas(),     &Scenery::Atlas(), &ShopSign::Atlas()};
    for (int l = 0; l < Terrain::Looks; ++l)
        out.push_back(&Terrain::Detail(l));
    for (const Atlas* a : {&BeeSkin::Atlas(), &BeeSkin::Shop(), &ArmingSkin::Atlas(), &ArmingSkin::Shop(),
                           &BonusSkin::Atlas(), &PillSkin::Atlas(), &DebrisSkin::Atlas(), &MissileSkin::Atlas()})
        out.push_back(a);
    return out;
}

} // namespace datagen
