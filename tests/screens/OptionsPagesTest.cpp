// The options page's steps at the ends of every range, for the main menu and for play, and
// what APPLY and the leave item do with the video mode; then, in the running game, APPLY of a
// new mode changes the window and the back buffer, and the help page's turning.
#include "screens/MenuGame.h"

#include "app/AppState.h"
#include "app/Options.h"
#include "engine/Graphics.h"
#include "platform/window/Window.h"
#include "screens/OptionsPages.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct Settings {
    int videoMode, fullScreen, lightQuality, soundVolume, musicVolume;
};

Settings Current()
{
    const Options& o = GameOptions;
    return {o.videoMode, o.fullScreen, o.lightQuality, o.soundVolume, o.musicVolume};
}

void Set(const Settings& s)
{
    GameOptions.videoMode = s.videoMode;
    GameOptions.fullScreen = s.fullScreen;
    GameOptions.lightQuality = s.lightQuality;
    GameOptions.soundVolume = s.soundVolume;
    GameOptions.musicVolume = s.musicVolume;
}

class OptionsRules : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!VideoModes)
            Graphics::InitVideoModes();
        saved_ = GameOptions;
        ResetRequested = 0;
    }
    void TearDown() override
    {
        GameOptions = saved_;
        ResetRequested = 0;
    }
    int changed = 0, savedMode = 0, savedFull = 0;
    OptionsPageMemory memory{&changed, &savedMode, &savedFull};

private:
    Options saved_{};
};

