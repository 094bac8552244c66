#pragma once
// A picture being painted: float RGBA pixels, rows top first, with the few painting operations
// the textures and pictures need (all anti-aliased, painted "over" what is there).
#include "tools/datagen/Geometry.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace datagen {

struct Colour {
    float r = 0, g = 0, b = 0, a = 1;
};

// 0xRRGGBB with an alpha.
Colour Rgb(uint32_t rgb, float a = 1.0f);
Colour Mix(Colour a, Colour b, float t);
Colour Shade(Colour c, float factor); // scales r, g, b

class Canvas {
public:
    Canvas(int width, int height, Colour fill = {0, 0, 0, 0});

    int Width() const { return w_; }
    int Height() const { return h_; }
    Colour& At(int x, int y) { return px_[static_cast<size_t>(y) * w_ + x]; }
    const Colour& At(int x, int y) const { return px_[static_cast<size_t>(y) * w_ + x]; }

    // Paints c over the pixel with the given coverage (0..1).
    void Blend(int x, int y, Colour c, float coverage = 1.0f);
    void Fill(Colour c);
    void FillRect(float x0, float y0, float x1, float y1, Colour c);
    void FillEllipse(float cx, float cy, float rx, float ry, Colour c);
    void FillCircle(float cx, float cy, float r, Colour c) { FillEllipse(cx, cy, r, r, c); }
    void Ring(float cx, float cy, float r0, float r1, Colour c);
    void FillPolygon(const std::vector<Vec2>& points, Colour c);
    void Line(float x0, float y0, float x1, float y1, float width, Colour c);
    void FillRoundedRect(float x0, float y0, float x1, float y1, float radius, Colour c);
    // Colour from a function of the pixel centre, painted over the rectangle.
    void Paint(int x0, int y0, int x1, int y1, const std::function<Colour(float x, float y)>& f);
    // Multiplies r, g, b by 1 + amount * (noise - 0.5), noise of the given cell size.
    void Grain(float amount, float cell, uint32_t seed);
    // Copies another canvas over this one at (x, y), painted over.
    void Draw(const Canvas& other, int x, int y);

    // RGBA bytes, rows top first.
    std::vector<uint8_t> ToRgba8() const;
    // Half size (at least 1 x 1), 2 x 2 box filter.
    Canvas Halved() const;

private:
    int w_, h_;
    std::vector<Colour> px_;
};

// Smooth value noise 0..1 at (x, y) for the given cell size.
float ValueNoise(float x, float y, float cell, uint32_t seed);

} // namespace datagen
