// The menu's main page and its life (the logo, EXIT, the hover sound, the page a level end
// chose), and the high-score table with the victory and failure pages.
#include "screens/MenuGame.h"

#include "platform/system/Launcher.h"
#include "screens/HighScorePages.h"
#include "screens/PlayerPage.h"
#include "sound/Sound.h"
#include "sound/SoundManager.h"
#include "world/ProfileFile.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

using menutest::MenuGame;

namespace {

// Dark pixels where the logo's dark panel is drawn, round (275, -160).
int DarkPixelsAtTheLogo(MenuGame& game)
{
    std::vector<uint8_t> f;
    int w = 0, h = 0;
    EXPECT_TRUE(game.ReadFrame(f, w, h));
    int dark = 0;
    for (int row = h / 2 + 160 - 30; row < h / 2 + 160 + 30; ++row)
        for (int x = w / 2 + 275 - 80; x < w / 2 + 275 + 80; ++x) {
            const uint8_t* p = &f[(static_cast<size_t>(row) * w + x) * 4];
            dark += p[0] < 80 && p[1] < 80 && p[2] < 80;
        }
    return dark;
}

class CountingSound : public Sound {
public:
    void Play(int) override { ++plays; }
    int plays = 0;
};

// The two interface sounds counted while it lives.
class CountedSounds {
public:
    CountedSounds()
    {
        saved_[0] = EffectSounds[SfxMenuSound];
        saved_[1] = EffectSounds[SfxMenuToggle];
        EffectSounds[SfxMenuSound] = &hover;
        EffectSounds[SfxMenuToggle] = &click;
    }
    ~CountedSounds()
    {
        EffectSounds[SfxMenuSound] = saved_[0];
        EffectSounds[SfxMenuToggle] = saved_[1];
    }
    CountingSound hover, click;

private:
    Sound* saved_[2];
};

TEST(MainPage, TheLogoOpensTheWebsiteShortcutOnlyWhenItIsThere)
{
    MenuGame game;
    std::vector<std::vector<std::string>> launched;
    plat::SetLaunchSink([&](const std::vector<std::string>& argv) { launched.push_back(argv); });
    ASSERT_TRUE(game.Open());
    {
        CountedSounds sounds;
        ASSERT_TRUE(game.ClickItem(ItemLogo)); // no "website.url": the click sound, nothing else
        EXPECT_EQ(sounds.click.plays, 1);
        EXPECT_TRUE(launched.empty());
        game.PointAway();
        game.Dir().Write("website.url", "[InternetShortcut]\nURL=https://example.org/orvanel\n");
        ASSERT_TRUE(game.ClickItem(ItemLogo));
        ASSERT_EQ(launched.size(), 1u);
        EXPECT_EQ(launched[0].back(), "https://example.org/orvanel");
        EXPECT_EQ(MenuPage, MenuPageMain);
        // Drawn, the logo's dark panel fills its box.
        game.PointAway();
        EXPECT_GT(DarkPixelsAtTheLogo(game), 3000);
        ASSERT_TRUE(game.HoverItem(ItemLogo));
        game.Capture("menu_main_logo_hovered");
    }
    plat::SetLaunchSink({});
}

TEST(MainPage, WithOneLogoPictureMissingTheLogoIsNeitherDrawnNorClickable)
{
    MenuGame game;
    std::filesystem::remove(game.Dir().PathOf("kvdata/logo_a.png"));
    ASSERT_TRUE(game.Open());
    EXPECT_EQ(MenuItems[ItemLogo].clickable, 0);
    game.PointAt(275, -160);
    EXPECT_EQ(ActiveMenu->hoveredWidget, -1);
    game.PointAway();
    // Where the logo's dark panel would be, the meadow of the background shows.
    EXPECT_LT(DarkPixelsAtTheLogo(game), 50);
}

TEST(MainPage, HoverSoundOnEnteringAndExitEndsTheProgram)
{
    MenuGame game;
    ASSERT_TRUE(game.Open());
    CountedSounds sounds;
    ASSERT_TRUE(game.HoverItem(ItemExit));
    EXPECT_EQ(sounds.hover.plays, 1);
    ASSERT_TRUE(game.HoverItem(ItemScores)); // straight across: no sound
    EXPECT_EQ(sounds.hover.plays, 1);
    game.PointAway();
    ASSERT_TRUE(game.HoverItem(ItemExit)); // left and come back: again
    EXPECT_EQ(sounds.hover.plays, 2);
    game.PressLeft();
    game.RunFrames(1);
    EXPECT_EQ(sounds.click.plays, 1);
    EXPECT_EQ(AppState, AppStateId::Quit);
    EXPECT_FALSE(game.QuitSeen()); // the program ends at the start of the next frame
    game.RunFrames(1);
    EXPECT_TRUE(game.QuitSeen());
}

TEST(MainPage, TheMenuOpensOnThePageTheLevelEndChose)
{
    MenuGame game(fonttest::Mode800x600, harness::DataSet::EmptyDataFolder);
    ASSERT_TRUE(game.Open());
    std::strcpy(CurrentProfile().name, "Hummel");
    CurrentProfile().level = 2;
    for (int page : {MenuPagePlayer, MenuPageVictory, MenuPageFailure}) {
        AppState = AppStateId::DestroyMenu; // to a level and back, as a run does
        game.RunFrames(2);
        ASSERT_EQ(ActiveMenu, nullptr);
        MenuPage = page;
        AppState = AppStateId::DestroyLevel;
        game.RunFrames(2);
        ASSERT_NE(ActiveMenu, nullptr);
        EXPECT_EQ(AppState, AppStateId::RunMenu);
        EXPECT_EQ(MenuPage, page);
    }
    const std::string log = game.Log();
    EXPECT_NE(log.find("Menu -  destroy Menu"), std::string::npos);
    EXPECT_NE(log.find("Menu -  Initialaze Menu"), std::string::npos);
}

TEST(HighScores, EntersAfterEqualScoresAndDropsTheLastRow)
{
    const struct {
        float total;
        int row;
        int32_t stored;
    } cases[] = {
        {24200.9f, 0, 24200}, {100000, 0, 100000}, {22000.5f, 1, 22000}, {15500, 5, 15500},
        {9200.5f, 9, 9200},   {9200, -1, 0},       {0, -1, 0},
    };
    for (const auto& c : cases) {
        ProfileFile f;
        FillDefaultProfiles(f);
        const ProfileFile before = f;
        EXPECT_EQ(InsertScoreRow(f, c.total, "Hummel"), c.row) << c.total;
        if (c.row < 0) {
            EXPECT_EQ(std::memcmp(&f, &before, sizeof f), 0) << c.total;
            continue;
        }
        EXPECT_EQ(f.highScore[c.row], c.stored) << c.total;
        EXPECT_STREQ(f.highScoreName[c.row], "Hummel") << c.total;
        for (int i = 0; i < c.row; ++i)
            EXPECT_EQ(f.highScore[i], before.highScore[i]) << c.total;
        for (int i = c.row + 1; i < HighScoreRows; ++i) {
            EXPECT_EQ(f.highScore[i], before.highScore[i - 1]) << c.total;
            EXPECT_STREQ(f.highScoreName[i], before.highScoreName[i - 1]) << c.total;
        }
    }
    // Every rank of the default table: a total a point above a row's score takes that row, one
    // equal to it the row after (none after the last), and the last row drops out either way.
    ProfileFile defaults;
    FillDefaultProfiles(defaults);
    for (int rank = 0; rank < HighScoreRows; ++rank) {
        for (int above : {1, 0}) {
            ProfileFile f = defaults;
            const float total = static_cast<float>(defaults.highScore[rank] + above);
            const int row = above ? rank : (rank + 1 < HighScoreRows ? rank + 1 : -1);
            ASSERT_EQ(InsertScoreRow(f, total, "Hummel"), row) << total;
            if (row < 0)
                continue;
            EXPECT_EQ(f.highScore[row], static_cast<int32_t>(total)) << total;
            EXPECT_STREQ(f.highScoreName[row], "Hummel") << total;
            const char* last = row == HighScoreRows - 1 ? "Hummel" : defaults.highScoreName[HighScoreRows - 2];
            EXPECT_STREQ(f.highScoreName[HighScoreRows - 1], last) << total;
        }
    }

    // The default table: 15,500 goes after the 15,500 there, and "Cell" 9200 is pushed out.
    ProfileFile f;
    FillDefaultProfiles(f);
    ASSERT_EQ(f.highScore[4], 15500);
    ASSERT_STREQ(f.highScoreName[9], "Cell");
    EXPECT_EQ(InsertScoreRow(f, 15500, "Hummel"), 5);
    EXPECT_STREQ(f.highScoreName[4], "Flower");
    EXPECT_STREQ(f.highScoreName[5], "Hummel");
    for (const auto& name : f.highScoreName)
        EXPECT_STRNE(name, "Cell");
}

TEST(HighScores, ContinueEntersTheRunAndTheTableLeadsBackWhereItCameFrom)
{
    MenuGame game;
    ASSERT_TRUE(game.Open());
    // SCORES from the main page returns to the main page, nothing red.
    ASSERT_TRUE(game.ClickItem(ItemScores));
    EXPECT_EQ(HighlightedScoreRow, -1);
    ASSERT_TRUE(game.ClickItem(ItemScoresMainMenu));
    EXPECT_EQ(MenuPage, MenuPageMain);

    std::strcpy(CurrentProfile().name, "Hummel");
    CurrentProfile().level = 11;
    for (int page : {MenuPageFailure, MenuPageVictory}) {
        WorkingPlayerState.totalHoney = 16000;
        MenuPage = page;
        game.PointAway();
        const int cont = page == MenuPageVictory ? ItemVictoryContinue : ItemFailureContinue;
        EXPECT_GT(game.InkIn(cont, MenuAmber), 100) << page;
        ASSERT_TRUE(game.ClickItem(cont)) << page;
        EXPECT_EQ(MenuPage, MenuPageScores);
        // Each visit enters the total again: the second goes after the first.
        EXPECT_EQ(HighlightedScoreRow, page == MenuPageFailure ? 4 : 5);
        EXPECT_EQ(Profiles.highScore[HighlightedScoreRow], 16000);
        game.PointAway();
        std::vector<uint8_t> f;
        int w = 0, h = 0;
        ASSERT_TRUE(game.ReadFrame(f, w, h));
        // The entered row is red: its name, left-aligned at -180, at y 120 - 30 * row.
        int red = 0;
        const int row = h / 2 - (120 - 30 * HighlightedScoreRow) - 15;
        for (int x = w / 2 - 180; x < w / 2; ++x) {
            const uint8_t* p = &f[(static_cast<size_t>(row) * w + x) * 4];
            red += p[0] > 200 && p[1] < 60 && p[2] < 60;
        }
        EXPECT_GT(red, 10) << page;
        ASSERT_TRUE(game.ClickItem(ItemScoresMainMenu));
        EXPECT_EQ(MenuPage, MenuPagePlayer);
    }
}

} // namespace
