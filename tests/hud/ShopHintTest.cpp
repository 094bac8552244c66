// The shop point entered in a frame whose timed hints all fall due: the shop opens and keeps
// its visit (its point is spent, so a visit taken over by a hint would be lost for good), and
// the hints wait until the shop is left.
#include "HudGame.h"

#include "screens/GameShop.h"
#include "screens/Hut.h"

namespace {

using hudtest::HudGame;

constexpr int ShopRowStart = 167; // level 1, two rows before its shop point

TEST(ShopHint, HintsDueAsTheBeeEntersTheShopPointWaitForTheVisit)
{
    // The frames the flight takes to the shop point; the game runs the same way each time.
    int frames = 0;
    {
        HudGame game;
        ASSERT_TRUE(game.Play(1, ShopRowStart));
        WorkingPlayerState.hintsEnabled = 0;
        const int before = game.FramesRun();
        ASSERT_TRUE(game.FlyUntil([] { return OverlayState != OverlayPlay; }, 60));
        ASSERT_EQ(OverlayState, OverlayShop);
        frames = game.FramesRun() - before;
    }

    HudGame game;
    ASSERT_TRUE(game.Play(1, ShopRowStart));
    WorkingPlayerState.hintsEnabled = 0;
    game.RunFrames(frames - 1);
    ASSERT_EQ(OverlayState, OverlayPlay);
    WorkingPlayerState.hintsEnabled = 1;
    for (int32_t& p : WorkingPlayerState.hintPending)
        p = 1;
    Application::playTime = 61.0f; // all three are due in the next frame
    game.RunFrames(1);
    EXPECT_EQ(OverlayState, OverlayShop);
    ASSERT_NE(ActiveGameShop, nullptr);
    for (int32_t p : WorkingPlayerState.hintPending)
        EXPECT_EQ(p, 1) << "no hint shown in the shop's place";

    ASSERT_TRUE(game.Click(*ActiveGameShop, ShopVertices, ShopLeave));
    EXPECT_EQ(ActiveGameShop, nullptr);
    // Back in play, the hints come: the last of them wins the frame.
    EXPECT_TRUE(game.FlyUntil([] { return OverlayState != OverlayPlay; }, 1));
    EXPECT_EQ(OverlayState, OverlayHint6);
}

} // namespace
