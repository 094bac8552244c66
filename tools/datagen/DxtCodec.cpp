/*
 * Cuts an RGBA picture into 4 x 4 blocks and compresses each on its own, so nothing carries over
 * from one block to the next. EncodeDxt gathers the pixels and picks the block layout.
 * EncodeColour fits a line through the sixteen colours and stores two 5:6:5 end points with 2-bit
 * indices, while EncodeAlpha stores two bounds with 3-bit indices. AssignIndices judges end points
 * after their rounding to 5:6:5, so the errors that are compared include that loss.
 */
#include "tools/datagen/DxtCodec.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace datagen {

namespace {

struct Rgb3 {
    float r, g, b;
};

// The clamp is needed because fitted end points can lie outside 0..255. Red 200 gives 200 * 31 /
// 255 = 24.3, stored as 24.
uint16_t To565(Rgb3 c)
{
    int r = std::clamp(static_cast<int>(std::lround(c.r * 31.0f / 255.0f)), 0, 31);
    int g = std::clamp(static_cast<int>(std::lround(c.g * 63.0f / 255.0f)), 0, 63);
    int b = std::clamp(static_cast<int>(std::lround(c.b * 31.0f / 255.0f)), 0, 31);
    return static_cast<uint16_t>((r << 11) | (g << 5) | b);
}

// Repeats the top bits in the low ones so that full scale comes back as 255: 31 gives 248 | 7 =
// 255, and 24 gives 192 | 6 = 198.
Rgb3 From565(uint16_t c)
{
    int r = (c >> 11) & 31, g = (c >> 5) & 63, b = c & 31;
    return {static_cast<float>((r << 3) | (r >> 2)), static_cast<float>((g << 2) | (g >> 4)),
            static_cast<float>((b << 3) | (b >> 2))};
}

float Dist2(Rgb3 a, Rgb3 b)
{
    float dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b;
    return dr * dr + dg * dg + db * db;
}

// Picks the nearest of the four palette colours for each pixel; returns the error.
float AssignIndices(const Rgb3 px[16], uint16_t c0, uint16_t c1, int idx[16])
{
    Rgb3 a = From565(c0), b = From565(c1);
    // The order is fixed by the format: the two end points, then the mix nearer a, then the mix
    // nearer b. The weights and the index swap in EncodeColour rely on it.
    Rgb3 pal[4] = {a, b, {(2 * a.r + b.r) / 3, (2 * a.g + b.g) / 3, (2 * a.b + b.b) / 3},
                   {(a.r + 2 * b.r) / 3, (a.g + 2 * b.g) / 3, (a.b + 2 * b.b) / 3}};
    float err = 0;
    for (int i = 0; i < 16; ++i) {
        int best = 0;
        float bd = Dist2(px[i], pal[0]);
        for (int k = 1; k < 4; ++k) {
            float d = Dist2(px[i], pal[k]);
            // Strictly less, so a tie keeps the lowest index.
            if (d < bd) {
                bd = d;
                best = k;
            }
        }
        idx[i] = best;
        err += bd;
    }
    return err;
}

void EncodeColour(const Rgb3 px[16], uint8_t out[8])
{
    Rgb3 mean{0, 0, 0};
    for (int i = 0; i < 16; ++i) {
        mean.r += px[i].r / 16;
        mean.g += px[i].g / 16;
        mean.b += px[i].b / 16;
    }
    // Upper half of the symmetric covariance matrix: rr, rg, rb, gg, gb, bb. It is not divided by
    // 16, since only its direction matters.
    float cov[6] = {0, 0, 0, 0, 0, 0};
    for (int i = 0; i < 16; ++i) {
        float r = px[i].r - mean.r, g = px[i].g - mean.g, b = px[i].b - mean.b;
        cov[0] += r * r;
        cov[1] += r * g;
        cov[2] += r * b;
        cov[3] += g * g;
        cov[4] += g * b;
        cov[5] += b * b;
    }
    float ax = 1, ay = 1, az = 1;
    // Power iteration: repeated multiplication turns the axis towards the largest colour spread. A
    // block of one colour gives a zero product and leaves before the division.
    for (int it = 0; it < 8; ++it) {
        float nx = cov[0] * ax + cov[1] * ay + cov[2] * az;
        float ny = cov[1] * ax + cov[3] * ay + cov[4] * az;
        float nz = cov[2] * ax + cov[4] * ay + cov[5] * az;
        float len = std::sqrt(nx * nx + ny * ny + nz * nz);
        if (len < 1e-6f)
            break;
        ax = nx / len;
        ay = ny / len;
        az = nz / len;
    }
    // Zero is the projection of the mean, so lo <= 0 <= hi holds from the start.
    float lo = 0, hi = 0;
    for (int i = 0; i < 16; ++i) {
        float t = (px[i].r - mean.r) * ax + (px[i].g - mean.g) * ay + (px[i].b - mean.b) * az;
        lo = std::min(lo, t);
        hi = std::max(hi, t);
    }
    Rgb3 e0{mean.r + ax * hi, mean.g + ay * hi, mean.b + az * hi};
    Rgb3 e1{mean.r + ax * lo, mean.g + ay * lo, mean.b + az * lo};
    uint16_t c0 = To565(e0), c1 = To565(e1);
    int idx[16];
    float err = AssignIndices(px, c0, c1, idx);
    // Least-squares refinement of the two end points for the chosen indices.
    for (int pass = 0; pass < 2 && c0 != c1; ++pass) {
        // Share of c0 in each palette entry, in the order of AssignIndices; the rest is the share
        // of c1.
        const float w[4] = {1.0f, 0.0f, 2.0f / 3, 1.0f / 3};
        float aa = 0, bb = 0, ab = 0;
        Rgb3 ax0{0, 0, 0}, bx0{0, 0, 0};
        for (int i = 0; i < 16; ++i) {
            float a = w[idx[i]], b = 1 - a;
            aa += a * a;
            bb += b * b;
            ab += a * b;
            ax0 = {ax0.r + a * px[i].r, ax0.g + a * px[i].g, ax0.b + a * px[i].b};
            bx0 = {bx0.r + b * px[i].r, bx0.g + b * px[i].g, bx0.b + b * px[i].b};
        }
        // Zero when the pixels all have the same weight: with index 0 throughout, aa = 16 and bb =
        // ab = 0, and no unique pair of end points exists.
        float det = aa * bb - ab * ab;
        if (std::abs(det) < 1e-6f)
            break;
        Rgb3 n0{(ax0.r * bb - bx0.r * ab) / det, (ax0.g * bb - bx0.g * ab) / det, (ax0.b * bb - bx0.b * ab) / det};
        Rgb3 n1{(bx0.r * aa - ax0.r * ab) / det, (bx0.g * aa - ax0.g * ab) / det, (bx0.b * aa - ax0.b * ab) / det};
        uint16_t t0 = To565(n0), t1 = To565(n1);
        int tidx[16];
        float terr = AssignIndices(px, t0, t1, tidx);
        // The solution ignores rounding and clamping, so it can turn out worse. Only a strict gain
        // is kept, and end points, error and indices are replaced together.
        if (terr >= err)
            break;
        c0 = t0;
        c1 = t1;
        err = terr;
        std::memcpy(idx, tidx, sizeof idx);
    }
    // Four-colour mode needs c0 > c1; swapping the end points swaps the index meanings.
    if (c0 < c1) {
        std::swap(c0, c1);
        for (int& i : idx)
            i = i == 0 ? 1 : i == 1 ? 0 : i == 2 ? 3 : 2;
    }
    // Equal end points select the three-colour mode in DXT1, where index 3 means black; index 0
    // gives the end point in both modes.
    if (c0 == c1)
        for (int& i : idx)
            i = 0;
    // Pixel 0 takes the lowest two bits, so pixel 5 sits in bits 10 and 11.
    uint32_t bits = 0;
    for (int i = 0; i < 16; ++i)
        bits |= static_cast<uint32_t>(idx[i]) << (2 * i);
    out[0] = static_cast<uint8_t>(c0);
    out[1] = static_cast<uint8_t>(c0 >> 8);
    out[2] = static_cast<uint8_t>(c1);
    out[3] = static_cast<uint8_t>(c1 >> 8);
    for (int k = 0; k < 4; ++k)
        out[4 + k] = static_cast<uint8_t>(bits >> (8 * k));
}

void EncodeAlpha(const uint8_t a[16], uint8_t out[8])
{
    // Start values are the opposite extremes, so the first pixel replaces both. Storing the
    // maximum first selects the mode with eight values that pal assumes.
    int a0 = 0, a1 = 255;
    for (int i = 0; i < 16; ++i) {
        a0 = std::max(a0, static_cast<int>(a[i]));
        a1 = std::min(a1, static_cast<int>(a[i]));
    }
    uint64_t bits = 0;
    // With one alpha value the indices stay 0 and decode to a0.
    if (a0 != a1) {
        int pal[8] = {a0, a1};
        // For 255 and 0, entry 2 is 6 * 255 / 7 = 218 and entry 7 is 255 / 7 = 36.
        for (int k = 2; k < 8; ++k)
            pal[k] = ((8 - k) * a0 + (k - 1) * a1) / 7;
        for (int i = 0; i < 16; ++i) {
            int best = 0, bd = 1 << 20;
            for (int k = 0; k < 8; ++k) {
                int d = std::abs(pal[k] - a[i]);
                if (d < bd) {
                    bd = d;
                    best = k;
                }
            }
            bits |= static_cast<uint64_t>(best) << (3 * i);
        }
    }
    out[0] = static_cast<uint8_t>(a0);
    out[1] = static_cast<uint8_t>(a1);
    for (int k = 0; k < 6; ++k)
        out[2 + k] = static_cast<uint8_t>(bits >> (8 * k));
}

} // namespace

