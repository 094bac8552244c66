// Taps quicker than a frame, as a fast finger or a desktop's input tool gives them: pressed
// and let go before the same frame, each is still seen by a frame, as a held one is.
#include "app/AppState.h"
#include "app/InputLatches.h"
#include "harness/GameHarness.h"
#include "platform/window/Keys.h"
#include "world/PlayerState.h"
#include "world/ScreenFlags.h"

#include <gtest/gtest.h>

#include <functional>

TEST(QuickTap, APressAndItsReleaseBeforeOneFrameAreSeenByThatFrame)
{
    if (!harness::GeneratedDataAvailable())
        GTEST_SKIP() << "no generated data set";
    const struct {
        const char* what;
        std::function<void(harness::GameHarness&)> tap;
        std::function<bool()> seen;
    } cases[] = {
        {"Escape opens the in-game menu", [](harness::GameHarness& g) { g.TapKey(plat::key::Escape); },
         [] { return OverlayState == OverlayOpenInGameMenu; }},
        {"Backspace opens the editor", [](harness::GameHarness& g) { g.TapKey(plat::key::Backspace); },
         [] { return AppState == AppStateId::CreateEditor; }},
        {"the right button fires the selected weapon",
         [](harness::GameHarness& g) {
             g.PressRight();
             g.ReleaseRight();
         },
         [] { return WorkingPlayerState.cartridges == 49; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        harness::GameHarness game{harness::DataSet::Generated};
        ASSERT_TRUE(game.Start());
        ASSERT_TRUE(game.StartLevel(2));
        game.DrawFrames(false);
        game.QuietOverlays();
        WorkingPlayerState.selectedWeapon = 1;
        WorkingPlayerState.cartridges = 50;
        MouseRightUp = 1; // a release before this press
        game.RunFrames(1);
        c.tap(game);
        game.RunFrames(1);
        EXPECT_TRUE(c.seen());
        game.Finish();
    }
}
