// The ground passes of the casters' shadows reach only the part of the screen under the
// shadows: the frame is the same, pixel for pixel, as with the passes over the whole screen,
// for casters in the middle of the shadow texture, at its edges (where its filtering wraps
// round), anywhere within a texel, and none but the bee; and the limit really spares pixels.
// The limit's margins come in layers (the drawn areas', the texels', the screen's rounding):
// any one of them holds these frames, all of them taken away fails both tests.
#include "EffectsFixture.h"

#include "engine/ScrollPosition.h"
#include "world/SceneDrawing.h"
#include "world/effects/DebrisSystem.h"
#include "world/effects/ShadowPlane.h"

#include <algorithm>
#include <functional>

namespace {

struct Placement {
    const char* name;
    // Where each of the debris pieces is held, as an offset from the view's ground point.
    std::function<mathx::Vector3(int k)> at;
};

class ShadowGroundReachTest : public EffectsTest {
protected:
    void SetUp() override
    {
        EffectsTest::SetUp();
        StartLevelAtRest();
    }
    void TearDown() override { ShadowPlane::limitGround = true; }

    // A frame drawn with or without the limit, and the pixels it shaded.
    Pixels Frame(bool limited, uint64_t& shaded)
    {
        ShadowPlane::limitGround = limited;
        Device->StartShadedPixelCount();
        RenderGameFrame();
        shaded = Device->ShadedPixels();
        return Read(limited ? "ground_limited.png" : "ground_whole.png");
    }

    struct Shaded {
        uint64_t whole = 0, limited = 0; // pixels shaded by each frame
        uint64_t screen = 0;             // pixels in a frame
    };
    // The frame drawn with the limit is the frame drawn without it, pixel for pixel, and shades
    // no more pixels than it.
    Shaded ExpectLimitedAsWhole()
    {
        Shaded shaded;
        Pixels whole = Frame(false, shaded.whole);
        Pixels limited = Frame(true, shaded.limited);
        shaded.screen = static_cast<uint64_t>(whole.width) * whole.height;
        EXPECT_EQ(whole.rgba.size(), limited.rgba.size());
        if (whole.rgba.size() != limited.rgba.size())
            return shaded;
        size_t differing = 0;
        int x0 = whole.width, y0 = whole.height, x1 = -1, y1 = -1;
        for (int y = 0; y < whole.height; ++y)
            for (int x = 0; x < whole.width; ++x) {
                const uint8_t *a = whole.At(x, y), *b = limited.At(x, y);
                if (a[0] == b[0] && a[1] == b[1] && a[2] == b[2])
                    continue;
                ++differing;
                x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
            }
        EXPECT_EQ(differing, 0u) << "between " << x0 << "," << y0 << " and " << x1 << "," << y1;
        EXPECT_LE(shaded.limited, shaded.whole);
        return shaded;
    }

    static void Hold(const Placement& p)
    {
        for (int k = 0; k < DebrisCapacity; ++k) {
            DebrisRecord& d = DebrisSystem::records[k];
            mathx::Vector3 o = p.at(k);
            d.position = {ScrollPosition.x + o.x, 20 + o.y, ScrollPosition.z + o.z};
            d.world = mathx::Translation(d.position.x, d.position.y, d.position.z);
        }
    }
};

TEST_F(ShadowGroundReachTest, TheLimitedGroundIsTheWholeGroundPixelForPixel)
{
    ASSERT_NE(ShadowPlane::shadowTexture, nullptr);
    // The shadow texture spans 400 units across the view's ground point and 400 ahead of it.
    const Placement placements[] = {
        {"the bee alone", nullptr},
        {"a block ahead", [](int k) { return mathx::Vector3{-60 + 8.0f * (k % 8), 0, 140 + 8.0f * (k / 8)}; }},
        {"along the left edge", [](int k) { return mathx::Vector3{-199.5f, 0, 60 + 5.0f * k}; }},
        {"along the far edge", [](int k) { return mathx::Vector3{-150 + 10.0f * k, 0, 399.5f}; }},
        {"along the near edge", [](int k) { return mathx::Vector3{-150 + 10.0f * k, 0, 0.5f}; }},
        {"spread far apart", [](int k) { return mathx::Vector3{k % 2 ? -180.0f : 180.0f, 0, 30 + 11.0f * k}; }},
    };
    bool spawned = false;
    for (const Placement& p : placements) {
        SCOPED_TRACE(p.name);
        if (p.at) {
            if (!spawned)
                DebrisSystem::Spawn(ScrollPosition.x, 20, ScrollPosition.z + 150, 0, DebrisCapacity, 0.0f);
            spawned = true;
            Hold(p);
        }
        const Shaded shaded = ExpectLimitedAsWhole();
        if (!spawned) {
            // The bee's shadow is small: most of the four screens of the ground are spared.
            EXPECT_GT(shaded.whole - shaded.limited, 3 * shaded.screen);
        }
    }
}

// One small caster stepped across a texel of the shadow texture in eighths, along both axes:
// wherever its edge falls between texel centres, the filtered fringe of its shadow stays
// inside the limit.
TEST_F(ShadowGroundReachTest, ACasterAnywhereWithinATexelKeepsItsFringeInsideTheLimit)
{
    ASSERT_NE(ShadowPlane::shadowTexture, nullptr);
    DebrisSystem::Spawn(ScrollPosition.x, 20, ScrollPosition.z + 150, 0, DebrisCapacity, 0.0f);
    const float texel = 400.0f / ShadowTextureSize;
    for (int step = 0; step < 8; ++step)
        for (int axis = 0; axis < 2; ++axis) {
            SCOPED_TRACE(testing::Message() << "step " << step << " along " << (axis ? "z" : "x"));
            const float shift = texel * static_cast<float>(step) / 8.0f;
            // All the pieces on one spot: one caster's shadow.
            Hold({"one spot", [&](int) {
                      return mathx::Vector3{-40 + (axis ? 0 : shift), 0, 120 + (axis ? shift : 0)};
                  }});
            ExpectLimitedAsWhole();
        }
}

} // namespace
