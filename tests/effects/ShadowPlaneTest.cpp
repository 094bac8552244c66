// The shadows in a played frame: the casters' shadow texture and the blob shadows darken the
// ground and nothing else; a device that refuses the render target still plays; a reset
// empties the blob pool and brings the shadow texture back.
#include "EffectsFixture.h"

#include "app/AppState.h"
#include "engine/ScrollPosition.h"
#include "harness/LogText.h"
#include "platform/gfx/TestHooks.h"
#include "world/SceneDrawing.h"
#include "world/effects/DebrisSystem.h"
#include "world/effects/ShadowPlane.h"
#include "world/effects/ShadowSprites.h"

namespace {

struct Change {
    int darker = 0, brighter = 0;
};

// Pixels of b that are darker or brighter than in a by more than a small tolerance.
Change Compare(const Pixels& a, const Pixels& b)
{
    Change c;
    for (size_t i = 0; i + 3 < a.rgba.size(); i += 4) {
        int da = a.rgba[i] + a.rgba[i + 1] + a.rgba[i + 2];
        int db = b.rgba[i] + b.rgba[i + 1] + b.rgba[i + 2];
        c.darker += db < da - 12;
        c.brighter += db > da + 12;
    }
    return c;
}

class ShadowPlaneTest : public EffectsTest {
protected:
    void SetUp() override
    {
        EffectsTest::SetUp();
        StartLevelAtRest();
    }

    Pixels Frame(const char* capture)
    {
        RenderGameFrame();
        return Read(capture);
    }
};

TEST_F(ShadowPlaneTest, TheCastersShadowsDarkenTheGroundOnly)
{
    ASSERT_NE(ShadowPlane::shadowTexture, nullptr);
    // Debris held in the air casts the shadows: a frame time of 0 keeps every piece where it is put.
    DebrisSystem::Spawn(ScrollPosition.x - 40, 20, ScrollPosition.z + 150, 0, DebrisCapacity, 0.0f);
    for (int k = 0; k < DebrisCapacity; ++k) {
        DebrisRecord& d = DebrisSystem::records[k];
        d.position = {ScrollPosition.x - 60 + 8.0f * (k % 8), 20, ScrollPosition.z + 140 + 8.0f * (k / 8)};
        d.world = mathx::Translation(d.position.x, d.position.y, d.position.z);
    }
    Pixels shaded = Frame("shadow_casters.png");
    ShadowPlane::Destroy();
    gfx::test::FailNextRenderTargets(2);
    ShadowPlane::Init();
    ShadowPlane::Destroy();
    ShadowPlane::Init();
    EXPECT_EQ(ShadowPlane::shadowTexture, nullptr);
    Pixels plain = Frame("shadow_refused.png");
    Change c = Compare(plain, shaded);
    size_t pixels = shaded.rgba.size() / 4;
    EXPECT_GT(c.darker, static_cast<int>(pixels / 500)) << "the objects' shadows show on the ground";
    EXPECT_LT(c.darker, static_cast<int>(pixels / 5));
    EXPECT_EQ(c.brighter, 0) << "a shadow never lightens";
    EXPECT_EQ(harness::Occurrences(game.Log(), "Error create shadow texture"), 1u) << "the refusal is logged once";

    // Play goes on without the shadow texture.
    EXPECT_EQ(game.RunFrames(25), 25);
    EXPECT_EQ(AppState, AppStateId::PlayLevel);
}

TEST_F(ShadowPlaneTest, ABlobShadowDarkensTheGroundWhereItLies)
{
    Pixels before = Frame("blob_before.png");
    int h = ShadowSprites::Add(ScrollPosition.x - 40, 0.5f, ScrollPosition.z + 120, 0, 12);
    ASSERT_NE(h, NoShadow);
    Pixels with = Frame("blob_shadow.png");
    Change c = Compare(before, with);
    EXPECT_GT(c.darker, 400);
    EXPECT_EQ(c.brighter, 0);
    ShadowSprites::Remove(h);
    Pixels after = Frame("blob_removed.png");
    Change back = Compare(before, after);
    EXPECT_EQ(back.darker + back.brighter, 0) << "a removed blob leaves nothing behind";
}

TEST_F(ShadowPlaneTest, ADeviceResetEmptiesTheBlobPoolAndRestoresTheShadowTexture)
{
    int old = ShadowSprites::Add(ScrollPosition.x, 0.5f, ScrollPosition.z + 100, 3, 4);
    ShadowSprites::Add(ScrollPosition.x + 10, 0.5f, ScrollPosition.z + 100, 3, 4);
    ResetRequested = 1;
    ASSERT_EQ(game.RunFrames(1), 1);
    EXPECT_EQ(ResetRequested, 0);
    for (int u : ShadowSprites::used)
        ASSERT_EQ(u, 0) << "no blob survives a reset";
    EXPECT_NE(ShadowPlane::shadowTexture, nullptr);
    int fresh = ShadowSprites::Add(ScrollPosition.x, 0.5f, ScrollPosition.z + 100, 3, 4);
    EXPECT_EQ(ShadowSprites::SlotOf(fresh), 0);
    ShadowSprites::Remove(old);
    EXPECT_EQ(ShadowSprites::used[0], 1) << "a handle from before the reset removes nothing";
}

} // namespace
