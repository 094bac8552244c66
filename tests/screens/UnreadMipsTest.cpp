// The menu's magnified pictures drawn without their mip levels: the main page (pointer on an
// item and away) and the player page read back byte for byte as with the mip levels, in two
// video modes; and which quads count as only magnified.
#include "screens/MenuGame.h"

#include "screens/PlayerPage.h"

#include <gtest/gtest.h>

using menutest::MenuGame;

namespace {

class UnreadMips : public ::testing::Test {
protected:
    void TearDown() override { UiPanel::skipUnreadMips = true; }

    // The next frame, with the magnified pictures' mips skipped or not.
    static std::vector<uint8_t> Frame(MenuGame& game, bool skip)
    {
        UiPanel::skipUnreadMips = skip;
        game.RunFrames(1);
        return game.FrameBytes();
    }

    static void ExpectSameFrames(MenuGame& game, const char* what)
    {
        const std::vector<uint8_t> skipped = Frame(game, true);
        const std::vector<uint8_t> full = Frame(game, false);
        ASSERT_FALSE(full.empty()) << what;
        ASSERT_EQ(skipped.size(), full.size()) << what;
        EXPECT_EQ(MenuGame::DifferingBytes(skipped, full), 0u) << what;
    }
};

TEST_F(UnreadMips, MenuPagesReadBackTheSame)
{
    for (int mode : {fonttest::Mode800x600, fonttest::Mode1024x768}) {
        SCOPED_TRACE(mode);
        MenuGame game(mode);
        ASSERT_TRUE(game.Open());
        game.PointAway();
        ExpectSameFrames(game, "main page");
        ASSERT_TRUE(game.HoverItem(ItemOptions));
        ExpectSameFrames(game, "main page, an item hovered");

        MenuGame::PlayerHummel();
        MenuPage = MenuPagePlayer;
        game.PointAway();
        ExpectSameFrames(game, "player page");
    }
}

TEST_F(UnreadMips, OnlyPicturesLaidLargerThanTheirTexelsCount)
{
    MenuGame game(fonttest::Mode800x600);
    ASSERT_TRUE(game.Open());
    gfx::Texture* background = MenuTextures[TexBackground].Texture();
    ASSERT_NE(background, nullptr);
    // 512 x 384 texels over the whole screen.
    EXPECT_TRUE(ActiveMenu->OnlyMagnified(ItemBackground, background));
    // The same texels one to one, and squeezed: the mip levels can be read.
    ASSERT_EQ(background->Width(), 512u);
    ActiveMenu->SetImageItem(ItemBackground, 0, 0, 0.9f, 256, 192, 0, 0, 1, 0.75f, 0, 0);
    EXPECT_FALSE(ActiveMenu->OnlyMagnified(ItemBackground, background));
    ActiveMenu->SetImageItem(ItemBackground, 0, 0, 0.9f, 400, 100, 0, 0, 1, 0.75f, 0, 0);
    EXPECT_FALSE(ActiveMenu->OnlyMagnified(ItemBackground, background)) << "magnified across, squeezed down";
    EXPECT_FALSE(ActiveMenu->OnlyMagnified(ItemBackground, nullptr));
}

} // namespace
