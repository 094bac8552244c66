// The pictures as the screens show them: rounded panels without square corners, icon cells
// that lend their neighbours nothing, water tiles that run on into each other, a hints star
// whose two states tell apart, and the about page's hive clear of its text.
#include "GeneratedSet.h"

#include "tools/datagen/Atlases.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

using namespace datagentest;

namespace {

const uint8_t* Texel(const Picture& p, int x, int y) { return &p.rgba[(static_cast<size_t>(y) * p.width + x) * 4]; }

} // namespace

TEST(ScreenArt, RoundedPanelsAreClearOutsideTheirFrames)
{
    for (const char* path : {"DATA/HUT/SmHelp.dds", "DATA/HUT/helpful_01.dds", "DATA/HUT/helpful_02.dds",
                             "DATA/HUT/helpful_03.dds", "DATA/Hut/Joy_hive.dds", "DATA/Hut/Joy_ExpertShot.dds",
                             "DATA/Hut/Joy_BesPollinator.dds", "DATA/Hut/Joy_BesHoneyCollector.dds",
                             "DATA/Hut/Joy_Warning.dds"}) {
        SCOPED_TRACE(path);
        Picture p = Texture(path);
        ASSERT_EQ(p.width, 512);
        int w = p.width - 1, h = p.height - 1;
        // The corners outside the rounded frame (radius 36 from 6 texels in) are clear ...
        for (auto [x, y] : {std::pair{0, 0}, {w, 0}, {0, h}, {w, h}, {10, 10}, {w - 10, 10}, {10, h - 10}, {w - 10, h - 10}})
            EXPECT_EQ(Texel(p, x, y)[3], 0) << x << "," << y;
        // ... while the frame's straight edges and the face are opaque.
        for (auto [x, y] : {std::pair{256, 10}, {10, 256}, {256, 256}, {w - 10, 256}, {256, h - 10}})
            EXPECT_EQ(Texel(p, x, y)[3], 255) << x << "," << y;
    }
}

TEST(ScreenArt, IconCellsKeepAClearRim)
{
    // Quads that show one cell filter in its outer texels; smaller mip levels reach further.
    struct Sheet {
        const char* path;
        int rim;
    };
    for (const Sheet& s : {Sheet{"DATA/HUT/HutIcon.dds", 3}, Sheet{"DATA/HUT/Shop_01.dds", 1}, Sheet{"DATA/HUT/Shop_02.dds", 1}}) {
        SCOPED_TRACE(s.path);
        Picture p = Texture(s.path);
        int worst = 0;
        for (int y = 0; y < p.height; ++y)
            for (int x = 0; x < p.width; ++x) {
                int cx = x % 64, cy = y % 64;
                if (cx < s.rim || cy < s.rim || cx >= 64 - s.rim || cy >= 64 - s.rim)
                    worst = std::max(worst, static_cast<int>(Texel(p, x, y)[3]));
            }
        EXPECT_EQ(worst, 0);
    }
}

TEST(ScreenArt, WaterTilesRunOnIntoEachOther)
{
    // The brooks lay the water cell's inset rectangle side by side along x (and along z down
    // the side brooks): its left edge meets its right edge, its top edge its bottom edge.
    for (int look = 0; look < datagen::Terrain::Looks; ++look) {
        const datagen::Atlas& atlas = datagen::Terrain::Detail(look);
        SCOPED_TRACE(atlas.path);
        Picture p = Texture(atlas.path);
        datagen::UvRect uv = datagen::CellUv(atlas, datagen::Terrain::Water);
        int x0 = static_cast<int>(std::lround(uv.u0 * p.width)), x1 = static_cast<int>(std::lround(uv.u1 * p.width));
        int y0 = static_cast<int>(std::lround(uv.v0 * p.height)), y1 = static_cast<int>(std::lround(uv.v1 * p.height));
        auto difference = [&](bool across) {
            double sum = 0;
            int n = 0;
            for (int i = across ? y0 : x0; i < (across ? y1 : x1); ++i, ++n)
                for (int k = 0; k < 3; ++k) {
                    const uint8_t* a = across ? Texel(p, x0, i) : Texel(p, i, y0);
                    const uint8_t* b = across ? Texel(p, x1, i) : Texel(p, i, y1);
                    sum += std::abs(a[k] - b[k]);
                }
            return sum / (3.0 * n);
        };
        EXPECT_LT(difference(true), 6.0) << "left and right edges";
        EXPECT_LT(difference(false), 6.0) << "top and bottom edges";
    }
}