std::vector<uint8_t> EncodeDxt(const std::vector<uint8_t>& rgba, int width, int height, bool withAlpha)
{
    std::vector<uint8_t> out;
    out.reserve(DxtSize(width, height, withAlpha));
    for (int by = 0; by < (height + 3) / 4; ++by)
        for (int bx = 0; bx < (width + 3) / 4; ++bx) {
            Rgb3 px[16];
            uint8_t alpha[16];
            for (int i = 0; i < 16; ++i) {
                // Blocks over the right or bottom edge repeat the last column or row: at width 6
                // the second block reads x = 4, 5, 5, 5.
                int x = std::min(bx * 4 + i % 4, width - 1), y = std::min(by * 4 + i / 4, height - 1);
                const uint8_t* p = &rgba[(static_cast<size_t>(y) * width + x) * 4];
                px[i] = {static_cast<float>(p[0]), static_cast<float>(p[1]), static_cast<float>(p[2])};
                alpha[i] = p[3];
            }
            uint8_t block[16];
            if (withAlpha) {
                // DXT5 puts the alpha half before the colour half.
                EncodeAlpha(alpha, block);
                EncodeColour(px, block + 8);
                out.insert(out.end(), block, block + 16);
            } else {
                EncodeColour(px, block);
                out.insert(out.end(), block, block + 8);
            }
        }
    return out;
}

} // namespace datagen
