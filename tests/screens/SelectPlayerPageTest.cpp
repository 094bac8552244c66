// The select-player page by mouse and keyboard: an empty slot named (typed, defaulted, cut
// at 12 characters), deletion with NO and YES, SELECT, and CANCEL back to the player who was
// current when the page opened.
#include "screens/MenuGame.h"

#include "platform/window/Keys.h"
#include "screens/PlayerPage.h"
#include "screens/SelectPlayerPage.h"
#include "world/HoneyThresholds.h"
#include "world/Player.h"
#include "world/ProfileFile.h"

#include <gtest/gtest.h>

#include <cstring>

using menutest::MenuGame;

namespace {

class SelectPlayer : public ::testing::Test {
protected:
    void SetUp() override { Open(harness::DataSet::EmptyDataFolder); }
    void Open(harness::DataSet data)
    {
        game.reset();
        game = std::make_unique<MenuGame>(fonttest::Mode800x600, data);
        ASSERT_TRUE(game->Open());
    }
    void TearDown() override { game.reset(); }

    // Slot i as a named player with a saved game.
    static void Named(int slot, const char* name, float honey)
    {
        PlayerState& p = Profiles.profile[slot];
        std::memset(p.name, 0, sizeof p.name);
        std::strcpy(p.name, name);
        p.level = 3;
        p.savedGame = 1;
        p.totalHoney = honey;
        p.bestPollinatorAwarded = 1;
    }
    // The profile file as written.
    ProfileFile Written() const
    {
        ProfileFile f{};
        const std::string bytes = game->ReadFile("DATA/profile.dat");
        EXPECT_EQ(bytes.size(), sizeof f);
        std::memcpy(&f, bytes.data(), std::min(bytes.size(), sizeof f));
        return f;
    }
    // From the main page through PLAY (slot 0 named) and Change player.
    void OpenFromPlayerPage()
    {
        ActiveMenu->BuildPages();
        ASSERT_TRUE(game->ClickItem(ItemPlay));
        ASSERT_EQ(MenuPage, MenuPagePlayer);
        ASSERT_TRUE(game->ClickItem(ItemChangePlayer));
        ASSERT_EQ(MenuPage, MenuPageSelectPlayer);
        ASSERT_EQ(CurrentSelectMode(), SelectBrowse);
    }
    std::unique_ptr<MenuGame> game;
};

TEST_F(SelectPlayer, AnEmptySlotOkWithoutTypingTakesItsDefaultName)
{
    Named(0, "Hummel", 100);
    OpenFromPlayerPage();
    ASSERT_EQ(Profiles.profile[3].level, 0);
    ASSERT_TRUE(game->ClickItem(ItemSlotName0 + 3));
    EXPECT_EQ(Profiles.profile[3].level, 1); // at once
    EXPECT_EQ(Profiles.currentPlayer, 3);
    EXPECT_EQ(CurrentSelectMode(), SelectNameEntry);
    EXPECT_FALSE(game->HoverItem(ItemSelectCancel)); // the name entry cannot be cancelled
    ASSERT_TRUE(game->ClickItem(ItemNameOk));
    EXPECT_STREQ(Profiles.profile[3].name, "PLAYER-04");
    EXPECT_STREQ(MenuItems[ItemSlotName0 + 3].text, "PLAYER-04");
    EXPECT_STREQ(MenuItems[ItemPlayerName].text, "PLAYER-04");
    EXPECT_EQ(MenuPage, MenuPagePlayer);
    EXPECT_EQ(NameEntryActive, 0);
    const ProfileFile f = Written();
    EXPECT_EQ(f.currentPlayer, 3);
    EXPECT_STREQ(f.profile[3].name, "PLAYER-04");
    EXPECT_EQ(f.profile[3].level, 1);
}

TEST_F(SelectPlayer, TheNameTakesTwelveCharactersAndTheCaretFollowsIt)
{
    Open(harness::DataSet::Generated); // the pictures, so that only the texts are white
    ASSERT_TRUE(game->ClickItem(ItemPlay)); // the current slot is empty: straight to the name entry
    ASSERT_EQ(MenuPage, MenuPageSelectPlayer);
    ASSERT_EQ(CurrentSelectMode(), SelectNameEntry);
    game->Type("Bumblebee-Queen"); // fifteen: the thirteenth and after are ignored
    game->RunFrames(1);
    EXPECT_STREQ(NameEntryText, "Bumblebee-Qu");
    EXPECT_STREQ(MenuItems[ItemNameEntry].text, "Bumblebee-Qu");
    game->TapKey(plat::key::Backspace);
    game->Type("e");
    // The caret shows in the second half of each second, just right of the last character:
    // the rightmost white ink of the name's row moves right when it shows.
    auto lastWhite = [this] {
        std::vector<uint8_t> f;
        int w = 0, h = 0;
        EXPECT_TRUE(game->ReadFrame(f, w, h));
        const int row = h / 2 - static_cast<int>(MenuItems[ItemNameEntry].y + 15);
        int last = -1;
        for (int x = 0; x < w; ++x) {
            const uint8_t* p = &f[(static_cast<size_t>(row) * w + x) * 4];
            if (p[0] > 200 && p[1] > 200 && p[2] > 200)
                last = x;
        }
        return last - w / 2;
    };
    // Not the frame that wraps the timer to 0: that frame still shows the caret.
    ASSERT_TRUE(game->RunUntil([] { return CaretTimer > 0.1f && CaretTimer <= 0.5f; }, 60));
    const int nameEnd = lastWhite();
    ASSERT_TRUE(game->RunUntil([] { return CaretTimer > 0.5f; }, 60));
    const int caretEnd = lastWhite();
    EXPECT_GT(nameEnd, 50); // "Bumblebee-Qe" centred
    EXPECT_GT(caretEnd, nameEnd + 2);
    EXPECT_LT(caretEnd, nameEnd + 20);
    game->Capture("menu_name_entry_twelve");
    ASSERT_TRUE(game->ClickItem(ItemNameOk));
    EXPECT_STREQ(CurrentProfile().name, "Bumblebee-Qe");
    EXPECT_STREQ(WorkingPlayerState.name, "Bumblebee-Qe");
}

TEST_F(SelectPlayer, DeleteThenNoKeepsTheSlotAndMakesItCurrent)
{
    Named(0, "Hummel", 100);
    Named(5, "Wespe", 900);
    OpenFromPlayerPage();
    ASSERT_TRUE(game->ClickItem(ItemSlotName0 + 5));
    EXPECT_EQ(Profiles.currentPlayer, 5);
    ASSERT_TRUE(game->ClickItem(ItemSelectDelete));
    EXPECT_EQ(CurrentSelectMode(), SelectDeleteConfirm);
    EXPECT_FALSE(game->HoverItem(ItemSlotName0 + 2));
    ASSERT_TRUE(game->ClickItem(ItemDeleteNo));
    EXPECT_EQ(CurrentSelectMode(), SelectBrowse);
    EXPECT_EQ(Profiles.currentPlayer, 5);
    EXPECT_STREQ(Profiles.profile[5].name, "Wespe");
    EXPECT_EQ(Profiles.profile[5].level, 3);
}

TEST_F(SelectPlayer, DeleteThenYesStartsANewGameAndAsksForAName)
{
    Named(0, "Hummel", 100);
    Named(5, "Wespe", 900);
    OpenFromPlayerPage();
    HiveStageBaseline = 1; // as after a level start with a small hive
    MsgHiveGrew = 0;
    ASSERT_TRUE(game->ClickItem(ItemSlotName0 + 5));
    ASSERT_TRUE(game->ClickItem(ItemSelectDelete));
    ASSERT_TRUE(game->ClickItem(ItemDeleteYes));
    EXPECT_EQ(MsgHiveGrew, 0); // the deleted player's big hive is nobody's news
    EXPECT_EQ(CurrentSelectMode(), SelectNameEntry);
    EXPECT_STREQ(NameEntryText, "");
    // Already a new game under the old name, until the new name is confirmed.
    EXPECT_STREQ(Profiles.profile[5].name, "Wespe");
    EXPECT_EQ(Profiles.profile[5].level, 1);
    EXPECT_EQ(Profiles.profile[5].savedGame, 0);
    EXPECT_EQ(Profiles.profile[5].totalHoney, 0.0f);
    EXPECT_EQ(ActiveMenu->hiveStage, 0);
    game->Type("Biene");
    ASSERT_TRUE(game->ClickItem(ItemNameOk));
    EXPECT_STREQ(Profiles.profile[5].name, "Biene");
    EXPECT_STREQ(Written().profile[5].name, "Biene");
    game->PointAway();
    EXPECT_STREQ(MenuItems[ItemStartGame].text, "START GAME");
    EXPECT_EQ(MsgHiveGrew, 0);
}

TEST_F(SelectPlayer, SelectShowsThatPlayersHiveAndSavedGame)
{
    Named(0, "Hummel", 100);
    Named(7, "Wespe", 600);
    OpenFromPlayerPage();
    ASSERT_TRUE(game->ClickItem(ItemSlotName0 + 7));
    ASSERT_TRUE(game->ClickItem(ItemSelectSelect));
    EXPECT_EQ(MenuPage, MenuPagePlayer);
    EXPECT_EQ(Profiles.currentPlayer, 7);
    EXPECT_STREQ(WorkingPlayerState.name, "Wespe"); // the working copy follows the player
    EXPECT_EQ(ActiveMenu->hiveStage, HiveStage(600));
    EXPECT_STREQ(MenuItems[ItemPlayerName].text, "Wespe");
    game->PointAway();
    EXPECT_STREQ(MenuItems[ItemStartGame].text, "NEXT LEVEL");
}

// Another player's bigger hive is not news: the baseline follows the player change, and only
// that player's own hive growing beyond it raises the message.
TEST_F(SelectPlayer, SelectingAPlayerWithABiggerHiveRaisesNoHiveGrew)
{
    Named(0, "Hummel", 100);
    Named(7, "Wespe", 600);
    OpenFromPlayerPage();
    HiveStageBaseline = HiveStage(100); // as after Hummel's level start
    MsgHiveGrew = 0;
    ASSERT_GT(HiveStage(600), HiveStageBaseline);
    ASSERT_TRUE(game->ClickItem(ItemSlotName0 + 7));
    ASSERT_TRUE(game->ClickItem(ItemSelectSelect));
    EXPECT_EQ(ActiveMenu->hiveStage, HiveStage(600));
    EXPECT_EQ(MsgHiveGrew, 0);
    game->RunFrames(2);
    EXPECT_EQ(MsgHiveGrew, 0) << "nor on the player page that follows";
    CurrentProfile().totalHoney = 1e6f; // Wespe's own hive grows
    ActiveMenu->UpdateHiveStage();
    EXPECT_EQ(MsgHiveGrew, 1);
}

TEST_F(SelectPlayer, CancelGoesBackToThePlayerOfBefore)
{
    Named(0, "Hummel", 100);
    Named(7, "Wespe", 600);
    OpenFromPlayerPage();
    StartLevelState();
    const int stage = ActiveMenu->hiveStage;
    ASSERT_TRUE(game->ClickItem(ItemSlotName0 + 7));
    EXPECT_EQ(Profiles.currentPlayer, 7);
    ASSERT_TRUE(game->ClickItem(ItemSelectCancel));
    EXPECT_EQ(MenuPage, MenuPagePlayer);
    EXPECT_EQ(Profiles.currentPlayer, 0);
    EXPECT_EQ(SelectedSlot, 0);
    EXPECT_STREQ(MenuItems[ItemPlayerName].text, "Hummel");
    EXPECT_STREQ(WorkingPlayerState.name, "Hummel");
    EXPECT_EQ(ActiveMenu->hiveStage, stage);
}

} // namespace
