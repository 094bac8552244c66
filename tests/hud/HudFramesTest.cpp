// Frames of the heads-up display and its overlays as a player sees them, kept in build/frames
// for a person to look at: the display in play, the small help, each hint panel, the way
// choice at a fork, the shop with its turning model and the in-game menu's pages. Each is
// checked for the picture it must show where it must show it.
#include "HudGame.h"

#include "platform/window/Keys.h"
#include "screens/GameShop.h"
#include "screens/Hut.h"
#include "screens/InGameMenu.h"
#include "screens/OptionsPages.h"
#include "world/ScreenFlags.h"

#include <cstring>
#include <string>

namespace {

using hudtest::HudGame;
using hudtest::Near;

// The generated hint pictures' panel colours, by hint 4 (also 7..10), 5 and 6, and the small help's.
constexpr uint32_t SmallHelpColour = 0x1A4A6A;
constexpr uint32_t HintColours[3] = {0x2A5A1A, 0x5A1A2A, 0x4A3A0A};

class HudFrames : public ::testing::Test {
protected:
    HudGame game;
};

TEST_F(HudFrames, TheDisplayInPlay)
{
    ASSERT_TRUE(game.Play(2));
    WorkingPlayerState.levelHoney = 60;
    WorkingPlayerState.honeyCapacity = 100;
    WorkingPlayerState.kills = 12;
    WorkingPlayerState.selectedWeapon = 2;
    WorkingPlayerState.countersChanged = 1;
    BossBarVisible = 1;
    BossBarLength = 70;
    game.FlyUntil([] { return false; }, 1.0);
    game.Look();
    fonttest::Frame f = game.Look();
    game.Keep("hud_play");
    // The honey bar's first colour from its start, the boss bar's fill over 70 % of its slot.
    EXPECT_TRUE(Near(HudGame::ColourAt(f, -150, -285), 0xF8C020)) << std::hex << HudGame::ColourAt(f, -150, -285);
    EXPECT_TRUE(Near(HudGame::ColourAt(f, 20, 280), 0xE02020)) << std::hex << HudGame::ColourAt(f, 20, 280);
}

TEST_F(HudFrames, TheSmallHelpAtANewGamesStart)
{
    ASSERT_TRUE(game.Play(1));
    ASSERT_EQ(OverlayState, OverlaySmallHelp);
    game.PointAt(HutPanel, 120, -120);
    game.Look();
    game.Keep("hud_small_help_away");
    fonttest::Frame away = game.Look();
    // The pointer at the edge of "OK": lit in white inside its box.
    game.PointAt(HutPanel, 9, -150);
    ASSERT_EQ(HutPanel.hoveredWidget, HutOk);
    fonttest::Frame f = game.Look();
    game.Keep("hud_small_help");
    EXPECT_TRUE(Near(HudGame::ColourAt(f, -100, 100), SmallHelpColour)) << std::hex << HudGame::ColourAt(f, -100, 100);
    EXPECT_GT(HudGame::InkIn(away, -15, -185, 15, -145, HutAmber), 20);
    EXPECT_EQ(HudGame::InkIn(away, -15, -185, 15, -145, HutWhite, 20), 0);
    EXPECT_GT(HudGame::InkIn(f, -15, -185, 15, -145, HutWhite, 20), 20);
}

TEST_F(HudFrames, EachHintPanelWithItsPictureAndStar)
{
    ASSERT_TRUE(game.Play(2));
    const struct {
        int hint;
        uint32_t colour;
    } panels[] = {{OverlayHint4, HintColours[0]}, {OverlayHint5, HintColours[1]}, {OverlayHint6, HintColours[2]},
                  {OverlayHint6 + 1, HintColours[0]}};
    for (const auto& p : panels) {
        WorkingPlayerState.hintsEnabled = 1;
        WorkingPlayerState.hintPending[p.hint - OverlayFirstHint] = 1;
        ASSERT_EQ(ShowHint(p.hint), 0);
        game.PointAt(HutPanel, 120, -120);
        fonttest::Frame on = game.Look();
        game.Keep("hud_hint_" + std::to_string(p.hint));
        EXPECT_TRUE(Near(HudGame::ColourAt(on, -100, 100), p.colour)) << p.hint;
        EXPECT_GT(HudGame::InkIn(on, -15, -185, 15, -145, HutAmber), 20) << "OK of hint " << p.hint;
        EXPECT_GT(HudGame::InkIn(on, -152, -178, -136, -150, HutAmber), 3) << "star of hint " << p.hint;
        // Hints off: the star is still drawn, once, and does not light under the pointer.
        WorkingPlayerState.hintsEnabled = 0;
        game.PointAt(HutPanel, -144, -158);
        ASSERT_EQ(HutPanel.hoveredWidget, HutStarButton);
        fonttest::Frame off = game.Look();
        EXPECT_GT(HudGame::InkIn(off, -152, -178, -136, -150, HutAmber), 3);
        ASSERT_TRUE(game.Click(HutPanel, HutVertices, HutOk));
        EXPECT_EQ(OverlayState, OverlayPlay);
    }
}

TEST_F(HudFrames, TheWayChoiceAtAFork)
{
    ASSERT_TRUE(game.Play(3, 92));
    WorkingPlayerState.hintsEnabled = 0;
    ASSERT_TRUE(game.FlyUntil([] { return OverlayState == OverlayWayChoice; }, 120));
    game.PointAt(HutPanel, 60, 120);
    fonttest::Frame f = game.Look();
    game.Keep("hud_way_choice");
    EXPECT_GT(HudGame::InkIn(f, -90, 40, 90, 75, HutGreen), 100) << "SELECT WAY";
    for (float x : {-100.0f, 0.0f, 100.0f}) // the arrows' green
        EXPECT_GT(HudGame::InkIn(f, x - 30, -60, x + 30, 10, 0x60F060), 30) << x;
}

TEST_F(HudFrames, TheShopWithItsTurningModel)
{
    ASSERT_TRUE(game.Play(2, 167));
    WorkingPlayerState.hintsEnabled = 0;
    WorkingPlayerState.levelHoney = 120;
    game.RunFrames(1);
    OverlayState = OverlayOpenShop;
    game.RunFrames(2);
    ASSERT_NE(ActiveGameShop, nullptr);
    // The pointer on the gauss gun's icon: the next barrel shows on the model.
    ASSERT_TRUE(game.Hover(*ActiveGameShop, ShopVertices, ShopButtonOf(ShopGaussGun)));
    float vx = 0, vy = 0;
    HudGame::CentreOf(ShopVertices, ShopGaussIcons, vx, vy);
    game.PointAt(*ActiveGameShop, vx, vy);
    EXPECT_EQ(ActiveGameShop->hoveredIcon, ShopGaussIcons + 3);
    fonttest::Frame first = game.Look();
    game.Keep("hud_shop");
    game.RunFrames(150); // three seconds: the model turns 0.75 rad
    fonttest::Frame later = game.Look();
    game.Keep("hud_shop_turned");
    // The model stands between the upper buttons, where the background alone would be even.
    int changed = 0;
    for (int row = 0; row < first.height; ++row)
        for (int x = first.width / 2 - 150; x < first.width / 2 + 150; ++x)
            changed += std::memcmp(first.At(x, row), later.At(x, row), 3) != 0;
    EXPECT_GT(changed, 2000);
    int magenta = 0;
    for (size_t i = 0; i < first.rgba.size(); i += 4)
        magenta += first.rgba[i] > 200 && first.rgba[i + 1] < 60 && first.rgba[i + 2] > 200;
    EXPECT_EQ(magenta, 0);
    EXPECT_GT(HudGame::InkIn(first, -100, 230, 100, 255, 0x5555FF), 50) << "SUPPLY DEPOT";
}

TEST_F(HudFrames, TheInGameMenusPages)
{
    ASSERT_TRUE(game.Play(2));
    WorkingPlayerState.hintsEnabled = 0;
    game.KeyDown(plat::key::Escape);
    game.RunFrames(2);
    game.KeyUp(plat::key::Escape);
    ASSERT_NE(ActiveInGameMenu, nullptr);
    ASSERT_TRUE(game.Hover(*ActiveInGameMenu, InGameMenuVertices, InGameItemOptions));
    fonttest::Frame main = game.Look();
    game.Keep("hud_ingame_main");
    EXPECT_GT(HudGame::InkIn(main, -60, 75, 60, 110, 0xFFCB05), 50) << "RETURN";
    ASSERT_TRUE(game.Click(*ActiveInGameMenu, InGameMenuVertices, InGameItemOptions));
    game.PointAt(*ActiveInGameMenu, 300, 200);
    game.Look();
    game.Keep("hud_ingame_options");
    ASSERT_TRUE(game.Click(*ActiveInGameMenu, InGameMenuVertices, ItemOptionsLeave));
    ASSERT_TRUE(game.Click(*ActiveInGameMenu, InGameMenuVertices, InGameItemHelp));
    game.PointAt(*ActiveInGameMenu, 300, 200);
    game.Look();
    game.Keep("hud_ingame_help");
}

} // namespace
