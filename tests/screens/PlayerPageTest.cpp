// The player page: its bars (the divisions by zero included), the cartridges of a level
// start, what it offers for each state of the profile, the level-end messages one at a
// time, the three ways to start a level, the restart, and the developer shortcuts.
#include "screens/MenuGame.h"

#include "platform/window/Keys.h"
#include "screens/HighScorePages.h"
#include "screens/PlayerPage.h"
#include "world/HoneyThresholds.h"
#include "world/Player.h"
#include "world/ProfileFile.h"

#include <gtest/gtest.h>

#include <cstring>

using menutest::MenuGame;

namespace {

TEST(PlayerPageBars, FillsAndTheDivisionsByZero)
{
    const int flat[5] = {0, 100, 100, 100, 100}; // a missing level.ini: every value 100
    const int rising[5] = {0, 100, 300, 600, 1000};
    const int equal[5] = {0, 100, 300, 300, 1000};
    const struct {
        const char* what;
        float honey, target;
        int weapon;
        const int* u;
        float bar, s1, s2, s3, s4;
    } cases[] = {
        {"first level's 90", 90, 100, 0, flat, 675, 95.4f, 0, 0, 0},
        {"new player", 0, 5000, 0, rising, 0, 0, 0, 0, 0},
        {"half of weapon 2", 200, 5000, 1, rising, 30, 106, 56.5f, 0, 0},
        {"every weapon", 4000, 5000, 4, rising, 600, 106, 113, 113, 106},
        {"above the target", 9000, 5000, 3, rising, 750, 106, 113, 113, 106 * 4400.0f / 400}, // not held to its span,
        {"target 0", 500, 0, 0, rising, 750, 0, 0, 0, 0},
        {"equal thresholds, not reached", 250, 5000, 2, equal, 37.5f, 106, 113, 0, 0},
        {"equal thresholds, reached", 300, 5000, 2, equal, 45, 106, 113, 113, 0},
    };
    for (const auto& c : cases) {
        const PlayerPageBars b = ComputePlayerPageBars(c.honey, c.target, c.weapon, c.u);
        EXPECT_TRUE(b.segmentsSet) << c.what;
        EXPECT_NEAR(b.honeyWidth, c.bar, 1e-3f) << c.what;
        const float want[4] = {c.s1, c.s2, c.s3, c.s4};
        for (int k = 0; k < 4; ++k)
            EXPECT_NEAR(b.segmentWidth[k], want[k], 1e-3f) << c.what << " segment " << k + 1;
    }
    for (int weapon : {-1, 5})
        EXPECT_FALSE(ComputePlayerPageBars(50, 100, weapon, rising).segmentsSet) << weapon;
}

TEST(PlayerPageBars, ALevelStartNeverLowersTheCartridges)
{
    const struct {
        int before, after;
    } cases[] = {{450, 450}, {180, 200}, {100, 130}, {200, 200}, {170, 200}, {0, 30}, {201, 201}};
    for (const auto& c : cases)
        EXPECT_EQ(CartridgesAtLevelStart(c.before), c.after) << c.before;
}

// The widths of the bars' quads as laid out, in virtual units.
float QuadWidth(int item) { return (MenuVertices[4 * item + 3].x - MenuVertices[4 * item].x) / ScreenScaleX; }
float QuadLeft(int item) { return MenuVertices[4 * item].x / ScreenScaleX; }

class PlayerPage : public ::testing::Test {
protected:
    // The game without a data set (level.ini missing: every threshold 100), on the main page.
    void Open(harness::DataSet data = harness::DataSet::EmptyDataFolder)
    {
        game = std::make_unique<MenuGame>(fonttest::Mode800x600, data);
        ASSERT_TRUE(game->Open());
        MsgWarning = MsgBestHoneyCollector = MsgBestPollinator = MsgExpertShot = MsgHiveGrew = 0;
    }
    // The current profile as a named player part-way through a game.
    static PlayerState& Player(int level, float honey, int saved)
    {
        PlayerState& p = CurrentProfile();
        std::strcpy(p.name, "Hummel");
        p.level = level;
        p.totalHoney = honey;
        p.savedGame = saved;
        p.savedStartCell = 40;
        return p;
    }
    // As the menu opens after a level: laid out afresh.
    void ToPlayerPage()
    {
        ActiveMenu->BuildPages();
        ActiveMenu->UpdateHiveStage();
        MenuPage = MenuPagePlayer;
        game->PointAway();
    }
    void TearDown() override
    {
        MsgWarning = MsgBestHoneyCollector = MsgBestPollinator = MsgExpertShot = MsgHiveGrew = 0;
        game.reset();
    }
    bool Reacts(int item) { return game->HoverItem(item); }
    std::unique_ptr<MenuGame> game;
};

TEST_F(PlayerPage, WhatEachStateOfTheProfileOffers)
{
    Open();
    const struct {
        const char* what;
        int level, saved;
        bool start, replay, restart;
        const char* startText;
    } cases[] = {
        {"new game", 1, 0, true, false, false, "START GAME"},
        {"saved game", 4, 1, true, true, true, "NEXT LEVEL"},
        {"all ten done", 11, 1, false, true, true, "NEXT LEVEL"},
        {"all ten done, nothing saved", 11, 0, false, false, false, "START GAME"},
    };
    for (const auto& c : cases) {
        Player(c.level, 0, c.saved);
        ToPlayerPage();
        EXPECT_STREQ(MenuItems[ItemStartGame].text, c.startText) << c.what;
        EXPECT_EQ(Reacts(ItemStartGame), c.start) << c.what;
        EXPECT_EQ(Reacts(ItemReplayLevel), c.replay) << c.what;
        EXPECT_EQ(Reacts(ItemRestartGame), c.restart) << c.what;
        EXPECT_TRUE(Reacts(ItemChangePlayer)) << c.what;
        EXPECT_TRUE(Reacts(ItemPlayerMainMenu)) << c.what;
    }
    // All ten done: "Restart game" is drawn and starts the confirmation.
    Player(11, 0, 1);
    ToPlayerPage();
    ASSERT_TRUE(game->ClickItem(ItemRestartGame));
    EXPECT_EQ(MenuPage, MenuPageRestart);
}

TEST_F(PlayerPage, AfterTheFirstLevelsNinetyHoney)
{
    Open();
    PlayerState& p = Player(2, 90, 1);
    p.selectedWeapon = 0;
    HiveStageBaseline = 0; // as set by the level start from this page
    ToPlayerPage();
    EXPECT_EQ(ActiveMenu->hiveStage, 1); // 85 is below 90
    EXPECT_EQ(MsgHiveGrew, 1);
    EXPECT_NEAR(QuadLeft(ItemHoneyBar), -375, 0.01f);
    EXPECT_NEAR(QuadWidth(ItemHoneyBar), 675, 0.01f);
    EXPECT_NEAR(QuadLeft(ItemWeaponSegment1), -312, 0.01f);
    EXPECT_NEAR(QuadWidth(ItemWeaponSegment1), 95.4f, 0.01f);
    for (int k = 1; k < 4; ++k)
        EXPECT_EQ(QuadWidth(ItemWeaponSegment1 + k), 0.0f) << k;
    // The message comes first: nothing else reacts until it is acknowledged.
    EXPECT_FALSE(Reacts(ItemStartGame));
    ASSERT_TRUE(game->ClickItem(ItemMessageOk));
    EXPECT_EQ(MsgHiveGrew, 0);
    EXPECT_TRUE(Reacts(ItemStartGame));
}

TEST_F(PlayerPage, MessagesOneAtATimeInTheirOrder)
{
    Open();
    Player(3, 0, 1);
    ToPlayerPage();
    MsgExpertShot = 1; // set in another order than they are shown
    MsgBestPollinator = 1;
    MsgWarning = 1;
    MsgBestHoneyCollector = 1;
    int* const order[] = {&MsgWarning, &MsgBestHoneyCollector, &MsgBestPollinator, &MsgExpertShot};
    for (int* flag : order) {
        game->PointAway();
        EXPECT_EQ(*flag, 1);
        EXPECT_FALSE(Reacts(ItemPlayerMainMenu));
        game->ClickOnScreen(); // over the page's own button: taken by nothing
        EXPECT_EQ(MenuPage, MenuPagePlayer);
        ASSERT_TRUE(game->ClickItem(ItemMessageOk));
        EXPECT_EQ(*flag, 0);
    }
    EXPECT_EQ(PendingMessage(), -1);
    ASSERT_TRUE(game->ClickItem(ItemPlayerMainMenu));
    EXPECT_EQ(MenuPage, MenuPageMain);
}

TEST_F(PlayerPage, StartGameMakesANewGameAndShowsTheLoadingFrame)
{
    Open(harness::DataSet::Generated);
    PlayerState& p = Player(1, 0, 0);
    p.cartridges = 450; // a new game starts from its own record
    p.selectedWeapon = 0;
    ToPlayerPage();
    ASSERT_TRUE(game->PressItem(ItemStartGame));
    // The click and the loading frame in one frame; the level starts at the next.
    EXPECT_EQ(AppState, AppStateId::DestroyMenu);
    EXPECT_EQ(ActiveMenu->startLevel, 0);
    EXPECT_GT(game->InkIn(ItemLoadingText, MenuWhite, 20), 100);
    EXPECT_EQ(WorkingPlayerState.level, 1);
    EXPECT_EQ(WorkingPlayerState.startCell, NewGameStartCell);
    EXPECT_EQ(WorkingPlayerState.cartridges, 200);
    EXPECT_STREQ(WorkingPlayerState.name, "Hummel");
    EXPECT_EQ(CurrentProfile().level, 1);
    EXPECT_EQ(CurrentBackup().level, 1);
    EXPECT_EQ(HiveStageBaseline, 0);
    game->Capture("menu_loading_new_game");
}

TEST_F(PlayerPage, NextLevelContinuesTheSavedGame)
{
    Open();
    PlayerState& p = Player(4, 700, 1);
    p.selectedWeapon = 2;
    p.cartridges = 180;
    ToPlayerPage();
    ASSERT_TRUE(game->PressItem(ItemStartGame));
    EXPECT_EQ(AppState, AppStateId::DestroyMenu);
    EXPECT_EQ(WorkingPlayerState.level, 4);
    EXPECT_EQ(WorkingPlayerState.startCell, 40);
    EXPECT_EQ(WorkingPlayerState.cartridges, 200);
    EXPECT_EQ(CurrentBackup().level, 4); // the run's backup is the profile as it starts
    EXPECT_EQ(HiveStageBaseline, 8);     // 700 is above eight of the thresholds 85, 170, ..
}

TEST_F(PlayerPage, ReplayRestartsTheLastRunFromItsBackup)
{
    Open();
    PlayerState& p = Player(4, 700, 1);
    p.selectedWeapon = 2;
    CurrentBackup() = p;
    CurrentBackup().level = 3;
    CurrentBackup().savedStartCell = 12;
    CurrentBackup().cartridges = 100;
    ToPlayerPage();
    ASSERT_TRUE(game->PressItem(ItemReplayLevel));
    EXPECT_EQ(AppState, AppStateId::DestroyMenu);
    EXPECT_EQ(CurrentProfile().level, 3);
    EXPECT_EQ(WorkingPlayerState.level, 3);
    EXPECT_EQ(WorkingPlayerState.startCell, 12);
    EXPECT_EQ(WorkingPlayerState.cartridges, 130);
}

TEST_F(PlayerPage, RestartMakesANewGameUnderTheSameName)
{
    Open();
    PlayerState& p = Player(6, 3000, 1);
    p.expertShotAwarded = p.bestPollinatorAwarded = 1;
    p.selectedWeapon = 3;
    const int32_t topScore = Profiles.highScore[0];
    ToPlayerPage();
    MsgHiveGrew = 0;
    ASSERT_TRUE(game->ClickItem(ItemRestartGame));
    ASSERT_EQ(MenuPage, MenuPageRestart);
    ASSERT_TRUE(game->ClickItem(ItemRestartNo));
    EXPECT_EQ(CurrentProfile().level, 6);
    ASSERT_TRUE(game->ClickItem(ItemRestartGame));
    ASSERT_TRUE(game->ClickItem(ItemRestartYes));
    EXPECT_EQ(MenuPage, MenuPagePlayer);
    EXPECT_EQ(CurrentProfile().level, 1);
    EXPECT_EQ(CurrentProfile().savedGame, 0);
    EXPECT_EQ(CurrentProfile().expertShotAwarded, 0);
    EXPECT_STREQ(CurrentProfile().name, "Hummel");
    EXPECT_EQ(CurrentBackup().level, 0); // untouched
    EXPECT_EQ(Profiles.highScore[0], topScore);
    EXPECT_EQ(ActiveMenu->hiveStage, 0);
    game->PointAway();
    EXPECT_STREQ(MenuItems[ItemStartGame].text, "START GAME");
    EXPECT_FALSE(Reacts(ItemReplayLevel));
}

TEST_F(PlayerPage, DeveloperShortcutsWhileTheRightButtonIsHeld)
{
    Open();
    Player(2, 100, 1);
    ToPlayerPage();
    const PlayerState backup = CurrentBackup();
    const int baseline = HiveStageBaseline;

    game->KeyDown(plat::key::F1 + 2); // F3 alone does nothing
    game->RunFrames(1);
    EXPECT_EQ(AppState, AppStateId::RunMenu);
    game->PressRight();
    game->KeyDown(plat::key::F1 + 5); // F3 and F6 with the button: the highest key wins
    game->RunFrames(1);
    EXPECT_EQ(AppState, AppStateId::DestroyMenu);
    EXPECT_EQ(WorkingPlayerState.level, 6);
    EXPECT_EQ(WorkingPlayerState.startCell, NewGameStartCell);
    EXPECT_EQ(CurrentProfile().level, 2); // neither stored
    EXPECT_EQ(std::memcmp(&CurrentBackup(), &backup, sizeof backup), 0); // nor backed up
    EXPECT_EQ(HiveStageBaseline, baseline);
    game->KeyUp(plat::key::F1 + 2);
    game->KeyUp(plat::key::F1 + 5);
    game->ReleaseRight();
}

TEST_F(PlayerPage, HoneyShortcutNeedsTheReleaseLatch)
{
    Open();
    Player(2, 100, 1);
    ToPlayerPage();
    WorkingPlayerState.totalHoney = 100;
    MouseRightUp = 0;
    game->PressRight();
    game->KeyDown(plat::key::F1 + 10);
    game->RunFrames(2);
    EXPECT_EQ(CurrentProfile().totalHoney, 100.0f); // no release seen yet
    game->ReleaseRight();
    game->RunFrames(1);
    game->PressRight();
    game->RunFrames(3); // held for three frames: once
    EXPECT_EQ(CurrentProfile().totalHoney, 1100.0f);
    EXPECT_EQ(WorkingPlayerState.totalHoney, 1100.0f);
    EXPECT_EQ(MouseRightUp, 0);
    EXPECT_EQ(AppState, AppStateId::RunMenu);
    game->KeyUp(plat::key::F1 + 10);
    game->ReleaseRight();
}

} // namespace