TEST_F(OptionsRules, EveryStepAtTheEndsOfItsRange)
{
    struct Case {
        const char* what;
        bool inPlay;
        Settings before;
        int item;
        Settings after;
        int marksChanged;
    };
    const Case cases[] = {
        // video mode: the main menu wraps round its ten labelled modes, play stops at the ends
        {"mode > from 9", false, {9, 0, 1, 50, 50}, ItemVideoModeUp, {0, 0, 1, 50, 50}, 1},
        {"mode < from 0", false, {0, 0, 1, 50, 50}, ItemVideoModeDown, {9, 0, 1, 50, 50}, 1},
        {"mode value from 9", false, {9, 0, 1, 50, 50}, ItemVideoModeValue, {0, 0, 1, 50, 50}, 1},
        {"mode > from 3", false, {3, 0, 1, 50, 50}, ItemVideoModeUp, {4, 0, 1, 50, 50}, 1},
        {"play: mode > from 9", true, {9, 0, 1, 50, 50}, ItemVideoModeUp, {9, 0, 1, 50, 50}, 1},
        {"play: mode < from 0", true, {0, 0, 1, 50, 50}, ItemVideoModeDown, {0, 0, 1, 50, 50}, 1},
        // window mode: switched in the menu, chosen in play
        {"window > from full", false, {3, 1, 1, 50, 50}, ItemWindowModeUp, {3, 0, 1, 50, 50}, 1},
        {"window < from window", false, {3, 0, 1, 50, 50}, ItemWindowModeDown, {3, 1, 1, 50, 50}, 1},
        {"window value", false, {3, 0, 1, 50, 50}, ItemWindowModeValue, {3, 1, 1, 50, 50}, 1},
        {"play: > with full on", true, {3, 1, 1, 50, 50}, ItemWindowModeUp, {3, 1, 1, 50, 50}, 1},
        {"play: < from full", true, {3, 1, 1, 50, 50}, ItemWindowModeDown, {3, 0, 1, 50, 50}, 1},
        // lighting: stored only, never a reset
        {"light > from 2", false, {3, 0, 2, 50, 50}, ItemLightingUp, {3, 0, 0, 50, 50}, 0},
        {"light < from 0", false, {3, 0, 0, 50, 50}, ItemLightingDown, {3, 0, 2, 50, 50}, 0},
        {"light value from 2", false, {3, 0, 2, 50, 50}, ItemLightingValue, {3, 0, 0, 50, 50}, 0},
        {"play: light > from 2", true, {3, 0, 2, 50, 50}, ItemLightingUp, {3, 0, 2, 50, 50}, 0},
        {"play: light < from 0", true, {3, 0, 0, 50, 50}, ItemLightingDown, {3, 0, 0, 50, 50}, 0},
        // volumes: the arrows stop at 0 and 100 everywhere; the menu's value wraps to silence
        {"sound > at 100", false, {3, 0, 1, 100, 50}, ItemSoundUp, {3, 0, 1, 100, 50}, 0},
        {"sound > at 97", false, {3, 0, 1, 97, 50}, ItemSoundUp, {3, 0, 1, 100, 50}, 0},
        {"sound value at 100", false, {3, 0, 1, 100, 50}, ItemSoundValue, {3, 0, 1, 0, 50}, 0},
        {"sound value at 95", false, {3, 0, 1, 95, 50}, ItemSoundValue, {3, 0, 1, 100, 50}, 0},
        {"sound < at 0", false, {3, 0, 1, 0, 50}, ItemSoundDown, {3, 0, 1, 0, 50}, 0},
        {"music > at 100", false, {3, 0, 1, 50, 100}, ItemMusicUp, {3, 0, 1, 50, 100}, 0},
        {"music value at 100", false, {3, 0, 1, 50, 100}, ItemMusicValue, {3, 0, 1, 50, 0}, 0},
        {"music < at 3", false, {3, 0, 1, 50, 3}, ItemMusicDown, {3, 0, 1, 50, 0}, 0},
        {"play: sound value does nothing", true, {3, 0, 1, 100, 50}, ItemSoundValue, {3, 0, 1, 100, 50}, 0},
        {"play: music < at 0", true, {3, 0, 1, 50, 0}, ItemMusicDown, {3, 0, 1, 50, 0}, 0},
    };
    for (const Case& c : cases) {
        Set(c.before);
        changed = 0;
        const OptionsPageRules& rules = c.inPlay ? InGameOptionsRules : MainMenuOptionsRules;
        EXPECT_EQ(OptionsPageAction(c.item, rules, memory), OptionsStay) << c.what;
        const Settings s = Current();
        EXPECT_EQ(s.videoMode, c.after.videoMode) << c.what;
        EXPECT_EQ(s.fullScreen, c.after.fullScreen) << c.what;
        EXPECT_EQ(s.lightQuality, c.after.lightQuality) << c.what;
        EXPECT_EQ(s.soundVolume, c.after.soundVolume) << c.what;
        EXPECT_EQ(s.musicVolume, c.after.musicVolume) << c.what;
        EXPECT_EQ(changed, c.marksChanged) << c.what;
        EXPECT_EQ(ResetRequested, 0) << c.what;
    }
}

TEST_F(OptionsRules, ApplyResetsOnlyAfterAModeChangeAndLeavingTakesTheUnappliedModeBack)
{
    for (const OptionsPageRules* rules : {&MainMenuOptionsRules, &InGameOptionsRules}) {
        Set({3, 0, 1, 50, 50});
        OpenOptionsPage(memory);
        EXPECT_EQ(changed, 0);
        EXPECT_EQ(savedMode, 3);

        // Lighting alone: APPLY asks for nothing.
        OptionsPageAction(ItemLightingUp, *rules, memory);
        EXPECT_EQ(OptionsPageAction(ItemOptionsApply, *rules, memory), OptionsStay);
        EXPECT_EQ(ResetRequested, 0);

        // A new mode, applied; a second APPLY with no further change asks again.
        OptionsPageAction(ItemVideoModeUp, *rules, memory);
        EXPECT_EQ(OptionsPageAction(ItemOptionsApply, *rules, memory), OptionsApplied);
        EXPECT_EQ(ResetRequested, 1);
        EXPECT_EQ(savedMode, 4);
        EXPECT_EQ(changed, 1);
        ResetRequested = 0;
        EXPECT_EQ(OptionsPageAction(ItemOptionsApply, *rules, memory), OptionsApplied);
        EXPECT_EQ(ResetRequested, 1);
        ResetRequested = 0;

        // Changed again but left: back to the mode of the last APPLY, with no reset.
        OptionsPageAction(ItemVideoModeUp, *rules, memory);
        OptionsPageAction(ItemWindowModeUp, *rules, memory);
        OptionsPageAction(ItemSoundDown, *rules, memory);
        EXPECT_EQ(OptionsPageAction(ItemOptionsLeave, *rules, memory), OptionsLeft);
        EXPECT_EQ(GameOptions.videoMode, 4);
        EXPECT_EQ(GameOptions.fullScreen, 0);
        EXPECT_EQ(GameOptions.soundVolume, 45); // volumes and lighting are not undone
        EXPECT_EQ(GameOptions.lightQuality, 2);
        EXPECT_EQ(changed, 0);
        EXPECT_EQ(ResetRequested, 0);
    }
}

