// Each level's build starts its own theme, streamed from its file and playing, in place of the
// menu's: two levels to a theme, the last two with the fifth.
#include "app/AppState.h"
#include "harness/GameHarness.h"
#include "world/ScreenFlags.h"
#include "sound/Sound.h"
#include "sound/SoundManager.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(LevelMusic, EachLevelBuildStartsItsTheme)
{
    ASSERT_TRUE(harness::GeneratedDataAvailable());
    harness::GameHarness game(harness::DataSet::Generated);
    ASSERT_TRUE(game.StartInMenu());
    game.RunFrames(1);
    ASSERT_NE(MusicSound, nullptr) << "no sound device";
    ASSERT_EQ(MusicSound->name, "DATA/sound/theme_menu.ogg");
    game.DrawFrames(false);
    const struct {
        int level;
        const char* theme;
    } rows[] = {
        {1, "DATA/sound/theme_1.ogg"}, {2, "DATA/sound/theme_1.ogg"}, {3, "DATA/sound/theme_2.ogg"},
        {4, "DATA/sound/theme_2.ogg"}, {5, "DATA/sound/theme_3.ogg"}, {6, "DATA/sound/theme_3.ogg"},
        {7, "DATA/sound/theme_4.ogg"}, {8, "DATA/sound/theme_4.ogg"}, {9, "DATA/sound/theme_5.ogg"},
        {10, "DATA/sound/theme_5.ogg"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.level);
        ASSERT_TRUE(game.StartLevel(row.level));
        ASSERT_NE(MusicSound, nullptr);
        EXPECT_EQ(MusicSound->name, row.theme);
        EXPECT_EQ(MusicSound->Group(), 1);
        EXPECT_NE(MusicSound->IsPlaying(), 0);
        // Back to the menu, as its MAIN MENU ends a level: the menu's theme again.
        AppState = AppStateId::DestroyLevel;
        MenuPage = MenuPageMain;
        ASSERT_TRUE(game.RunUntil([] { return AppState == AppStateId::RunMenu; }, 20));
        ASSERT_NE(MusicSound, nullptr);
        EXPECT_EQ(MusicSound->name, "DATA/sound/theme_menu.ogg");
    }
}

} // namespace