TEST(ScreenArt, TheBrookAcrossHasTwoBanksAlike)
{
    // The banks of the brook across the corridor run from z 168 to the water and from the
    // water to z 240: their grass edges show one row of the bank cell, their water edges another.
    for (int set = 1; set <= datagen::Terrain::Looks; ++set) {
        std::string name = "DATA/LEVELDATA/Level_" + std::to_string(set) + "_Forv_05.X";
        SCOPED_TRACE(name);
        MeshFileData m = Model(name);
        auto rows = [&](float z) {
            std::vector<float> v;
            for (const MeshVertex& p : m.vertices)
                if (std::abs(p.z - z) < 1e-3f && std::abs(p.y - 0.3f) < 0.05f) // the banks, not the raised water
                    v.push_back(p.v);
            return v;
        };
        for (auto [near, far] : {std::pair{168.0f, 240.0f}, std::pair{180.0f, 228.0f}}) {
            std::vector<float> a = rows(near), b = rows(far);
            ASSERT_FALSE(a.empty());
            ASSERT_FALSE(b.empty());
            for (float v : b)
                EXPECT_NEAR(v, a.front(), 1e-5f) << "bank edges at z " << near << " and " << far;
            for (float v : a)
                EXPECT_NEAR(v, a.front(), 1e-5f) << "bank edge at z " << near;
        }
    }
}

TEST(ScreenArt, TheSideBrooksBanksAlike)
{
    // Down the side brook (x 120..175) each bank's quad runs across it from one edge to the
    // other: the left bank's outer (left) edge shows the same row of the bank cell as the right
    // bank's outer (right) edge.
    for (int set = 1; set <= datagen::Terrain::Looks; ++set) {
        std::string name = "DATA/LEVELDATA/Level_" + std::to_string(set) + "_Forv_11.X";
        SCOPED_TRACE(name);
        MeshFileData m = Model(name);
        datagen::UvRect cell = datagen::CellUv(datagen::Terrain::Detail(set - 1), datagen::Terrain::WaterEdge, 0);
        auto inBank = [&](const MeshVertex& p) {
            return std::abs(p.y - 0.3f) < 0.05f && p.u >= cell.u0 && p.u <= cell.u1 && p.v >= cell.v0 && p.v <= cell.v1;
        };
        std::vector<float> leftOuter, rightOuter;
        for (size_t q = 0; q + 3 < m.vertices.size(); q += 4) {
            const MeshVertex* v = &m.vertices[q];
            if (!inBank(v[0]) || !inBank(v[1]) || !inBank(v[2]) || !inBank(v[3]))
                continue;
            bool left = v[0].x + v[1].x < 2 * 147.5f;
            // a and c lie on the quad's low-x edge, b and d on its high-x edge
            int k = left ? 0 : 1;
            (left ? leftOuter : rightOuter).push_back(v[k].v);
            (left ? leftOuter : rightOuter).push_back(v[k + 2].v);
        }
        ASSERT_FALSE(leftOuter.empty());
        ASSERT_FALSE(rightOuter.empty());
        for (float v : leftOuter)
            for (float w : rightOuter)
                EXPECT_NEAR(v, w, 1e-5f) << "outer edges of the left and right banks";
    }
}

TEST(ScreenArt, TheHintsStarsTwoStatesTellApart)
{
    // With hints off the display draws the star once, with hints on twice over itself: over
    // the panel under it, most of the star's ink must change plainly between the two.
    Picture font = Texture("DATA/sistem/FontTop.dds");
    Picture panel = Texture("DATA/HUT/helpful_01.dds");
    const uint8_t* under = Texel(panel, 72, 453); // the star's place on the panel
    const float amber[3] = {1.0f, 0xCB / 255.0f, 0x05 / 255.0f};
    int ink = 0, changed = 0;
    int cx = ('*' % 16) * 64, cy = ('*' / 16) * 64;
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            float a = Texel(font, cx + x, cy + y)[3] / 255.0f;
            if (a < 0.05f)
                continue;
            ++ink;
            float most = 0;
            for (int k = 0; k < 3; ++k) {
                float bg = under[k] / 255.0f;
                float once = bg + (amber[k] - bg) * a;
                float twice = once + (amber[k] - once) * a;
                most = std::max(most, twice - once);
            }
            changed += most >= 40 / 255.0f;
        }
    ASSERT_GT(ink, 300);
    EXPECT_GT(changed, ink / 2) << changed << " of " << ink << " texels of the star change";
}

TEST(ScreenArt, TheAboutPagesHiveHangsBelowItsText)
{
    Picture p = Texture("DATA/Hut/GameDev.dds");
    // Rows of text hold many texels of its pale lilac, rows of the hive many of its comb (a
    // bee's pale wings or yellow body hold a few).
    int lowestText = -1, highestHive = p.height;
    for (int y = 80; y < p.height * 3 / 4; ++y) { // below the page's title
        int text = 0, comb = 0;
        for (int x = 0; x < p.width; ++x) {
            const uint8_t* c = Texel(p, x, y);
            text += c[0] > 200 && c[1] > 190 && c[2] > 220;
            comb += c[0] > 180 && c[1] > 100 && c[2] < 90;
        }
        if (text > 30)
            lowestText = std::max(lowestText, y);
        if (comb > 20)
            highestHive = std::min(highestHive, y);
    }
    ASSERT_GT(lowestText, 0);
    EXPECT_LT(lowestText, highestHive);
}
