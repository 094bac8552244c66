/*
 * Paints shapes into a float RGBA pixel array. Each shape walks a box of pixels, works out from
 * the pixel's position how much of it the shape covers (0 to 1), and hands that to Blend, which
 * clips to the canvas and composes the colour over what is there. Pixel (x, y) has its centre at x
 * + 0.5, y + 0.5. Colours are stored without being multiplied by their alpha, so Blend and Halved
 * weight them by alpha themselves. Fill and Grain bypass Blend and write the pixels directly.
 */
#include "tools/datagen/Canvas.h"

#include "tools/datagen/Rng.h"

#include <algorithm>
#include <cmath>

namespace datagen {

Colour Rgb(uint32_t rgb, float a)
{
    return {static_cast<float>((rgb >> 16) & 255) / 255.0f, static_cast<float>((rgb >> 8) & 255) / 255.0f,
            static_cast<float>(rgb & 255) / 255.0f, a};
}

// Alpha is mixed along with the colour, and t is not clamped, so values outside 0..1 extrapolate.
Colour Mix(Colour a, Colour b, float t)
{
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// A factor above 1 can push a channel past 1; the value stays that way until Grain or ToRgba8
// clamps it.
Colour Shade(Colour c, float f) { return {c.r * f, c.g * f, c.b * f, c.a}; }

Canvas::Canvas(int width, int height, Colour fill) : w_(width), h_(height), px_(static_cast<size_t>(width) * height, fill)
{
}

void Canvas::Blend(int x, int y, Colour c, float coverage)
{
    // The shapes rely on this clipping: their boxes may reach past the canvas, and At does no
    // bounds check.
    if (x < 0 || y < 0 || x >= w_ || y >= h_ || coverage <= 0)
        return;
    Colour& d = At(x, y);
    float sa = std::clamp(c.a * coverage, 0.0f, 1.0f);
    // White at coverage 0.5 over black of alpha 0.5 gives oa = 0.5 + 0.5 * 0.5 = 0.75 and a
    // channel of 0.5 / 0.75 = 0.67. The division by oa undoes the alpha weighting.
    float oa = sa + d.a * (1 - sa);
    if (oa <= 0) {
        d = {c.r, c.g, c.b, 0};
        return;
    }
    // Keep the colour of fully transparent pixels following the paint, so filtering never
    // pulls in black from around alpha shapes.
    if (d.a <= 0) {
        d = {c.r, c.g, c.b, sa};
        return;
    }
    d.r = (c.r * sa + d.r * d.a * (1 - sa)) / oa;
    d.g = (c.g * sa + d.g * d.a * (1 - sa)) / oa;
    d.b = (c.b * sa + d.b * d.a * (1 - sa)) / oa;
    d.a = oa;
}

void Canvas::Fill(Colour c) { std::fill(px_.begin(), px_.end(), c); }

void Canvas::Paint(int x0, int y0, int x1, int y1, const std::function<Colour(float, float)>& f)
{
    // The far edges x1 and y1 are exclusive. Clamping first keeps f from being called for pixels
    // that Blend would drop.
    x0 = std::max(x0, 0);
    y0 = std::max(y0, 0);
    x1 = std::min(x1, w_);
    y1 = std::min(y1, h_);
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            Blend(x, y, f(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f));
}

void Canvas::FillRect(float x0, float y0, float x1, float y1, Colour c)
{
    for (int y = static_cast<int>(std::floor(y0)); y < static_cast<int>(std::ceil(y1)); ++y)
        for (int x = static_cast<int>(std::floor(x0)); x < static_cast<int>(std::ceil(x1)); ++x) {
            // Coverage is the overlap of the pixel's unit square with the rectangle, per axis.
            // With x0 = 2.25 and x1 = 4.5, pixels 2, 3 and 4 get 0.75, 1 and 0.5.
            float cx = std::clamp(std::min(x1, x + 1.0f) - std::max(x0, static_cast<float>(x)), 0.0f, 1.0f);
            float cy = std::clamp(std::min(y1, y + 1.0f) - std::max(y0, static_cast<float>(y)), 0.0f, 1.0f);
            Blend(x, y, c, cx * cy);
        }
}

void Canvas::FillEllipse(float cx, float cy, float rx, float ry, Colour c)
{
    int x0 = static_cast<int>(std::floor(cx - rx - 1)), x1 = static_cast<int>(std::ceil(cx + rx + 1));
    int y0 = static_cast<int>(std::floor(cy - ry - 1)), y1 = static_cast<int>(std::ceil(cy + ry + 1));
    float r = std::min(rx, ry);
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            float dx = (x + 0.5f - cx) / rx, dy = (y + 0.5f - cy) / ry;
            // Exact for a circle. For an ellipse the smaller radius sets the scale, so the edge is
            // softer at the long ends: with radii 20 and 10, a point 2 pixels beyond the long end
            // counts as 1.
            float d = (std::sqrt(dx * dx + dy * dy) - 1) * r; // approximate distance in pixels
            Blend(x, y, c, std::clamp(0.5f - d, 0.0f, 1.0f));
        }
}

void Canvas::Ring(float cx, float cy, float r0, float r1, Colour c)
{
    int x0 = static_cast<int>(std::floor(cx - r1 - 1)), x1 = static_cast<int>(std::ceil(cx + r1 + 1));
    int y0 = static_cast<int>(std::floor(cy - r1 - 1)), y1 = static_cast<int>(std::ceil(cy + r1 + 1));
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            float d = std::hypot(x + 0.5f - cx, y + 0.5f - cy);
            // The nearer of the two edges decides. With r0 = 4 and r1 = 6, a distance of 5 gives
            // full coverage, 6 gives 0.5 and 6.5 gives none.
            float cov = std::clamp(std::min(d - r0, r1 - d) + 0.5f, 0.0f, 1.0f);
            Blend(x, y, c, cov);
        }
}

