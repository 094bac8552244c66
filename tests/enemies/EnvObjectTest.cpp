// The environment layer's three classes: what each Init leaves, the brook's one sound, the
// sliding and the turning water.
#include "app/Timer.h"
#include "harness/SoundSpy.h"
#include "world/objects/EnvObject.h"
#include "world/objects/PlacementMatrix.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Setup runs before Init, and the object always stands at (100, 0, 800), the position the expected
// matrices below are built on. The result is a base pointer, so a test must cast back to reach a
// brook's own fields.
template <class Kind>
std::unique_ptr<EnvObject> Placed(int typeId, mathx::Vector3 rotation = {}, int parts = 2)
{
    auto o = std::make_unique<Kind>();
    o->Setup(parts, 100, 0, 800, rotation.x, rotation.y, rotation.z, typeId);
    o->Init();
    return o;
}

// Splits the time into equal frames: 2 seconds over 100 frames makes each 0.02. The frame count
// must not be zero, and FrameSeconds keeps the last value after the return.
void UpdateFor(EnvObject& o, float seconds, int frames)
{
    FrameSeconds = seconds / static_cast<float>(frames);
    for (int i = 0; i < frames; ++i)
        o.Update();
}

TEST(EnvObject, SetupPosesEveryPartAsThePlacementAndOnlyTheMovingKindsAskForUpdates)
{
    auto plain = Placed<EnvObject>(7, {0.1f, 0.2f, 0.3f}, 3);
    mathx::Matrix placed = PlacementMatrix({0.1f, 0.2f, 0.3f}, {100, 0, 800});
    ASSERT_EQ(plain->partCount, 3);
    for (int i = 0; i < 3; ++i)
        for (int r = 0; r < 4; ++r)
            for (int c = 0; c < 4; ++c)
                EXPECT_EQ(plain->parts[i].world.m[r][c], placed.m[r][c]);
    EXPECT_EQ(plain->active, 0);
    auto animated = Placed<EnvAnimated>(133);
    EXPECT_EQ(animated->active, 1);
    auto brook = Placed<EnvBrook>(146);
    EXPECT_EQ(brook->active, 1);
    EXPECT_EQ(static_cast<EnvBrook&>(*brook).soundPending, 1);
    for (auto* o : {plain.get(), animated.get(), brook.get()})
        o->Release();
}

TEST(EnvObject, EachBrookPlaysItsSoundOnceOnItsFirstUpdate)
{
    harness::SoundSpy sounds;
    auto first = Placed<EnvBrook>(146);
    auto second = Placed<EnvBrook>(147);
    UpdateFor(*first, 1.0f, 10);
    UpdateFor(*second, 1.0f, 10);
    // Ten updates each give just two entries, so the pending flag belongs to the object and is not
    // shared between brooks.
    EXPECT_EQ(sounds.Played(), (std::vector<int>{SfxBrook, SfxBrook}));
    // Types 146 and 147 do nothing more.
    EXPECT_EQ(first->parts[0].world.m[3][0], 100.0f);
    EXPECT_EQ(second->parts[1].world.m[3][2], 800.0f);
    first->Release();
    second->Release();
}

TEST(EnvObject, Type144SlidesAlongMinusXWithoutEnd)
{
    auto water = Placed<EnvBrook>(144, {0, 0.5f, 0});
    UpdateFor(*water, 2.0f, 100);
    // 16 units in 2 seconds is 8 per second, towards world minus x despite the 0.5 heading, so z
    // stays exactly 800.
    EXPECT_NEAR(water->parts[0].world.m[3][0], 100.0f - 16.0f, 1e-3f);
    EXPECT_NEAR(water->parts[1].world.m[3][0], 100.0f - 16.0f, 1e-3f);
    EXPECT_EQ(water->parts[0].world.m[3][2], 800.0f);
    UpdateFor(*water, 100.0f, 100);
    // 102 seconds in total times 8 gives 816; the offset never wraps.
    EXPECT_NEAR(water->parts[0].world.m[3][0], 100.0f - 816.0f, 1e-2f);
    water->Release();
}

TEST(EnvObject, Type145TurnsAboutItsPositionWhateverItWasPlacedWith)
{
    auto water = Placed<EnvBrook>(145, {0.4f, 2.0f, 0.1f});
    UpdateFor(*water, 10.0f, 500);
    // 0.1 rad per second over 10 seconds.
    EXPECT_NEAR(static_cast<EnvBrook&>(*water).angle, 1.0f, 1e-4f);
    // Built from the accumulated angle, so summing errors don't matter. Rotation comes before
    // translation; the reverse would swing the water around the world origin.
    mathx::Matrix turned = mathx::Multiply(mathx::RotationY(static_cast<EnvBrook&>(*water).angle),
                                           mathx::Translation(100, 0, 800));
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            EXPECT_FLOAT_EQ(water->parts[1].world.m[r][c], turned.m[r][c]) << r << c;
    water->Release();
}

} // namespace
