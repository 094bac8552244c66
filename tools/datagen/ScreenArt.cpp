/*
 * Paints icons, panels and scenery onto a Canvas by stacking flat shapes from back to front, so
 * the order of the fill calls decides what covers what. Icon parts are placed as fractions of the
 * size passed in, with y growing downwards, which lets one drawing serve at different sizes.
 * Polygon supplies the cells for the hexagon and honeycomb painters, and the hive is put together
 * from FillHexagon and DrawBee. No state is kept between calls.
 */
#include "tools/datagen/ScreenArt.h"

#include "tools/datagen/Rng.h"

#include <algorithm>
#include <cmath>

namespace datagen {

namespace {

// The corners start at the angle rotation and the first is not repeated at the end. Six sides with
// Pi / 6 put corners at 30, 90, 150 degrees and so on, giving hexagons with a point at top and
// bottom.
std::vector<Vec2> Polygon(float cx, float cy, float r, int sides, float rotation)
{
    std::vector<Vec2> p;
    for (int i = 0; i < sides; ++i) {
        float a = rotation + 2 * Pi * static_cast<float>(i) / static_cast<float>(sides);
        p.push_back({cx + std::cos(a) * r, cy + std::sin(a) * r});
    }
    return p;
}

std::vector<Vec2> Rotated(std::vector<Vec2> pts, float cx, float cy, float angle)
{
    float c = std::cos(angle), s = std::sin(angle);
    for (Vec2& p : pts) {
        float x = p.x - cx, y = p.y - cy;
        p = {cx + x * c - y * s, cy + x * s + y * c};
    }
    return pts;
}

} // namespace

void FillHexagon(Canvas& c, float cx, float cy, float r, Colour colour) { c.FillPolygon(Polygon(cx, cy, r, 6, Pi / 6), colour); }

// The lines are the background showing between cells laid slightly too small. r must be above
// zero, because both loops advance by multiples of it.
void PaintHoneycomb(Canvas& c, float x0, float y0, float x1, float y1, float r, Colour fill, Colour line)
{
    c.FillRect(x0, y0, x1, y1, line);
    // Pointed hexagons of radius r tile at sqrt(3) * r across and 1.5 * r down, odd rows moved
    // half a cell. For r = 10 the centres are 17.3 apart and cells of radius 8.6 are 14.9 wide,
    // leaving a line of about 2.4.
    float dx = r * 1.7320508f, dy = r * 1.5f;
    int row = 0;
    for (float y = y0; y < y1 + r; y += dy, ++row)
        for (float x = x0 + (row % 2 ? dx / 2 : 0); x < x1 + r; x += dx) {
            std::vector<Vec2> hex = Polygon(x, y, r * 0.86f, 6, Pi / 6);
            // Pulling corners back to the rectangle trims the border cells; one lying wholly
            // outside collapses onto the edge.
            for (Vec2& p : hex) {
                p.x = std::clamp(p.x, x0, x1);
                p.y = std::clamp(p.y, y0, y1);
            }
            c.FillPolygon(hex, fill);
        }
}

// The border is the rim that the inset rectangle leaves uncovered. The inner radius shrinks by bw
// to keep the rim even round the corners: radius 12 and border 3 give 9.
void FillPanel(Canvas& c, float x0, float y0, float x1, float y1, float radius, Colour fill, Colour border, float bw)
{
    c.FillRoundedRect(x0, y0, x1, y1, radius, border);
    c.FillRoundedRect(x0 + bw, y0 + bw, x1 - bw, y1 - bw, std::max(radius - bw, 0.0f), fill);
}

void VerticalGradient(Canvas& c, float y0, float y1, Colour top, Colour bottom)
{
    // The rows are widened to whole pixels, so a sample can fall just outside y0..y1; the clamp
    // holds it at the end colour.
    c.Paint(0, static_cast<int>(y0), c.Width(), static_cast<int>(std::ceil(y1)),
            [&](float, float y) { return Mix(top, bottom, std::clamp((y - y0) / (y1 - y0), 0.0f, 1.0f)); });
}

// The head lies at negative x, so the bee faces left at angle 0. The lambda turns and scales
// offsets about (cx, cy); this moves centres and line ends, while the ellipses keep level axes.
void DrawBee(Canvas& c, float cx, float cy, float s, float angle)
{
    auto at = [&](float x, float y) {
        float ca = std::cos(angle), sa = std::sin(angle);
        return Vec2{cx + (x * ca - y * sa) * s, cy + (x * sa + y * ca) * s};
    };
    // Wings behind the body.
    for (float side : {-1.0f, 1.0f}) {
        Vec2 w = at(side * 0.25f, -0.45f);
        c.FillEllipse(w.x, w.y, 0.32f * s, 0.42f * s, Rgb(0xE8F4FF, 0.75f));
    }
    Vec2 body = at(0.1f, 0);
    c.FillEllipse(body.x, body.y, 0.55f * s, 0.36f * s, Rgb(0x1A1410));
    c.FillEllipse(body.x, body.y, 0.5f * s, 0.31f * s, Rgb(0xF8C020));
    for (float sx : {-0.15f, 0.15f}) {
        Vec2 band = at(0.1f + sx, 0);
        c.FillEllipse(band.x, band.y, 0.07f * s, 0.3f * s, Rgb(0x1A1410));
    }
    Vec2 head = at(-0.5f, -0.02f);
    c.FillCircle(head.x, head.y, 0.24f * s, Rgb(0x1A1410));
    Vec2 eye = at(-0.58f, -0.08f);
    c.FillCircle(eye.x, eye.y, 0.07f * s, Rgb(0xFFFFFF));
    Vec2 a0 = at(-0.62f, -0.18f), a1 = at(-0.8f, -0.45f);
    c.Line(a0.x, a0.y, a1.x, a1.y, 0.05f * s, Rgb(0x1A1410));
    Vec2 sting = at(0.68f, 0.0f), tip = at(0.82f, 0.0f);
    c.Line(sting.x, sting.y, tip.x, tip.y, 0.07f * s, Rgb(0x1A1410));
}

void DrawFlower(Canvas& c, float cx, float cy, float s, Colour petals, Colour heart)
{
    // Each petal paints its darker rim and then its face before the next starts, so an edge stays
    // visible where neighbours overlap: they are 0.5 * s apart with a radius of 0.32 * s.
    for (int i = 0; i < 6; ++i) {
        float a = 2 * Pi * static_cast<float>(i) / 6;
        c.FillEllipse(cx + std::cos(a) * 0.5f * s, cy + std::sin(a) * 0.5f * s, 0.32f * s, 0.32f * s, Shade(petals, 0.75f));
        c.FillEllipse(cx + std::cos(a) * 0.5f * s, cy + std::sin(a) * 0.5f * s, 0.28f * s, 0.28f * s, petals);
    }
    c.FillCircle(cx, cy, 0.3f * s, heart);
}

void DrawHoneyPot(Canvas& c, float cx, float cy, float s)
{
    c.FillEllipse(cx, cy + 0.1f * s, 0.6f * s, 0.55f * s, Rgb(0x6A3A10));
    c.FillEllipse(cx, cy + 0.1f * s, 0.54f * s, 0.49f * s, Rgb(0xE89A20));
    c.FillRoundedRect(cx - 0.42f * s, cy - 0.6f * s, cx + 0.42f * s, cy - 0.35f * s, 0.08f * s, Rgb(0x8A5A30));
    c.FillEllipse(cx - 0.18f * s, cy - 0.05f * s, 0.12f * s, 0.2f * s, Rgb(0xFFF0B0, 0.7f));
    c.FillEllipse(cx + 0.25f * s, cy - 0.32f * s, 0.1f * s, 0.22f * s, Rgb(0xF8C020));
}

void DrawStar(Canvas& c, float cx, float cy, float r, Colour colour)
{
    std::vector<Vec2> p;
    // Ten corners, 36 degrees apart, alternate between r and 0.45 * r. Starting at -Pi / 2 points
    // the first tip up.
    for (int i = 0; i < 10; ++i) {
        float a = -Pi / 2 + Pi * static_cast<float>(i) / 5;
        float rr = i % 2 ? r * 0.45f : r;
        p.push_back({cx + std::cos(a) * rr, cy + std::sin(a) * rr});
    }
    c.FillPolygon(p, colour);
}

void DrawArrow(Canvas& c, float cx, float cy, float s, float angle, Colour fill, Colour outline)
{
    // Pointing up at angle 0 (screen y down).
    std::vector<Vec2> shape = {{0, -0.9f}, {0.7f, -0.1f}, {0.28f, -0.1f}, {0.28f, 0.8f},
                               {-0.28f, 0.8f}, {-0.28f, -0.1f}, {-0.7f, -0.1f}};
    std::vector<Vec2> outer, inner;
    // The outline is the same shape enlarged about the centre, so its width varies: at s = 100 the
    // tip gains 10.8 but a shaft side about 3.4. Points are placed at (cx, cy) first because
    // Rotated turns them about it.
    for (const Vec2& p : shape) {
        outer.push_back({cx + p.x * s * 1.12f, cy + p.y * s * 1.12f});
        inner.push_back({cx + p.x * s, cy + p.y * s});
    }
    c.FillPolygon(Rotated(outer, cx, cy, angle), outline);
    c.FillPolygon(Rotated(inner, cx, cy, angle), fill);
}

void DrawTarget(Canvas& c, float cx, float cy, float r)
{
    c.FillCircle(cx, cy, r, Rgb(0xF8F8F0));
    c.FillCircle(cx, cy, r * 0.75f, Rgb(0xD82020));
    c.FillCircle(cx, cy, r * 0.5f, Rgb(0xF8F8F0));
    c.FillCircle(cx, cy, r * 0.25f, Rgb(0xD82020));
    c.Line(cx - r * 1.1f, cy, cx + r * 1.1f, cy, r * 0.08f, Rgb(0x202020));
    c.Line(cx, cy - r * 1.1f, cx, cy + r * 1.1f, r * 0.08f, Rgb(0x202020));
}

void DrawShield(Canvas& c, float cx, float cy, float s, Colour colour)
{
    std::vector<Vec2> p = {{-0.6f, -0.7f}, {0.6f, -0.7f}, {0.6f, 0.0f}, {0.0f, 0.8f}, {-0.6f, 0.0f}};
    std::vector<Vec2> outer, inner;
    for (const Vec2& q : p) {
        outer.push_back({cx + q.x * s * 1.1f, cy + q.y * s * 1.1f});
        inner.push_back({cx + q.x * s * 0.9f, cy + q.y * s * 0.9f});
    }
    c.FillPolygon(outer, Rgb(0x202020));
    c.FillPolygon(inner, colour);
    c.Line(cx, cy - 0.55f * s, cx, cy + 0.6f * s, 0.1f * s, Shade(colour, 0.6f));
}

void DrawWrench(Canvas& c, float cx, float cy, float s, Colour colour)
{
    c.Line(cx - 0.5f * s, cy + 0.5f * s, cx + 0.35f * s, cy - 0.35f * s, 0.22f * s, colour);
    c.FillCircle(cx + 0.42f * s, cy - 0.42f * s, 0.28f * s, colour);
    // The jaw is painted dark grey, not cut out, so it reads as an opening only on a similarly
    // dark ground.
    c.FillCircle(cx + 0.55f * s, cy - 0.55f * s, 0.13f * s, Rgb(0x2A2A2A));
}

void DrawDroid(Canvas& c, float cx, float cy, float s)
{
    c.FillCircle(cx, cy, 0.65f * s, Rgb(0x104080, 0.6f));
    c.FillCircle(cx, cy, 0.45f * s, Rgb(0x40A0F0));
    c.FillCircle(cx - 0.12f * s, cy - 0.12f * s, 0.18f * s, Rgb(0xE0F8FF));
    c.Ring(cx, cy, 0.55f * s, 0.62f * s, Rgb(0xE0F0FF));
}

void DrawHeart(Canvas& c, float cx, float cy, float s, Colour colour)
{
    c.FillCircle(cx - 0.28f * s, cy - 0.15f * s, 0.32f * s, colour);
    c.FillCircle(cx + 0.28f * s, cy - 0.15f * s, 0.32f * s, colour);
    c.FillPolygon({{cx - 0.58f * s, cy - 0.05f * s}, {cx + 0.58f * s, cy - 0.05f * s}, {cx, cy + 0.65f * s}}, colour);
}

void DrawRocket(Canvas& c, float cx, float cy, float s, Colour colour)
{
    // The fins go first so that the body, 0.17 * s to each side, hides their inner edges at 0.15 *
    // s.
    c.FillPolygon({{cx - 0.35f * s, cy + 0.55f * s}, {cx - 0.15f * s, cy + 0.2f * s}, {cx - 0.15f * s, cy + 0.6f * s}}, Rgb(0x8A8A8A));
    c.FillPolygon({{cx + 0.35f * s, cy + 0.55f * s}, {cx + 0.15f * s, cy + 0.2f * s}, {cx + 0.15f * s, cy + 0.6f * s}}, Rgb(0x8A8A8A));
    c.FillRoundedRect(cx - 0.17f * s, cy - 0.4f * s, cx + 0.17f * s, cy + 0.55f * s, 0.1f * s, colour);
    c.FillPolygon({{cx - 0.17f * s, cy - 0.38f * s}, {cx + 0.17f * s, cy - 0.38f * s}, {cx, cy - 0.8f * s}}, Rgb(0xD82020));
    c.FillEllipse(cx, cy + 0.7f * s, 0.12f * s, 0.16f * s, Rgb(0xF8A020));
}

void DrawGun(Canvas& c, float cx, float cy, float s, int barrels, Colour colour)
{
    c.FillRoundedRect(cx - 0.5f * s, cy - 0.1f * s, cx + 0.1f * s, cy + 0.35f * s, 0.08f * s, Shade(colour, 0.7f));
    for (int b = 0; b < barrels; ++b) {
        // Centres the stack on cy - 0.05 * s. Dividing by 2.0f keeps the half for even counts: 2
        // barrels sit at -0.08 and 0.08 times s, 3 at -0.16, 0 and 0.16.
        float y = cy - 0.05f * s + (static_cast<float>(b) - (barrels - 1) / 2.0f) * 0.16f * s;
        c.FillRoundedRect(cx - 0.1f * s, y - 0.06f * s, cx + 0.7f * s, y + 0.06f * s, 0.04f * s, colour);
    }
    c.FillRoundedRect(cx - 0.4f * s, cy + 0.25f * s, cx - 0.2f * s, cy + 0.6f * s, 0.05f * s, Shade(colour, 0.5f));
}

void DrawCartridges(Canvas& c, float cx, float cy, float s)
{
    for (int i = -1; i <= 1; ++i) {
        float x = cx + static_cast<float>(i) * 0.3f * s;
        c.FillRoundedRect(x - 0.11f * s, cy - 0.2f * s, x + 0.11f * s, cy + 0.55f * s, 0.04f * s, Rgb(0xC89030));
        c.FillEllipse(x, cy - 0.25f * s, 0.11f * s, 0.3f * s, Rgb(0xB0B8C0));
    }
}

void DrawMushroom(Canvas& c, float cx, float cy, float s, Colour cap)
{
    c.FillRoundedRect(cx - 0.18f * s, cy - 0.1f * s, cx + 0.18f * s, cy + 0.6f * s, 0.1f * s, Rgb(0xF0E8D8));
    // Runs from the right end over the top to the left, subtracting the sine because y grows
    // downwards; closing the polygon gives the flat underside.
    std::vector<Vec2> dome;
    for (int i = 0; i <= 16; ++i) {
        float a = Pi * static_cast<float>(i) / 16;
        dome.push_back({cx + std::cos(a) * 0.65f * s, cy - 0.05f * s - std::sin(a) * 0.5f * s});
    }
    c.FillPolygon(dome, cap);
    c.FillCircle(cx - 0.25f * s, cy - 0.3f * s, 0.09f * s, Rgb(0xFFFFFF));
    c.FillCircle(cx + 0.2f * s, cy - 0.38f * s, 0.07f * s, Rgb(0xFFFFFF));
    c.FillCircle(cx + 0.35f * s, cy - 0.18f * s, 0.06f * s, Rgb(0xFFFFFF));
}

void DrawHive(Canvas& c, float cx, float top, float scale, int stage)
{
    // The branch, then rows of comb that widen and deepen with the stage.
    c.Line(cx - 120 * scale, top, cx + 120 * scale, top - 6 * scale, 12 * scale, Rgb(0x5A3A1A));
    c.Line(cx + 60 * scale, top - 3 * scale, cx + 100 * scale, top - 30 * scale, 6 * scale, Rgb(0x5A3A1A));
    c.FillEllipse(cx + 100 * scale, top - 36 * scale, 14 * scale, 8 * scale, Rgb(0x3A8A2A));
    float cell = 11 * scale;
    int rows = 2 + stage;
    float y = top + 8 * scale;
    for (int r = 0; r < rows; ++r) {
        // Widest in the middle of the hive, narrow at the top and the tip.
        float f = static_cast<float>(r + 0.5f) / static_cast<float>(rows);
        // The sine peaks near the middle row and its factor grows with the stage. At stage 10
        // there are 12 rows and the factor is 7, so the first row gets 4 cells, the middle ones 7
        // and the last 2. The max keeps at least one cell in a row.
        int width = std::max(1, static_cast<int>(std::round((1.5f + stage * 0.55f) * std::sin(Pi * (0.15f + 0.8f * f)))));
        float x0 = cx - static_cast<float>(width - 1) * cell * 0.866f + (r % 2 ? 0 : 0);
        for (int k = 0; k < width; ++k) {
            float x = x0 + static_cast<float>(k) * cell * 1.732f;
            FillHexagon(c, x, y, cell, Rgb(0x8A5A10));
            FillHexagon(c, x, y, cell * 0.8f, (r + k + stage) % 5 == 0 ? Rgb(0xF8D060) : Rgb(0xE8A020));
        }
        y += cell * 1.5f;
    }
    if (stage > 0) {
        // Seeding by stage gives a stage the same bees each time it is painted.
        Rng rng(70 + static_cast<uint64_t>(stage));
        for (int b = 0; b < stage; ++b) {
            // Draws one at a time: the order of a call's arguments is the compiler's to choose.
            float tilt = rng.Range(-0.5f, 0.5f);
            float y = rng.Range(0, rows * cell * 1.5f);
            float x = rng.Range(-105, 105);
            DrawBee(c, cx + x * scale, top + y, 10 * scale, tilt);
        }
    }
}

void DrawHills(Canvas& c, float y, Colour near, Colour far, uint32_t seed)
{
    int w = c.Width(), h = c.Height();
    c.Paint(0, static_cast<int>(y) - 40, w, h, [&](float x, float py) {
        // Noise read with y fixed at 0 gives one ridge height per column. The far ridge is based
        // 40 pixels above the near one, and the near one is tested first so that it covers the far
        // hills.
        float farTop = y - 20 + 25 * std::sin(x / w * 5.0f + static_cast<float>(seed)) + 10 * ValueNoise(x, 0, 40, seed);
        float nearTop = y + 20 + 18 * std::sin(x / w * 7.3f + 1.7f + static_cast<float>(seed)) + 8 * ValueNoise(x, 0, 25, seed + 1);
        if (py >= nearTop)
            return Shade(near, 0.9f + 0.2f * ValueNoise(x, py, 6, seed + 2));
        if (py >= farTop)
            return Shade(far, 0.92f + 0.15f * ValueNoise(x, py, 8, seed + 3));
        return Colour{0, 0, 0, 0};
    });
}

// Each fitted height becomes the starting limit for the next line, so the lines are all drawn at
// one common cap height.
void DrawLines(TextRenderer& text, Canvas& c, const std::vector<std::string>& lines, float x, float y, float cap,
               float spacing, Colour colour, Colour outline)
{
    // Every line fits the picture, with a margin.
    for (const std::string& line : lines)
        cap = text.FitCapHeight(line, cap, static_cast<float>(c.Width()) * 0.88f);
    // The spacing stays as given even when the text was shrunk. The outline is at least 1 wide: a
    // cap of 40 gives 3.2, a cap of 10 gives 1, and a colour with zero alpha switches it off.
    for (size_t i = 0; i < lines.size(); ++i)
        text.Draw(c, lines[i], x, y + spacing * static_cast<float>(i), cap, colour, Align::Centre, FontFace::SansBold,
                  outline.a > 0 ? std::max(1.0f, cap * 0.08f) : 0, outline);
}

} // namespace datagen