void Canvas::FillPolygon(const std::vector<Vec2>& pts, Colour c)
{
    if (pts.size() < 3)
        return;
    float minX = pts[0].x, maxX = minX, minY = pts[0].y, maxY = minY;
    for (const Vec2& p : pts) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    // Even-odd rule: each edge crossed to the right of the point flips the result, so doubly
    // overlapped areas of a self-crossing outline stay empty.
    auto inside = [&](float x, float y) {
        bool in = false;
        for (size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
            // Comparing both ends with the same strict test counts a shared corner once and skips
            // horizontal edges, which also keeps the division below from dividing by zero.
            if ((pts[i].y > y) != (pts[j].y > y) &&
                x < (pts[j].x - pts[i].x) * (y - pts[i].y) / (pts[j].y - pts[i].y) + pts[i].x)
                in = !in;
        }
        return in;
    };
    for (int y = static_cast<int>(std::floor(minY)); y <= static_cast<int>(std::ceil(maxY)); ++y)
        for (int x = static_cast<int>(std::floor(minX)); x <= static_cast<int>(std::ceil(maxX)); ++x) {
            // Coverage comes from a 4 x 4 grid of samples at offsets 0.125, 0.375, 0.625 and
            // 0.875; 12 hits give 0.75.
            int hits = 0;
            for (int sy = 0; sy < 4; ++sy)
                for (int sx = 0; sx < 4; ++sx)
                    hits += inside(x + (sx + 0.5f) / 4, y + (sy + 0.5f) / 4);
            Blend(x, y, c, hits / 16.0f);
        }
}

void Canvas::Line(float x0, float y0, float x1, float y1, float width, Colour c)
{
    float hw = width * 0.5f;
    int bx0 = static_cast<int>(std::floor(std::min(x0, x1) - hw - 1)), bx1 = static_cast<int>(std::ceil(std::max(x0, x1) + hw + 1));
    int by0 = static_cast<int>(std::floor(std::min(y0, y1) - hw - 1)), by1 = static_cast<int>(std::ceil(std::max(y0, y1) + hw + 1));
    // The lower limit on the squared length avoids 0 / 0 when both ends coincide; the line then
    // becomes a round dot.
    float dx = x1 - x0, dy = y1 - y0, len2 = std::max(dx * dx + dy * dy, 1e-6f);
    for (int y = by0; y <= by1; ++y)
        for (int x = bx0; x <= bx1; ++x) {
            float px = x + 0.5f - x0, py = y + 0.5f - y0;
            // t is the nearest point along the segment. Clamping it to the ends gives the line
            // round caps that reach half the width beyond them.
            float t = std::clamp((px * dx + py * dy) / len2, 0.0f, 1.0f);
            float d = std::hypot(px - t * dx, py - t * dy);
            Blend(x, y, c, std::clamp(hw - d + 0.5f, 0.0f, 1.0f));
        }
}

void Canvas::FillRoundedRect(float x0, float y0, float x1, float y1, float radius, Colour c)
{
    float cx = (x0 + x1) * 0.5f, cy = (y0 + y1) * 0.5f, hx = (x1 - x0) * 0.5f, hy = (y1 - y0) * 0.5f;
    // A radius above half the shorter side would make the corners overlap; limited like this, the
    // short sides become half circles.
    radius = std::min({radius, hx, hy});
    // No margin is needed here: the centre of a pixel outside this box is at least half a pixel
    // beyond the edge, where coverage is already 0.
    for (int y = static_cast<int>(std::floor(y0)); y < static_cast<int>(std::ceil(y1)); ++y)
        for (int x = static_cast<int>(std::floor(x0)); x < static_cast<int>(std::ceil(x1)); ++x) {
            float qx = std::abs(x + 0.5f - cx) - (hx - radius), qy = std::abs(y + 0.5f - cy) - (hy - radius);
            // Signed distance to the outline, negative inside. With half sizes 10 and 6 and radius
            // 2, a point 9 right of the centre has qx = 1 and qy = -4, so the result is 1 + 0 - 2
            // = -1, one pixel inside.
            float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f)) + std::min(std::max(qx, qy), 0.0f) - radius;
            Blend(x, y, c, std::clamp(0.5f - outside, 0.0f, 1.0f));
        }
}

