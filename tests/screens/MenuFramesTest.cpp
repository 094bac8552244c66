// A frame of every page of the menu, reached by mouse as a player reaches it, kept as PNG.
#include "screens/MenuGame.h"

#include "screens/HighScorePages.h"
#include "screens/OptionsPages.h"
#include "screens/PlayerPage.h"
#include "screens/SelectPlayerPage.h"
#include "world/Player.h"
#include "world/ProfileFile.h"

#include <gtest/gtest.h>

using menutest::MenuGame;

TEST(MenuFrames, EveryPage)
{
    MenuGame game;
    ASSERT_TRUE(game.Open());
    game.PointAway();
    game.Capture("menu_main");
    ASSERT_TRUE(game.HoverItem(ItemPlay));
    game.Capture("menu_main_hover_play");
    ASSERT_TRUE(game.ClickItem(ItemPlay));
    EXPECT_EQ(MenuPage, MenuPageSelectPlayer);
    game.Capture("menu_name_entry_empty");
    game.Type("Maja Bee");
    game.RunFrames(30);
    game.Capture("menu_name_entry_typed");
    ASSERT_TRUE(game.ClickItem(ItemNameOk));
    game.PointAway();
    game.Capture("menu_player_new");
    ASSERT_TRUE(game.ClickItem(ItemChangePlayer));
    game.PointAway();
    game.Capture("menu_select_browse");
    ASSERT_TRUE(game.ClickItem(ItemSelectDelete));
    game.Capture("menu_select_delete");
    ASSERT_TRUE(game.ClickItem(ItemDeleteNo));
    ASSERT_TRUE(game.ClickItem(ItemSelectCancel));
    ASSERT_TRUE(game.ClickItem(ItemPlayerMainMenu));
    ASSERT_TRUE(game.ClickItem(ItemOptions));
    game.PointAway();
    game.Capture("menu_options");
    ASSERT_TRUE(game.ClickItem(ItemOptionsLeave));
    ASSERT_TRUE(game.ClickItem(ItemHelp));
    game.PointAway();
    game.Capture("menu_help_1");
    ASSERT_TRUE(game.ClickItem(ItemHelpNext));
    game.Capture("menu_help_2");
    ASSERT_TRUE(game.ClickItem(ItemHelpLeave));
    ASSERT_TRUE(game.ClickItem(ItemScores));
    game.PointAway();
    game.Capture("menu_scores");
    ASSERT_TRUE(game.ClickItem(ItemScoresMainMenu));

    PlayerState& p = CurrentProfile();
    p.savedGame = 1;
    p.totalHoney = 1800;
    p.selectedWeapon = 2;
    p.expertShotAwarded = 1;
    p.bestHoneyCollectorAwarded = 1;
    ActiveMenu->UpdateHiveStage();
    MsgHiveGrew = 0;
    MsgWarning = 1;
    ASSERT_TRUE(game.ClickItem(ItemPlay));
    game.PointAway();
    game.Capture("menu_player_message");
    ASSERT_TRUE(game.ClickItem(ItemMessageOk));
    game.PointAway();
    game.Capture("menu_player_saved");
    ASSERT_TRUE(game.ClickItem(ItemRestartGame));
    game.PointAway();
    game.Capture("menu_restart");
    ASSERT_TRUE(game.ClickItem(ItemRestartNo));
    MenuPage = MenuPageVictory;
    game.PointAway();
    game.Capture("menu_victory");
    MenuPage = MenuPageFailure;
    game.PointAway();
    game.Capture("menu_failure");
    WorkingPlayerState.totalHoney = 16000;
    ASSERT_TRUE(game.ClickItem(ItemFailureContinue));
    game.PointAway();
    game.Capture("menu_scores_entered");
    ASSERT_TRUE(game.ClickItem(ItemScoresMainMenu));
    ASSERT_TRUE(game.HoverItem(ItemStartGame));
    game.PressLeft();
    game.RunFrames(1);
    game.Capture("menu_loading");
    game.ReleaseLeft();
}
