// A video mode chosen on an options page but not applied stays the player's choice (the next
// reset takes it, the options file keeps it), while the screen stays in the mode the device
// is in: every panel laid out after that must still let the pointer reach all of the screen.
// Both ways a player gets there, by mouse: in play, the in-game options left by Escape with a
// smaller mode chosen; and in the menu, a mode chosen, right Alt + Enter (a reset that takes
// the choice), and MAIN MENU (which takes the choice back). After either, START GAME on the
// player page and LEAVE and RESET in the shop are reached by the pointer.
#include "screens/MenuGame.h"

#include "app/Options.h"
#include "platform/window/Keys.h"
#include "screens/GameShop.h"
#include "screens/Hut.h"
#include "screens/InGameMenu.h"
#include "world/ScreenFlags.h"
#include "screens/OptionsPages.h"
#include "screens/Overlay.h"
#include "screens/PlayerPage.h"
#include "world/PlayerState.h"

#include <gtest/gtest.h>

namespace {

using menutest::MenuGame;

constexpr int Mode1024x768Low = 4; // 16 bit; one step below it is 800 x 600

class UnappliedMode : public MenuGame {
public:
    explicit UnappliedMode(int mode) : MenuGame(mode) {}

    bool Hover(const UiPanel& panel, const UiVertex* vertices, int n)
    {
        float vx = 0, vy = 0;
        CentreOf(vertices, n, vx, vy);
        PointAt(panel.Cursor(), vx, vy);
        return panel.hoveredWidget == n;
    }
    bool Click(const UiPanel& panel, const UiVertex* vertices, int n)
    {
        if (!Hover(panel, vertices, n))
            return false;
        ReleaseLeft();
        ClickOnScreen();
        return true;
    }
    void Escape()
    {
        KeyDown(plat::key::Escape);
        RunFrames(2);
        KeyUp(plat::key::Escape);
        RunFrames(1);
    }
    bool InGameClick(int n) { return ActiveInGameMenu && Click(*ActiveInGameMenu, InGameMenuVertices, n); }

    // From play, by the in-game menu's MAIN MENU, onto the player page.
    void MainMenuFromPlay()
    {
        Escape();
        ASSERT_EQ(OverlayState, OverlayInGameMenu);
        ASSERT_TRUE(InGameClick(InGameItemMainMenu));
        ASSERT_TRUE(RunUntil([] { return AppState == AppStateId::RunMenu; }, 20));
        RunFrames(1);
        ASSERT_TRUE(ClickItem(ItemPlay));
        ASSERT_EQ(MenuPage, MenuPagePlayer);
    }

    // START GAME on the player page, clicked; false when the pointer cannot reach it. The
    // level is started all the same, so that the shop can be tried.
    bool StartGameByMouse()
    {
        const bool reached = PressItem(ItemStartGame);
        if (!reached)
            StartLevel(2);
        RunUntil([] { return AppState == AppStateId::PlayLevel; }, 20);
        WorkingPlayerState.hintsEnabled = 0;
        // A new game opens with its help, answered on the display like any other button.
        if (OverlayState == OverlaySmallHelp) {
            EXPECT_TRUE(Click(HutPanel, HutVertices, HutOk)) << "the help's OK out of the pointer's reach";
        }
        RunFrames(1);
        EXPECT_EQ(OverlayState, OverlayPlay);
        return reached;
    }

    // The shop opened in play as the shop point opens it; then RESET and LEAVE by the pointer,
    // LEAVE closing it.
    void ShopButtonsReached()
    {
        OverlayState = OverlayOpenShop;
        RunFrames(2);
        ASSERT_EQ(OverlayState, OverlayShop);
        ASSERT_NE(ActiveGameShop, nullptr);
        EXPECT_EQ(ShopCursorState.screenWidth, DeviceWidth());
        EXPECT_TRUE(Click(*ActiveGameShop, ShopVertices, ShopReset)) << "RESET out of the pointer's reach";
        EXPECT_TRUE(Click(*ActiveGameShop, ShopVertices, ShopLeave)) << "LEAVE out of the pointer's reach";
        if (OverlayState != OverlayPlay)
            Escape();
        EXPECT_EQ(OverlayState, OverlayPlay);
    }