TEST_F(OptionsRules, VideoModeLabelsAndTheValuesOnThePage)
{
    const struct {
        int mode;
        const char* label;
    } labels[] = {{0, "640x480 16bit"}, {1, "640x480 32bit"}, {3, "800x600 32bit"},  {4, "1024x768 16bit"},
                  {7, "1152x864 32bit"}, {8, "1280x960 16bit"}, {9, "1280x960 32bit"}, {10, nullptr},
                  {11, nullptr},         {-1, nullptr}};
    for (const auto& l : labels) {
        const char* got = VideoModeLabel(l.mode);
        if (l.label)
            EXPECT_STREQ(got, l.label) << l.mode;
        else
            EXPECT_EQ(got, nullptr) << l.mode;
    }

    static UiWidget widgets[70];
    static UiVertex vertices[280];
    static Font fonts[5];
    static UiCursor cursor;
    UiPanel panel(UiPanelTables{widgets, 70, vertices, sizeof(UiVertex), 36, 0.35f, fonts, 5, &cursor});
    panel.ResetTable();
    Set({9, 1, 0, 100, 5});
    LayoutOptionsPage(panel, MainMenuOptionsRules);
    EXPECT_STREQ(widgets[ItemVideoModeValue].text, "1280x960 32bit");
    EXPECT_STREQ(widgets[ItemWindowModeValue].text, "FULL SCREEN");
    EXPECT_STREQ(widgets[ItemLightingValue].text, "NO LIGHT");
    EXPECT_STREQ(widgets[ItemSoundValue].text, "100");
    EXPECT_STREQ(widgets[ItemMusicValue].text, "5");
    EXPECT_STREQ(widgets[ItemOptionsLeave].text, "MAIN MENU");
    EXPECT_EQ(widgets[ItemSoundValue].clickable, 1);
    // A mode with no label keeps the text that was there.
    GameOptions.videoMode = 11;
    LayoutOptionsValues(panel, MainMenuOptionsRules);
    EXPECT_STREQ(widgets[ItemVideoModeValue].text, "1280x960 32bit");

    GameOptions.videoMode = 9;
    LayoutOptionsPage(panel, InGameOptionsRules);
    LayoutHelpPage(panel, InGameOptionsRules);
    EXPECT_STREQ(widgets[ItemOptionsLeave].text, "RETURN");
    EXPECT_STREQ(widgets[ItemHelpLeave].text, "BACK");
    for (int value : {ItemVideoModeValue, ItemWindowModeValue, ItemLightingValue, ItemSoundValue, ItemMusicValue})
        EXPECT_EQ(widgets[value].clickable, 0) << value;
}

// ---- in the running game ----

using menutest::MenuGame;