void Canvas::Grain(float amount, float cell, uint32_t seed)
{
    for (int y = 0; y < h_; ++y)
        for (int x = 0; x < w_; ++x) {
            float n = ValueNoise(static_cast<float>(x), static_cast<float>(y), cell, seed);
            // The change is proportional, so black stays black, and alpha is left alone. An amount
            // of 0.2 scales the colour by 0.9 to 1.1.
            float f = 1 + amount * (n - 0.5f);
            Colour& p = At(x, y);
            p.r = std::clamp(p.r * f, 0.0f, 1.0f);
            p.g = std::clamp(p.g * f, 0.0f, 1.0f);
            p.b = std::clamp(p.b * f, 0.0f, 1.0f);
        }
}

void Canvas::Draw(const Canvas& other, int x, int y)
{
    // The offset may be negative or run past the far edge, since Blend drops what falls outside.
    for (int j = 0; j < other.h_; ++j)
        for (int i = 0; i < other.w_; ++i)
            Blend(x + i, y + j, other.At(i, j));
}

std::vector<uint8_t> Canvas::ToRgba8() const
{
    std::vector<uint8_t> out(px_.size() * 4);
    // Rounds to nearest, so 0.5 becomes 128. The clamp must come before the cast, because
    // converting a float outside the byte's range is undefined.
    auto q = [](float v) { return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
    for (size_t i = 0; i < px_.size(); ++i) {
        out[i * 4 + 0] = q(px_[i].r);
        out[i * 4 + 1] = q(px_[i].g);
        out[i * 4 + 2] = q(px_[i].b);
        out[i * 4 + 3] = q(px_[i].a);
    }
    return out;
}

Canvas Canvas::Halved() const
{
    // An odd side drops its last row or column (5 becomes 2), and a side of 1 stays 1. EncodeDds
    // relies on this matching MipLevelCount.
    int w = std::max(1, w_ / 2), h = std::max(1, h_ / 2);
    Canvas out(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Colours weighted by their alpha, so transparent texels lend no colour.
            Colour sum{0, 0, 0, 0}, plain{0, 0, 0, 0};
            for (int dy = 0; dy < 2; ++dy)
                for (int dx = 0; dx < 2; ++dx) {
                    // The limit matters for a side of 1, where the same texel is read twice and
                    // the divisor of 4 still holds.
                    int sx = std::min(x * 2 + dx, w_ - 1), sy = std::min(y * 2 + dy, h_ - 1);
                    const Colour& p = At(sx, sy);
                    sum.r += p.r * p.a;
                    sum.g += p.g * p.a;
                    sum.b += p.b * p.a;
                    sum.a += p.a;
                    plain.r += p.r;
                    plain.g += p.g;
                    plain.b += p.b;
                }
            // One opaque red texel among three transparent ones gives pure red at alpha 0.25. When
            // all four are transparent there is no weight to divide by, so the plain average keeps
            // their colour for filtering.
            if (sum.a > 0)
                out.At(x, y) = {sum.r / sum.a, sum.g / sum.a, sum.b / sum.a, sum.a / 4};
            else
                out.At(x, y) = {plain.r / 4, plain.g / 4, plain.b / 4, 0};
        }
    return out;
}

float ValueNoise(float x, float y, float cell, uint32_t seed)
{
    float fx = x / cell, fy = y / cell;
    // floor rather than a plain cast, which would round negative coordinates towards zero and
    // leave tx outside 0..1.
    int ix = static_cast<int>(std::floor(fx)), iy = static_cast<int>(std::floor(fy));
    float tx = fx - ix, ty = fy - iy;
    // Smoothstep: 0.25 becomes 0.156. Its slope is zero at both ends, so no creases show along the
    // cell borders.
    tx = tx * tx * (3 - 2 * tx);
    ty = ty * ty * (3 - 2 * ty);
    float a = HashNoise(ix, iy, seed), b = HashNoise(ix + 1, iy, seed);
    float c = HashNoise(ix, iy + 1, seed), d = HashNoise(ix + 1, iy + 1, seed);
    return (a + (b - a) * tx) + ((c + (d - c) * tx) - (a + (b - a) * tx)) * ty;
}

} // namespace datagen