    static int DeviceWidth() { return static_cast<int>(PresentParams.backBufferWidth); }
};

TEST(UnappliedMode, AModeChosenInPlayAndLeftByEscapeLeavesEveryButtonInReach)
{
    UnappliedMode game(Mode1024x768Low);
    ASSERT_TRUE(game.Open());
    game.DrawFrames(false);
    ASSERT_TRUE(game.TypeNewPlayerName("Clover"));
    ASSERT_TRUE(game.ClickItem(ItemNameOk));
    ASSERT_TRUE(game.StartGameByMouse());

    game.Escape();
    ASSERT_EQ(OverlayState, OverlayInGameMenu);
    ASSERT_TRUE(game.InGameClick(InGameItemOptions));
    ASSERT_TRUE(game.InGameClick(ItemVideoModeDown));
    game.Escape(); // back to play, the choice kept
    ASSERT_EQ(OverlayState, OverlayPlay);
    ASSERT_EQ(GameOptions.videoMode, fonttest::Mode800x600);
    ASSERT_EQ(UnappliedMode::DeviceWidth(), 1024);

    game.MainMenuFromPlay();
    EXPECT_EQ(MenuCursor.screenWidth, 1024);
    EXPECT_EQ(MenuCursor.screenHeight, 768);
    EXPECT_TRUE(game.StartGameByMouse()) << "START GAME out of the pointer's reach";
    game.ShopButtonsReached();

    // The choice is still the player's: it waits for the next reset and goes into the file.
    EXPECT_EQ(GameOptions.videoMode, fonttest::Mode800x600);
    EXPECT_EQ(UnappliedMode::DeviceWidth(), 1024);
    EXPECT_EQ(game.Finish(), 0);
    const std::string saved = game.ReadFile("DATA/options.dat");
    ASSERT_EQ(saved.size(), sizeof(Options));
    EXPECT_EQ(reinterpret_cast<const Options*>(saved.data())->videoMode, fonttest::Mode800x600);
}

TEST(UnappliedMode, AModeTakenByRightAltEnterAndTakenBackByMainMenuLeavesEveryButtonInReach)
{
    UnappliedMode game(fonttest::Mode800x600);
    ASSERT_TRUE(game.Open());
    game.DrawFrames(false);
    ASSERT_TRUE(game.ClickItem(ItemOptions));
    ASSERT_EQ(MenuPage, MenuPageOptions);
    ASSERT_TRUE(game.ClickItem(ItemVideoModeUp));
    ASSERT_TRUE(game.ClickItem(ItemVideoModeUp));
    ASSERT_EQ(GameOptions.videoMode, fonttest::Mode1024x768);

    game.KeyDown(plat::key::RightAlt);
    game.KeyDown(plat::key::Enter);
    game.RunFrames(1);
    game.KeyUp(plat::key::Enter);
    game.KeyUp(plat::key::RightAlt);
    game.RunFrames(1);
    ASSERT_EQ(UnappliedMode::DeviceWidth(), 1024) << "the reset takes the mode chosen";
    ASSERT_TRUE(game.ClickItem(ItemOptionsLeave)); // MAIN MENU: the choice taken back
    ASSERT_EQ(MenuPage, MenuPageMain);
    ASSERT_EQ(GameOptions.videoMode, fonttest::Mode800x600);

    ASSERT_TRUE(game.TypeNewPlayerName("Clover"));
    ASSERT_TRUE(game.ClickItem(ItemNameOk));
    ASSERT_EQ(MenuPage, MenuPagePlayer);
    EXPECT_TRUE(game.StartGameByMouse()) << "START GAME out of the pointer's reach";
    game.ShopButtonsReached();

    // A menu made anew after the level.
    game.MainMenuFromPlay();
    EXPECT_EQ(MenuCursor.screenWidth, 1024);
    EXPECT_EQ(MenuCursor.screenHeight, 768);
    EXPECT_TRUE(game.StartGameByMouse()) << "START GAME out of the pointer's reach";
}

} // namespace