TEST(OptionsPage, ApplyOfANewModeChangesTheWindowAndTheBackBuffer)
{
    MenuGame game(fonttest::Mode800x600);
    ASSERT_TRUE(game.Open());
    ASSERT_TRUE(game.ClickItem(ItemOptions));
    ASSERT_EQ(MenuPage, MenuPageOptions);
    // Two steps up: 800x600 32bit -> 1024x768 16bit -> 1024x768 32bit.
    ASSERT_TRUE(game.ClickItem(ItemVideoModeUp));
    ASSERT_TRUE(game.ClickItem(ItemVideoModeUp));
    EXPECT_STREQ(MenuItems[ItemVideoModeValue].text, "1024x768 32bit");
    std::vector<uint8_t> rgba;
    int w = 0, h = 0;
    ASSERT_TRUE(game.ReadFrame(rgba, w, h));
    EXPECT_EQ(w, 800); // nothing happens before APPLY
    ASSERT_TRUE(game.ClickItem(ItemOptionsApply));
    game.RunFrames(1);
    EXPECT_EQ(ResetRequested, 0);
    ASSERT_TRUE(game.ReadFrame(rgba, w, h));
    EXPECT_EQ(w, 1024);
    EXPECT_EQ(h, 768);
    int ww = 0, wh = 0;
    ASSERT_TRUE(plat::MainWindowClientSize(ww, wh));
    EXPECT_EQ(ww, 1024);
    EXPECT_EQ(wh, 768);
    EXPECT_FLOAT_EQ(ScreenScaleX, 1.28f);
    // The page is laid out again for the new scale, on the page that was open.
    EXPECT_EQ(MenuPage, MenuPageOptions);
    EXPECT_EQ(MenuCursor.screenWidth, 1024);
    game.Capture("menu_options_1024");

    // A change left without APPLY: the mode comes back, and no reset runs.
    const std::string log = game.Log();
    ASSERT_TRUE(game.ClickItem(ItemVideoModeDown));
    ASSERT_TRUE(game.ClickItem(ItemOptionsLeave));
    EXPECT_EQ(MenuPage, MenuPageMain);
    EXPECT_EQ(GameOptions.videoMode, fonttest::Mode1024x768);
    game.RunFrames(2);
    EXPECT_EQ(game.Log().size(), log.size());
    ASSERT_TRUE(game.ReadFrame(rgba, w, h));
    EXPECT_EQ(w, 1024);
}

TEST(HelpPage, OpensOnTheFirstPictureAndTurnsOnlyWhereItCan)
{
    MenuGame game;
    ASSERT_TRUE(game.Open());
    MenuHelpPage = 2; // as a visit before left it: HELP opens on the first picture anyway
    ASSERT_TRUE(game.ClickItem(ItemHelp));
    EXPECT_EQ(MenuPage, MenuPageHelp);
    EXPECT_EQ(MenuHelpPage, 1);
    EXPECT_FALSE(game.HoverItem(ItemHelpPrevious)); // neither drawn nor reacting
    // (the picture behind holds a few pixels of the colour)
    EXPECT_LT(game.InkIn(ItemHelpPrevious, MenuAmber), 20);
    EXPECT_GT(game.InkIn(ItemHelpNext, MenuAmber), 100);
    game.ClickOnScreen();
    EXPECT_EQ(MenuHelpPage, 1);
    ASSERT_TRUE(game.ClickItem(ItemHelpNext));
    EXPECT_EQ(MenuHelpPage, 2);
    EXPECT_FALSE(game.HoverItem(ItemHelpNext));
    EXPECT_LT(game.InkIn(ItemHelpNext, MenuAmber), 20);
    EXPECT_GT(game.InkIn(ItemHelpPrevious, MenuAmber), 100);
    ASSERT_TRUE(game.ClickItem(ItemHelpPrevious));
    EXPECT_EQ(MenuHelpPage, 1);
    ASSERT_TRUE(game.ClickItem(ItemHelpLeave));
    EXPECT_EQ(MenuPage, MenuPageMain);
}

} // namespace
