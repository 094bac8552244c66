// A frame of every page of the menu, reached by mouse as a player reaches it, at 800 x 600
// and at 1024 x 768: on each, a text of the page shows its ink inside its own box, in its
// own colour (or its hover colour under the pointer). Kept as PNG with ORVANEL_CAPTURE_DIR.
#include "screens/MenuGame.h"

#include "screens/HighScorePages.h"
#include "screens/OptionsPages.h"
#include "screens/PlayerPage.h"
#include "screens/SelectPlayerPage.h"
#include "world/Player.h"
#include "world/ProfileFile.h"

#include <gtest/gtest.h>

using menutest::MenuGame;

namespace {

// Keeps a reference, so the game must outlive it. The mode number ends each capture's name, which
// keeps the two sizes apart.
class Walk {
public:
    Walk(MenuGame& game, int mode) : game_(game), mode_(std::to_string(mode)) {}

    // The frame kept, and the ink of item's text inside its box.
    void Look(const char* page, int item, uint32_t colour, int atLeast = 60)
    {
        // Captured before the check, so a page that fails it has been captured as well.
        game_.Capture(std::string("menu_") + page + "_" + mode_);
        // Ink is counted in pixels and grows with the area of the text, hence the scale squared:
        // at a scale of 1.28, 60 becomes about 98.
        EXPECT_GT(game_.InkIn(item, colour), atLeast * ScreenScaleX * ScreenScaleX) << page << " item " << item;
    }

private:
    MenuGame& game_;
    std::string mode_;
};

TEST(MenuFrames, EveryPageShowsItsTextsInTheirBoxes)
{
    for (int mode : {fonttest::Mode800x600, fonttest::Mode1024x768}) {
        // A new game for each size, so the second walk also begins without a player.
        MenuGame game(mode);
        Walk walk(game, mode);
        ASSERT_TRUE(game.Open());
        // An item under the pointer is drawn in its hover colour, so the pointer is moved off
        // before a normal colour is looked for.
        game.PointAway();
        walk.Look("main", ItemOptions, MenuAmber);
        ASSERT_TRUE(game.HoverItem(ItemPlay));
        walk.Look("main_hover", ItemPlay, MenuWhite, 30);

        // With no player yet, this leads to the name entry; later in the walk the same item opens
        // the player page.
        ASSERT_TRUE(game.ClickItem(ItemPlay));
        game.Type("Maja Bee");
        game.RunFrames(30);
        walk.Look("name_entry", ItemCreateTitle, MenuGreen);
        ASSERT_TRUE(game.ClickItem(ItemNameOk));
        game.PointAway();
        walk.Look("player_new", ItemStartGame, MenuAmber);

        ASSERT_TRUE(game.ClickItem(ItemChangePlayer));
        game.PointAway();
        walk.Look("select", ItemSlotName0 + 1, MenuAmber);
        // The pointer is away, so the white comes from slot 0 being the selected one; slot 1 above
        // is in the normal colour.
        EXPECT_GT(game.InkIn(ItemSlotName0, MenuWhite), 60) << "the selection in its hover colour";
        ASSERT_TRUE(game.ClickItem(ItemSelectDelete));
        game.PointAway();
        walk.Look("select_delete", ItemDeleteYes, MenuAmber);
        // Answered with no, because the rest of the walk needs this player.
        ASSERT_TRUE(game.ClickItem(ItemDeleteNo));
        ASSERT_TRUE(game.ClickItem(ItemSelectCancel));
        ASSERT_TRUE(game.ClickItem(ItemPlayerMainMenu));

        ASSERT_TRUE(game.ClickItem(ItemOptions));
        game.PointAway();
        walk.Look("options", ItemSoundTitle, MenuAmber);
        EXPECT_GT(game.InkIn(ItemVideoModeValue, MenuGrey, 20), 60);
        ASSERT_TRUE(game.ClickItem(ItemOptionsLeave));
        ASSERT_TRUE(game.ClickItem(ItemHelp));
        game.PointAway();
        walk.Look("help_1", ItemHelpNext, MenuAmber);
        ASSERT_TRUE(game.ClickItem(ItemHelpNext));
        game.PointAway();
        walk.Look("help_2", ItemHelpPrevious, MenuAmber);
        ASSERT_TRUE(game.ClickItem(ItemHelpLeave));
        ASSERT_TRUE(game.ClickItem(ItemScores));
        game.PointAway();
        walk.Look("scores", ItemScoresTitle, MenuGreen);

        // A player part-way through, with medals, two weapons and a message waiting.
        ASSERT_TRUE(game.ClickItem(ItemScoresMainMenu));
        // A reference: the changes go straight into the profile the menu shows.
        PlayerState& p = CurrentProfile();
        p.savedGame = 1;
        p.level = 4;
        p.totalHoney = 900;
        p.selectedWeapon = 2;
        p.expertShotAwarded = 1;
        p.bestHoneyCollectorAwarded = 1;
        // The honey was set by hand, so the hive stage has to be brought up to date before the
        // page is shown.
        ActiveMenu->UpdateHiveStage();
        // Cleared after the update, so that whatever it left here does not count and the
        // pollinator message is the one waiting.
        MsgHiveGrew = 0;
        MsgBestPollinator = 1;
        ASSERT_TRUE(game.ClickItem(ItemPlay));
        game.PointAway();
        walk.Look("player_message", ItemMessageOk, MenuAmber, 30);
        // The message must be closed before the page's own items are looked at.
        ASSERT_TRUE(game.ClickItem(ItemMessageOk));
        game.PointAway();
        walk.Look("player_saved", ItemReplayLevel, MenuAmber);
        ASSERT_TRUE(game.ClickItem(ItemRestartGame));
        game.PointAway();
        walk.Look("restart", ItemRestartAttention, MenuRed);
        // Declined, so the saved game stays.
        ASSERT_TRUE(game.ClickItem(ItemRestartNo));

        // Set directly, as no level is played here to lead to this page or to the failure page.
        MenuPage = MenuPageVictory;
        game.PointAway();
        walk.Look("victory", ItemVictoryContinue, MenuAmber);
        MenuPage = MenuPageFailure;
        game.PointAway();
        walk.Look("failure", ItemFailureContinue, MenuAmber);
        // Must be in place before the click, which goes on to the high scores with it.
        WorkingPlayerState.totalHoney = 16000;
        ASSERT_TRUE(game.ClickItem(ItemFailureContinue));
        game.PointAway();
        walk.Look("scores_entered", ItemScoresMainMenu, MenuAmber);
        // Coming from a finished game, this leads to the player page, where START GAME is; earlier
        // it led to the main page.
        ASSERT_TRUE(game.ClickItem(ItemScoresMainMenu));
        // Pressed only, and looked at straight away: a few more frames would leave the menu, and
        // the loading text with it.
        ASSERT_TRUE(game.PressItem(ItemStartGame));
        walk.Look("loading", ItemLoadingText, MenuWhite);
    }
}

} // namespace
