// The in-game menu, opened with Escape and worked with the mouse: its pages, the options page
// with the rules of play (APPLY resets the device with the menu still open; RETURN takes back
// a mode not applied; Escape keeps it), the help pictures, and MAIN MENU and EXIT GAME ending
// the level with the statistics written and the overlay destroyed.
#include "HudGame.h"

#include "app/Options.h"
#include "platform/window/Keys.h"
#include "screens/Hut.h"
#include "screens/InGameMenu.h"
#include "screens/OptionsPages.h"
#include "world/ScreenFlags.h"

namespace {

using hudtest::HudGame;

// Each test gets a fresh HudGame, but the menu page, the options and the overlay state are globals
// read directly by the checks. Open must come first in a test, since it creates the menu that
// Click and Hover work on.
class InGameMenuPlay : public ::testing::Test {
protected:
    // Level 2 starts straight in play, where a new game on level 1 would start under the small
    // help. The key is held for two frames because the first only requests the menu and the second
    // creates it. The frame after the release lets a later Escape count as a new press.
    void Open()
    {
        ASSERT_TRUE(game.Play(2));
        // Without this a timed hint could take the overlay's place once play goes on.
        WorkingPlayerState.hintsEnabled = 0;
        game.KeyDown(plat::key::Escape);
        game.RunFrames(2);
        game.KeyUp(plat::key::Escape);
        game.RunFrames(1);
        ASSERT_EQ(OverlayState, OverlayInGameMenu);
        ASSERT_NE(ActiveInGameMenu, nullptr);
    }
    // ActiveInGameMenu is looked up anew on each call, because closing the menu sets it to null
    // and reopening it makes another. Call this only while the menu is open.
    bool Click(int widget) { return game.Click(*ActiveInGameMenu, InGameMenuVertices, widget); }
    bool Hover(int widget) { return game.Hover(*ActiveInGameMenu, InGameMenuVertices, widget); }

