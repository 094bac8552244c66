// The pixels a stretch of draws can reach, from their vertices as the managed copies hold
// them: a caller limits later work on the same picture to those parts of it. Every vertex a
// draw's indices span counts, so the rectangles can hold more than was shaded, never less.
// Draws far apart keep rectangles of their own, so a few small objects spread over the
// target do not make one rectangle of nearly all of it.
#include "platform/gfx/DeviceCore.h"

#include <algorithm>
#include <cmath>

namespace gfx {

namespace {

using Box = detail::DeviceCore::AreaBox;

bool Overlap(const Box& a, const Box& b) { return a.x0 <= b.x1 && b.x0 <= a.x1 && a.y0 <= b.y1 && b.y0 <= a.y1; }

Box Union(const Box& a, const Box& b)
{
    return {std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1)};
}
Rect Union(const Rect& a, const Rect& b) { return a.Holding(b); }

double Area(const Rect& r) { return double(r.right - r.left) * double(r.bottom - r.top); }
float Area(const Box& b) { return (b.x1 - b.x0) * (b.y1 - b.y0); }

// The pair whose union grows least over what the two cover.
template <class R>
void CheapestPair(const R* r, int n, int& a, int& b)
{
    double best = 1e300;
    for (int i = 0; i < n; ++i)
        for (int j = i + 1; j < n; ++j) {
            double growth = double(Area(Union(r[i], r[j]))) - double(Area(r[i])) - double(Area(r[j]));
            if (growth < best)
                best = growth, a = i, b = j;
        }
}

} // namespace

int MergeOverlapping(Rect* r, int count)
{
    for (bool merged = true; merged;) {
        merged = false;
        for (int i = 0; i < count && !merged; ++i)
            for (int j = i + 1; j < count && !merged; ++j)
                if (r[i].Overlaps(r[j])) {
                    r[i] = r[i].Holding(r[j]);
                    r[j] = r[--count];
                    merged = true;
                }
    }
    return count;
}

void Device::StartDrawnArea()
{
    auto& c = *core_;
    c.trackingArea = true;
    c.areaWhole = false;
    c.areaCount = 0;
}

int Device::DrawnAreas(Rect* areas, int most)
{
    auto& c = *core_;
    c.trackingArea = false;
    const int w = c.viewportWidth, h = c.viewportHeight;
    if (c.areaCount == 0 || most <= 0)
        return 0;
    if (c.areaWhole) {
        areas[0] = {0, 0, w, h};
        return 1;
    }
    // A triangle shades the pixels whose centres it covers: those within its vertices' box.
    Rect r[detail::DeviceCore::AreaBoxes];
    int n = 0;
    auto clampTo = [](float v, int top) { return static_cast<int32_t>(std::clamp(v, 0.0f, static_cast<float>(top))); };
    for (int i = 0; i < c.areaCount; ++i) {
        const Box& b = c.areas[i];
        Rect q{clampTo(std::floor(b.x0), w), clampTo(std::floor(b.y0), h), clampTo(std::ceil(b.x1) + 1, w),
               clampTo(std::ceil(b.y1) + 1, h)};
        if (!q.Empty())
            r[n++] = q;
    }
    // Overlapping rectangles become one until none overlaps, then the cheapest pairs until
    // there are few enough.
    n = MergeOverlapping(r, n);
    while (n > most) {
        int a = 0, b = 1;
        CheapestPair(r, n, a, b);
        r[a] = Union(r[a], r[b]);
        r[b] = r[--n];
        n = MergeOverlapping(r, n);
    }
    std::copy(r, r + n, areas);
    return n;
}

void Device::NoteDrawnArea(bool indexed, uint32_t first, uint32_t count)
{
    auto& c = *core_;
    if (c.areaWhole)
        return;
    uint32_t low = first, high = first + count - 1;
    if (indexed) {
        const auto* indices = reinterpret_cast<const uint16_t*>(c.indices->data_.data()) + first;
        auto [lo, hi] = std::minmax_element(indices, indices + count);
        low = c.baseVertex + *lo;
        high = c.baseVertex + *hi;
    }
    const float* m = c.worldViewProj;
    const float w = static_cast<float>(c.viewportWidth), h = static_cast<float>(c.viewportHeight);
    const uint8_t* bytes = c.stream->data_.data();
    Box box{1e30f, 1e30f, -1e30f, -1e30f};
    for (uint32_t i = low; i <= high; ++i) {
        const auto* p = reinterpret_cast<const float*>(bytes + size_t(i) * c.stride);
        float x = p[0] * m[0] + p[1] * m[4] + p[2] * m[8] + m[12];
        float y = p[0] * m[1] + p[1] * m[5] + p[2] * m[9] + m[13];
        float cw = p[0] * m[3] + p[1] * m[7] + p[2] * m[11] + m[15];
        if (!(cw > 1e-6f)) {
            c.areaWhole = true; // clipped at the eye: anything may be covered
            c.areaCount = std::max(c.areaCount, 1);
            return;
        }
        float px = (x / cw + 1.0f) * 0.5f * w, py = (1.0f - y / cw) * 0.5f * h;
        box = {std::min(box.x0, px), std::min(box.y0, py), std::max(box.x1, px), std::max(box.y1, py)};
    }
    // Off the target altogether: nothing reached.
    if (box.x1 < -1 || box.y1 < -1 || box.x0 > w + 1 || box.y0 > h + 1)
        return;
    for (int i = 0; i < c.areaCount; ++i)
        if (Overlap(c.areas[i], box)) {
            c.areas[i] = Union(c.areas[i], box);
            return;
        }
    if (c.areaCount < detail::DeviceCore::AreaBoxes) {
        c.areas[c.areaCount++] = box;
        return;
    }
    int best = 0;
    float growth = 1e30f;
    for (int i = 0; i < c.areaCount; ++i) {
        float g = Area(Union(c.areas[i], box)) - Area(c.areas[i]);
        if (g < growth)
            growth = g, best = i;
    }
    c.areas[best] = Union(c.areas[best], box);
}

} // namespace gfx
