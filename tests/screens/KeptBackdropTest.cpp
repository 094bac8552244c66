// The menu's backdrops put back from the device's copy: every page reads back byte for byte as
// when its backdrop is drawn each frame, in two video modes, with the pointer away and on an
// item; and what changes under a kept backdrop (the hive picture, the page) shows at once.
#include "screens/MenuGame.h"

#include "screens/PlayerPage.h"
#include "world/ProfileFile.h"

#include <gtest/gtest.h>

#include <functional>

using menutest::MenuGame;

namespace {

class KeptBackdrop : public ::testing::Test {
protected:
    void TearDown() override { UiPanel::keepBackdrops = true; }

    // The frame as the kept backdrop gives it (put back, not drawn), and the next one with
    // the backdrop drawn: the same input, so the same pixels are due.
    static void ExpectSameAsDrawn(MenuGame& game, const char* what)
    {
        UiPanel::keepBackdrops = true;
        game.RunFrames(3);
        ASSERT_TRUE(ActiveMenu->BackdropRestored()) << what;
        const std::vector<uint8_t> kept = game.FrameBytes();
        UiPanel::keepBackdrops = false;
        game.RunFrames(1);
        ASSERT_FALSE(ActiveMenu->BackdropRestored()) << what;
        const std::vector<uint8_t> drawn = game.FrameBytes();
        ASSERT_FALSE(drawn.empty()) << what;
        EXPECT_EQ(MenuGame::DifferingBytes(kept, drawn), 0u) << what;
        UiPanel::keepBackdrops = true;
    }

    static void PlayerWhoHasPlayed()
    {
        MenuGame::PlayerHummel([](PlayerState& p) {
            p.savedGame = 1;
            p.selectedWeapon = 2;
            p.expertShotAwarded = 1;
        });
    }
};

TEST_F(KeptBackdrop, EveryPageReadsBackAsDrawn)
{
    struct Page {
        const char* name;
        int page;
    };
    const Page pages[] = {
        {"options", MenuPageOptions},   {"help", MenuPageHelp},       {"scores", MenuPageScores},
        {"player", MenuPagePlayer},     {"select player", MenuPageSelectPlayer},
        {"restart", MenuPageRestart},   {"victory", MenuPageVictory}, {"failure", MenuPageFailure},
    };
    for (int mode : {fonttest::Mode800x600, fonttest::Mode1024x768}) {
        SCOPED_TRACE(mode);
        MenuGame game(mode);
        ASSERT_TRUE(game.Open());
        game.PointAway();
        ExpectSameAsDrawn(game, "main page");
        ASSERT_TRUE(game.HoverItem(ItemOptions));
        ExpectSameAsDrawn(game, "main page, a text hovered");
        ASSERT_TRUE(game.HoverItem(ItemLogo));
        ExpectSameAsDrawn(game, "main page, the logo hovered");

        PlayerWhoHasPlayed();
        for (const Page& p : pages) {
            MenuPage = p.page;
            game.PointAway();
            ExpectSameAsDrawn(game, p.name);
        }
        // The pointer over the backdrop's pictures, on an item of the player page.
        MenuPage = MenuPagePlayer;
        ASSERT_TRUE(game.HoverItem(ItemChangePlayer));
        ExpectSameAsDrawn(game, "player page, an item hovered");
    }
}

TEST_F(KeptBackdrop, WhatChangesUnderItShowsAtOnce)
{
    MenuGame game(fonttest::Mode800x600);
    ASSERT_TRUE(game.Open());
    PlayerWhoHasPlayed();
    MenuPage = MenuPagePlayer;
    game.PointAway();
    game.RunFrames(3);
    ASSERT_TRUE(ActiveMenu->BackdropRestored());

    // Each change, then its first frame as kept and as drawn.
    const std::function<void()> changes[] = {
        // The hive grows: its stage's picture is loaded anew into the same slot.
        [] {
            CurrentProfile().totalHoney = 9000;
            ActiveMenu->UpdateHiveStage();
            MsgHiveGrew = 0; // the picture itself, not the message over it
        },
        // Another page with the same first picture.
        [] { MenuPage = MenuPageOptions; },
        [] { MenuPage = MenuPageScores; },
        // The layout of another video mode's scale, as after a reset.
        [] {
            ScreenScaleX = ScreenScaleY = 1.25f;
            ActiveMenu->BuildPages();
            ActiveMenu->UploadVertices();
        },
    };
    const float scale = ScreenScaleX;
    for (const auto& change : changes) {
        game.RunFrames(3);
        const std::vector<uint8_t> before = game.FrameBytes();
        change();
        UiPanel::keepBackdrops = true;
        game.RunFrames(1);
        const std::vector<uint8_t> kept = game.FrameBytes();
        EXPECT_NE(MenuGame::DifferingBytes(kept, before), 0u) << "the change shows";
        UiPanel::keepBackdrops = false;
        game.RunFrames(1);
        EXPECT_EQ(MenuGame::DifferingBytes(kept, game.FrameBytes()), 0u);
        UiPanel::keepBackdrops = true;
    }
    ScreenScaleX = ScreenScaleY = scale;
}

} // namespace
