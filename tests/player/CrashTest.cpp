// The crash by what a player sees of it: the run fails four seconds after the bee breaks
// down, whatever the frame rate, and the breakdown throws six slow pieces of small debris
// from where the bee was.
#include "BeeFixture.h"

#include "app/AppState.h"
#include "world/ScreenFlags.h"
#include "world/effects/DebrisSystem.h"

#include <cmath>

namespace {

class Crash : public BeeTest {
protected:
    // Energy gone and no droid: the next frame is the first of the crash.
    void BreakDown()
    {
        WorkingPlayerState.energy = 0;
        WorkingPlayerState.repairDroids = 0;
        game.RunFrames(1);
        ASSERT_EQ(PlayerMode, PlayerCrash);
        ASSERT_EQ(Player::crashStarted, 0);
    }
};

TEST_F(Crash, TheRunFailsFourSecondsAfterTheBreakdownWhateverTheFrameRate)
{
    ASSERT_TRUE(Play(1));
    game.RunFrames(20);
    for (double ms : {20.0, 50.0}) {
        SCOPED_TRACE(ms);
        game.SetFrameMilliseconds(ms);
        BreakDown();
        int frames = 0;
        ASSERT_TRUE(game.RunUntil(
            [&] {
                ++frames;
                return AppState != AppStateId::PlayLevel;
            },
            1000));
        EXPECT_EQ(MenuPage, MenuPageFailure);
        // The first frame past four seconds ends it.
        const double seconds = frames * ms / 1000.0;
        EXPECT_GT(seconds, 4.0 - 1e-3);
        EXPECT_LE(seconds, 4.0 + ms / 1000.0 + 1e-3);
        if (ms == 20.0) { // on to a second run of the level, for the other frame rate
            ASSERT_TRUE(game.StartLevel(1));
            game.DrawFrames(false);
            game.QuietOverlays();
            game.SetFrameMilliseconds(20.0);
            game.RunFrames(20);
        }
    }
}

TEST_F(Crash, TheBreakdownThrowsSixSlowPiecesOfTheFirstDebrisFromTheBee)
{
    ASSERT_TRUE(Play(1));
    game.RunFrames(50);
    BreakDown();
    for (DebrisRecord& d : DebrisSystem::records)
        d.used = 0;
    const mathx::Vector3 bee = PlayerPosition;
    game.RunFrames(1); // the breakdown, and the debris's first step
    const float dt = 0.02f;
    int live = 0;
    for (const DebrisRecord& d : DebrisSystem::records) {
        if (d.used != 1)
            continue;
        ++live;
        EXPECT_GE(d.subset, 0);
        EXPECT_LT(d.subset, 12) << "the first kind's subsets";
        // Before its first step: 100 .. 249 units a second, halved.
        const float thrown = d.speed + d.deceleration * dt;
        EXPECT_GE(thrown, 50.0f - 1e-3f);
        EXPECT_LE(thrown, 124.5f + 1e-3f);
        EXPECT_NEAR(thrown * 2.0f, std::round(thrown * 2.0f), 1e-2f) << "a whole number halved";
        EXPECT_LE(mathx::Vec3Length(mathx::Vec3Subtract(d.position, bee)), thrown * dt * 1.01f)
            << "one step from the bee";
    }
    EXPECT_EQ(live, 6);
}

} // namespace
