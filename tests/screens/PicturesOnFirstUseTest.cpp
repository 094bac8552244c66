// The menu's pictures of pages and messages that a visit may never reach wait for their first
// use: the start loads the main and player pages' pictures only, a page loads its own when
// it is first drawn (the loading panel with the loading frame), and a missing file is tried
// once, not in every frame it is drawn.
#include "harness/LogText.h"
#include "screens/MenuGame.h"

#include "world/Player.h"
#include "world/ProfileFile.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

using menutest::MenuGame;

namespace {

TEST(PicturesOnFirstUse, EachPageLoadsItsOwnWhenFirstDrawn)
{
    MenuGame game;
    ASSERT_TRUE(game.Open());
    for (int slot : {TexCursor, TexFont, TexGameName, TexMainBar, TexHive, TexWeapons, TexProgress, TexBackground,
                     TexLogo, TexLogoHovered})
        EXPECT_NE(MenuTextures[slot].Texture(), nullptr) << "loaded at the start: " << slot;
    for (int slot : {TexHelp1, TexHelp2, TexPanel, TexRestartBand, TexLoading, TexJoyHive, TexJoyWarning, TexVictory,
                     TexFail, TexMedals})
        EXPECT_EQ(MenuTextures[slot].Texture(), nullptr) << "not drawn yet: " << slot;

    struct Case {
        int page;
        std::vector<int> slots;
    };
    const Case cases[] = {
        {MenuPageHelp, {TexHelp1, TexHelp2}},
        {MenuPageOptions, {TexPanel}},
        {MenuPageRestart, {TexRestartBand}},
        {MenuPageVictory, {TexVictory}},
        {MenuPageFailure, {TexFail}},
    };
    for (const Case& c : cases) {
        MenuPage = c.page;
        game.RunFrames(1);
        for (int slot : c.slots)
            EXPECT_NE(MenuTextures[slot].Texture(), nullptr) << "page " << c.page << ", slot " << slot;
    }
    EXPECT_EQ(MenuTextures[TexJoyWarning].Texture(), nullptr);
    MsgWarning = 1;
    MenuPage = MenuPagePlayer;
    game.RunFrames(1);
    EXPECT_NE(MenuTextures[TexJoyWarning].Texture(), nullptr) << "the message's picture, with the message";
    MsgWarning = 0;
    game.RunFrames(1);
    EXPECT_EQ(MenuTextures[TexMedals].Texture(), nullptr) << "no medal won yet";
    CurrentProfile().bestPollinatorAwarded = 1;
    game.RunFrames(1);
    EXPECT_NE(MenuTextures[TexMedals].Texture(), nullptr) << "the medals' picture, with the first medal";
    ActiveMenu->startLevel = 1;
    game.RunFrames(1);
    EXPECT_EQ(AppState, AppStateId::DestroyMenu) << "the loading frame drawn";
    EXPECT_NE(MenuTextures[TexLoading].Texture(), nullptr);
}

TEST(PicturesOnFirstUse, AMissingFileIsTriedOnce)
{
    MenuGame game;
    // The picture and the error texture that would stand in for it, both missing. Written as
    // DATA/HUT, opened as DATA/Hut: the resolver matches the letters' case.
    ASSERT_EQ(std::remove(game.Dir().PathOf("DATA/HUT/Bac_Main_Victory.dds").c_str()), 0);
    ASSERT_EQ(std::remove(game.Dir().PathOf("DATA/sistem/Erorr_Texture.dds").c_str()), 0);
    ASSERT_TRUE(game.Open());
    MenuPage = MenuPageVictory;
    game.RunFrames(5);
    const std::string log = game.Log();
    EXPECT_EQ(harness::Occurrences(log, "Error load texture - DATA/Hut/Bac_Main_Victory.dds"), 1u) << log;
    EXPECT_EQ(MenuTextures[TexVictory].Texture(), nullptr);
    EXPECT_TRUE(MenuGame::ActiveMenuReady()) << "the page is drawn without its picture";
}

} // namespace