    HudGame game;
};

TEST_F(InGameMenuPlay, ReturnGoesBackToThePlay)
{
    Open();
    EXPECT_EQ(InGameMenuPage, InGamePageMain);
    // The world stands still under the menu, so a larger z later proves that scrolling has
    // resumed.
    const float z = ScrollPosition.z;
    ASSERT_TRUE(Click(InGameItemReturn));
    EXPECT_EQ(OverlayState, OverlayPlay);
    EXPECT_EQ(ActiveInGameMenu, nullptr);
    game.RunFrames(5);
    EXPECT_GT(ScrollPosition.z, z);
}

TEST_F(InGameMenuPlay, TheHelpPagesTurnAndLeadBack)
{
    Open();
    InGameHelpPage = 2; // as left by an earlier visit
    ASSERT_TRUE(Click(InGameItemHelp));
    EXPECT_EQ(InGameMenuPage, InGamePageHelp);
    EXPECT_EQ(InGameHelpPage, 1);
    EXPECT_FALSE(Hover(ItemHelpPrevious)) << "not on the first picture";
    ASSERT_TRUE(Click(ItemHelpNext));
    EXPECT_EQ(InGameHelpPage, 2);
    EXPECT_FALSE(Hover(ItemHelpNext)) << "not on the last picture";
    ASSERT_TRUE(Click(ItemHelpPrevious));
    EXPECT_EQ(InGameHelpPage, 1);
    ASSERT_TRUE(Click(ItemHelpLeave));
    EXPECT_EQ(InGameMenuPage, InGamePageMain);
    EXPECT_EQ(OverlayState, OverlayInGameMenu);
}

TEST_F(InGameMenuPlay, ReturnFromTheOptionsTakesBackAModeNotApplied)
{
    Open();
    const int mode = GameOptions.videoMode;
    ASSERT_TRUE(Click(InGameItemOptions));
    EXPECT_EQ(InGameMenuPage, InGamePageOptions);
    EXPECT_EQ(InGameOptionsChanged, 0);
    // Entering the page takes a snapshot of the mode, and RETURN restores from it.
    EXPECT_EQ(InGameMenu::SavedVideoMode, mode);
    ASSERT_TRUE(Click(ItemVideoModeUp));
    EXPECT_EQ(GameOptions.videoMode, mode + 1);
    EXPECT_EQ(InGameOptionsChanged, 1);
    EXPECT_STREQ(InGameMenuWidgets[ItemVideoModeValue].text, VideoModeLabel(mode + 1));
    EXPECT_FALSE(Hover(ItemVideoModeValue)) << "the values cannot be clicked in play";
    ASSERT_TRUE(Click(ItemOptionsLeave));
    EXPECT_EQ(InGameMenuPage, InGamePageMain);
    EXPECT_EQ(GameOptions.videoMode, mode);
    EXPECT_EQ(InGameOptionsChanged, 0);
    game.RunFrames(2);
    EXPECT_EQ(ResetRequested, 0);
    EXPECT_EQ(game.Width(), 800);
}

TEST_F(InGameMenuPlay, ApplyResetsTheDeviceWithTheMenuStillOpen)
{
    Open();
    ASSERT_TRUE(Click(InGameItemOptions));
    ASSERT_TRUE(Click(ItemOptionsApply)); // nothing changed: nothing happens
    EXPECT_EQ(ResetRequested, 0);
    ASSERT_TRUE(Click(ItemLightingUp)); // the lighting alone is only stored
    ASSERT_TRUE(Click(ItemOptionsApply));
    EXPECT_EQ(ResetRequested, 0);
    ASSERT_TRUE(Click(ItemVideoModeUp));
    ASSERT_TRUE(Click(ItemVideoModeUp)); // 1024 x 768
    // Cleared so that the 1 checked below can only come from APPLY, which has the counters drawn
    // afresh.
    WorkingPlayerState.countersChanged = 0;
    // The click is spelled out as hover, release and press, because the request has to be seen
    // after exactly one frame; the next frame carries out the reset and clears it.
    ASSERT_TRUE(game.Hover(*ActiveInGameMenu, InGameMenuVertices, ItemOptionsApply));
    game.ReleaseLeft();
    game.PressLeft();
    game.RunFrames(1);
    EXPECT_EQ(ResetRequested, 1);
    EXPECT_EQ(WorkingPlayerState.countersChanged, 1);
    game.ReleaseLeft();
    game.RunFrames(1); // the reset, at the start of the frame
    EXPECT_EQ(ResetRequested, 0);
    EXPECT_EQ(game.Width(), 1024);
    EXPECT_EQ(InGameOptionsChanged, 1);
    // APPLY moves the snapshot to the new mode, so the later RETURN restores 1024 x 768 and not
    // the 800 x 600 the test began with.
    EXPECT_EQ(InGameMenu::SavedVideoMode, GameOptions.videoMode);
    EXPECT_EQ(OverlayState, OverlayInGameMenu);
    EXPECT_EQ(InGameMenuPage, InGamePageOptions);
    // Both panels laid out for the new screen: the display's honey bar frame spans 400 x 1.28.
    EXPECT_FLOAT_EQ(HutVertices[4 * HutHoneyFrame + 3].x - HutVertices[4 * HutHoneyFrame].x, 512.0f);
    EXPECT_TRUE(Click(ItemOptionsLeave)) << "the menu takes clicks at the new size";
    EXPECT_EQ(GameOptions.videoMode, fonttest::Mode1024x768) << "RETURN keeps the mode applied";
}

TEST_F(InGameMenuPlay, EscapeFromTheOptionsKeepsTheChangedMode)
{
    Open();
    const int mode = GameOptions.videoMode;
    ASSERT_TRUE(Click(InGameItemOptions));
    ASSERT_TRUE(Click(ItemWindowModeUp));
    ASSERT_TRUE(Click(ItemVideoModeDown));
    game.KeyDown(plat::key::Escape);
    game.RunFrames(2);
    game.KeyUp(plat::key::Escape);
    EXPECT_EQ(OverlayState, OverlayPlay);
    EXPECT_EQ(GameOptions.videoMode, mode - 1);
    EXPECT_EQ(GameOptions.fullScreen, 1);
    // Both settings are stored, yet without APPLY no reset is requested.
    EXPECT_EQ(ResetRequested, 0);
    // A fresh menu opens on its main page.
    game.RunFrames(1);
    game.KeyDown(plat::key::Escape);
    game.RunFrames(2);
    game.KeyUp(plat::key::Escape);
    EXPECT_EQ(OverlayState, OverlayInGameMenu);
    EXPECT_EQ(InGameMenuPage, InGamePageMain);
    // GameOptions is global, so both settings are put back by hand.
    GameOptions.videoMode = mode;
    GameOptions.fullScreen = 0;
}

TEST_F(InGameMenuPlay, MainMenuEndsTheLevelWithItsStatistics)
{
    Open();
    ASSERT_TRUE(game.Hover(*ActiveInGameMenu, InGameMenuVertices, InGameItemMainMenu));
    // Set to another page after the hover, so that the main page found below must come from the
    // click.
    MenuPage = MenuPageOptions;
    game.ReleaseLeft();
    game.PressLeft();
    game.RunFrames(1);
    EXPECT_EQ(AppState, AppStateId::DestroyLevel);
    EXPECT_EQ(MenuPage, MenuPageMain);
    game.ReleaseLeft();
    ASSERT_TRUE(game.RunUntil([] { return AppState == AppStateId::RunMenu; }, 10));
    EXPECT_EQ(ActiveInGameMenu, nullptr);
    const std::string log = game.Log();
    const size_t menuGone = log.find(" InGame Menu -  Destroy InGame Menu\n");
    const size_t hutGone = log.find("Hut -  Destroy Hut\n");
    const size_t statistics = log.find("Statistics -  \n");
    // These checks come before the comparisons because npos is the largest size_t: with the
    // statistics line absent, menuGone < statistics would still hold.
    ASSERT_NE(menuGone, std::string::npos);
    ASSERT_NE(hutGone, std::string::npos);
    ASSERT_NE(statistics, std::string::npos);
    // The log grows at its end, so a smaller offset means an earlier event.
    EXPECT_LT(hutGone, menuGone); // the display first, then whatever is open
    EXPECT_LT(menuGone, statistics);
}

TEST_F(InGameMenuPlay, ExitGameEndsTheProgramWithTheLevelsStatistics)
{
    Open();
    ASSERT_TRUE(Click(InGameItemExitGame));
    EXPECT_TRUE(game.QuitSeen());
    // Finish comes before the log is read, so that lines written while the program shuts down are
    // included.
    EXPECT_EQ(game.Finish(), 0);
    const std::string log = game.Log();
    EXPECT_NE(log.find(" InGame Menu -  Destroy InGame Menu\n"), std::string::npos);
    EXPECT_NE(log.find("Hut -  Destroy Hut\n"), std::string::npos);
    EXPECT_NE(log.find("Statistics -  \n"), std::string::npos);
}

} // namespace
