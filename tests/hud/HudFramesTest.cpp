// Frames of the heads-up display and its overlays as a player sees them, kept in build/frames
// for a person to look at: the display in play, the small help, each hint panel, the way
// choice at a fork, the shop with its turning model and the in-game menu's pages. Each is
// checked for the picture it must show where it must show it.
#include "HudGame.h"

#include "platform/window/Keys.h"
#include "screens/BossBar.h"
#include "screens/GameShop.h"
#include "screens/Hut.h"
#include "screens/InGameMenu.h"
#include "screens/OptionsPages.h"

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
    game.Hover(HutPanel, HutVertices, HutOk);
    fonttest::Frame f = game.Look();
    game.Keep("hud_small_help");
    EXPECT_TRUE(Near(HudGame::ColourAt(f, -100, 100), SmallHelpColour)) << std::hex << HudGame::ColourAt(f, -100, 100);
    // "OK" under the pointer, lit in white inside its box.
    EXPECT_GT(HudGame::InkIn(f, -15, -180, 15, -155, 0xFFFFFF), 20);
}

} // namespace
