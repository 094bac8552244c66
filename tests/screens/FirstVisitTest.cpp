// A new player's first visit, by mouse and keyboard only, from the intro to the start of
// the first level, and the profile file the exit leaves behind.
#include "screens/MenuGame.h"

#include "screens/PlayerPage.h"
#include "screens/SelectPlayerPage.h"
#include "world/ProfileFile.h"

#include <gtest/gtest.h>

#include <cstring>

using menutest::MenuGame;

TEST(FirstVisit, FromTheIntroToTheFirstLevelByMouse)
{
    MenuGame game;
    ASSERT_TRUE(game.Start());
    game.RunFrames(30); // into the intro's black wait
    ASSERT_EQ(AppState, AppStateId::RunIntro);
    game.ClickOnScreen();
    game.RunFrames(2);
    ASSERT_EQ(AppState, AppStateId::RunMenu);
    EXPECT_EQ(MenuPage, MenuPageMain);

    ASSERT_TRUE(game.TypeNewPlayerName("Summer")); // slot 1 is empty: a name is asked for
    ASSERT_TRUE(game.ClickItem(ItemNameOk));
    ASSERT_EQ(MenuPage, MenuPagePlayer);
    game.PointAway();
    game.Capture("first_visit_player_page");
    EXPECT_GT(game.InkIn(ItemPlayerName, MenuWhite), 60);
    EXPECT_STREQ(MenuItems[ItemStartGame].text, "START GAME");

    ASSERT_TRUE(game.PressItem(ItemStartGame));
    EXPECT_EQ(AppState, AppStateId::DestroyMenu);
    game.RunFrames(3);
    EXPECT_EQ(AppState, AppStateId::PlayLevel);
    EXPECT_EQ(ActiveMenu, nullptr);
    EXPECT_EQ(WorkingPlayerState.level, 1);
    EXPECT_EQ(WorkingPlayerState.startCell, NewGameStartCell);
    EXPECT_STREQ(WorkingPlayerState.name, "Summer");

    EXPECT_EQ(game.Finish(), 0);
    ProfileFile f{};
    const std::string bytes = game.ReadFile("DATA/profile.dat");
    ASSERT_EQ(bytes.size(), sizeof f);
    std::memcpy(&f, bytes.data(), sizeof f);
    EXPECT_EQ(f.currentPlayer, 0);
    EXPECT_STREQ(f.profile[0].name, "Summer");
    EXPECT_EQ(f.profile[0].level, 1);
    EXPECT_EQ(f.backup[0].level, 1); // the run's starting point, for REPLAY LEVEL
}
