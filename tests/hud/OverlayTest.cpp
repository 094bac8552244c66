// The overlay machine as a player meets it: the small help at a new game's first start, the
// way choice at a fork taken by clicking an arrow, the three timed hints in turn with their
// star, the Escape key with its latch; and the click actions and ShowHint's rules as tables.
#include "HudGame.h"

#include "platform/window/Keys.h"
#include "screens/Hut.h"
#include "screens/InGameMenu.h"
#include "world/CellGrid.h"

namespace {

using hudtest::HudGame;

void PendAllHints()
{
    WorkingPlayerState.hintsEnabled = 1;
    for (int32_t& p : WorkingPlayerState.hintPending)
        p = 1;
}

TEST(Overlays, TheSmallHelpOpensAtANewGamesFirstStartOnly)
{
    const struct {
        int level, startCell, state;
    } cases[] = {
        {1, 2, OverlaySmallHelp}, // a new game
        {1, 32, OverlayPlay},     // level 1 continued from a checkpoint
        {2, 2, OverlayPlay},
    };
    for (const auto& c : cases) {
        HudGame game;
        ASSERT_TRUE(game.Play(c.level, c.startCell));
        EXPECT_EQ(OverlayState, c.state) << "level " << c.level << " cell " << c.startCell;
    }
}

TEST(Overlays, TheSmallHelpHoldsTheWorldUntilItsOk)
{
    HudGame game;
    ASSERT_TRUE(game.Play(1));
    ASSERT_EQ(OverlayState, OverlaySmallHelp);
    const float z = ScrollPosition.z;
    game.RunFrames(50);
    EXPECT_EQ(ScrollPosition.z, z);
    // The hints' star is clickable wherever it lies, but here it does nothing.
    ASSERT_TRUE(game.Click(HutPanel, HutVertices, HutStarButton));
    EXPECT_EQ(OverlayState, OverlaySmallHelp);
    EXPECT_EQ(WorkingPlayerState.hintsEnabled, 1);
    ASSERT_TRUE(game.Click(HutPanel, HutVertices, HutOk));
    EXPECT_EQ(OverlayState, OverlayPlay);
    game.RunFrames(10);
    EXPECT_GT(ScrollPosition.z, z);
}

// Each arrow of the way choice sends the corridor's scroll into its lane: left, straight, right.
TEST(Overlays, AForksWayIsChosenByClickingAnArrow)
{
    const struct {
        int arrow, lane;
        float x;
    } ways[] = {{HutWayLeft, 1, -400.0f}, {HutWayStraight, 2, 0.0f}, {HutWayRight, 3, 400.0f}};
    for (const auto& way : ways) {
        HudGame game;
        ASSERT_TRUE(game.Play(3, 92)); // row 18, two rows before the fork
        WorkingPlayerState.hintsEnabled = 0;
        ASSERT_TRUE(game.FlyUntil([] { return OverlayState == OverlayWayChoice; }, 120));
        EXPECT_EQ(CurrentCell, 102);
        EXPECT_EQ(ScrollingEnabled, 0);
        const float z = ScrollPosition.z;
        ASSERT_TRUE(game.Click(HutPanel, HutVertices, way.arrow)) << way.arrow;
        EXPECT_EQ(OverlayState, OverlayPlay);
        EXPECT_EQ(ScrollingEnabled, 1);
        EXPECT_EQ(LaneShiftDirection.x, static_cast<float>(way.lane - 2));
        ASSERT_TRUE(game.FlyUntil([] { return Cells[CurrentCell].kind == KindCorridor; }, 60));
        EXPECT_GT(ScrollPosition.z, z);
        EXPECT_EQ(CurrentCell % CellLanes, way.lane) << way.arrow;
        EXPECT_NEAR(ScrollPosition.x, way.x, 4.0f) << way.arrow;
        EXPECT_NEAR(PlayerPosition.x, way.x, 4.0f) << "the bee follows, arrow " << way.arrow;
    }
}

// A fork entered in a frame whose timed hints would all fire: the way choice stays open, and
// the hints wait for the play to go on.
TEST(Overlays, AForkReachedWithHintsDueKeepsItsWayChoice)
{
    HudGame game;
    ASSERT_TRUE(game.Play(3, 92));
    WorkingPlayerState.hintsEnabled = 0;
    const float forkEdge = Cells[102].origin.z;
    // Up to the frame before the one that enters the fork.
    ASSERT_TRUE(game.FlyUntil([&] { return ScrollPosition.z + ScrollSpeed * 0.02f > forkEdge + 0.01f; }, 120));
    ASSERT_NE(CurrentCell, 102);
    PendAllHints();
    Application::playTime = 61.0f;
    game.RunFrames(1);
    ASSERT_EQ(CurrentCell, 102);
    EXPECT_EQ(OverlayState, OverlayWayChoice);
    ASSERT_TRUE(game.Click(HutPanel, HutVertices, HutWayRight));
    // The release frame of the click already flies on, and the hints come: the last one wins.
    EXPECT_EQ(OverlayState, OverlayHint6);
    EXPECT_EQ(ScrollingEnabled, 1);
    EXPECT_EQ(LaneShiftDirection.x, 1.0f);
}

TEST(Overlays, TheTimedHintsComeInTurnAndEndHintsForThePlayer)
{
    HudGame game;
    ASSERT_TRUE(game.Play(1));
    ASSERT_TRUE(game.Click(HutPanel, HutVertices, HutOk)); // the small help
    PendAllHints();
    const struct {
        int hint;
        float after;
    } turns[] = {{OverlayHint4, 20.0f}, {OverlayHint5, 40.0f}, {OverlayHint6, 60.0f}};
    for (const auto& t : turns) {
        ASSERT_TRUE(game.FlyUntil([] { return OverlayState != OverlayPlay; }, 30)) << t.hint;
        EXPECT_EQ(OverlayState, t.hint);
        EXPECT_GT(Application::playTime, t.after);
        EXPECT_LT(Application::playTime, t.after + 0.1f);
        const float z = ScrollPosition.z;
        game.RunFrames(20);
        EXPECT_EQ(ScrollPosition.z, z) << "the world waits under hint " << t.hint;
        if (t.hint == OverlayHint5) {
            // The star switches hints off and on again; the panel stays.
            ASSERT_TRUE(game.Click(HutPanel, HutVertices, HutStarButton));
            EXPECT_EQ(WorkingPlayerState.hintsEnabled, 0);
            EXPECT_EQ(OverlayState, OverlayHint5);
            ASSERT_TRUE(game.Click(HutPanel, HutVertices, HutStarButton));
            EXPECT_EQ(WorkingPlayerState.hintsEnabled, 1);
        }
        ASSERT_TRUE(game.Click(HutPanel, HutVertices, HutOk));
        EXPECT_EQ(WorkingPlayerState.hintPending[t.hint - OverlayFirstHint], 0);
        EXPECT_EQ(WorkingPlayerState.hintsEnabled, t.hint == OverlayHint6 ? 0 : 1);
    }
    EXPECT_FALSE(game.FlyUntil([] { return OverlayState != OverlayPlay; }, 30));
}

TEST(Overlays, HintsDueTogetherShowTheLastFirst)
{
    HudGame game;
    ASSERT_TRUE(game.Play(2));
    PendAllHints();
    Application::playTime = 61.0f;
    game.RunFrames(1);
    for (int hint : {OverlayHint6, OverlayHint5, OverlayHint4}) {
        EXPECT_EQ(OverlayState, hint);
        ASSERT_TRUE(game.Click(HutPanel, HutVertices, HutOk));
    }
    EXPECT_EQ(OverlayState, OverlayPlay);
    EXPECT_EQ(WorkingPlayerState.hintsEnabled, 0);
}

TEST(Overlays, ShowHintOpensOnlyAPendingHintWhileHintsAreOn)
{
    HudGame game;
    ASSERT_TRUE(game.Play(2));
    const struct {
        int hintsEnabled, pending, hint, result, state;
    } cases[] = {
        {1, 1, OverlayHint4, 0, OverlayHint4},
        {1, 1, OverlayLastHint, 0, OverlayLastHint},
        {1, 0, OverlayHint5, 1, OverlayPlay}, // acknowledged
        {0, 1, OverlayHint6, 1, OverlayPlay}, // hints off
        {1, 1, OverlayFirstHint - 1, 1, OverlayPlay}, // no hint at all
        {1, 1, OverlayLastHint + 1, 1, OverlayPlay},
    };
    for (const auto& c : cases) {
        OverlayState = OverlayPlay;
        WorkingPlayerState.hintsEnabled = c.hintsEnabled;
        for (int32_t& p : WorkingPlayerState.hintPending)
            p = c.pending;
        EXPECT_EQ(ShowHint(c.hint), c.result) << c.hint;
        EXPECT_EQ(OverlayState, c.state) << c.hint;
    }
    OverlayState = OverlayPlay;
}

TEST(Overlays, ClickActionsOfEachState)
{
    const struct {
        const char* what;
        int state, widget, hintsEnabled, pendingAfterClick, stateAfter, hintsEnabledAfter, scrollingAfter;
    } cases[] = {
        {"small help OK", OverlaySmallHelp, HutOk, 1, 1, OverlayPlay, 1, 0},
        {"small help, star", OverlaySmallHelp, HutStarButton, 1, 1, OverlaySmallHelp, 1, 0},
        {"way choice, OK", OverlayWayChoice, HutOk, 1, 1, OverlayWayChoice, 1, 0},
        {"way choice, left", OverlayWayChoice, HutWayLeft, 1, 1, OverlayPlay, 1, 1},
        {"hint 5 OK, others pending", OverlayHint5, HutOk, 1, 1, OverlayPlay, 1, 0},
        {"hint 7 OK, the timed three done", OverlayHint6 + 1, HutOk, 1, 0, OverlayPlay, 0, 0},
        {"hint 4, an arrow", OverlayHint4, HutWayRight, 1, 1, OverlayHint4, 1, 0},
        {"star, hints on", OverlayHint4, HutStarButton, 1, 1, OverlayHint4, 0, 0},
        {"star, hints off", OverlayHint4, HutStarButton, 0, 1, OverlayHint4, 1, 0},
        {"star, a stray value", OverlayLastHint, HutStarButton, 7, 1, OverlayLastHint, 1, 0},
    };
    for (const auto& c : cases) {
        OverlayState = c.state;
        ScrollingEnabled = 0;
        WorkingPlayerState.hintsEnabled = c.hintsEnabled;
        for (int32_t& p : WorkingPlayerState.hintPending)
            p = c.pendingAfterClick;
        if (c.state >= OverlayFirstHint && c.state <= OverlayLastHint)
            WorkingPlayerState.hintPending[c.state - OverlayFirstHint] = 1;
        OverlayClickAction(c.widget);
        EXPECT_EQ(OverlayState, c.stateAfter) << c.what;
        EXPECT_EQ(WorkingPlayerState.hintsEnabled, c.hintsEnabledAfter) << c.what;
        EXPECT_EQ(ScrollingEnabled, c.scrollingAfter) << c.what;
    }
    OverlayState = OverlayPlay;
    WorkingPlayerState = PlayerState{};
}

TEST(Overlays, EscapeOpensAndClosesTheInGameMenuOncePerPress)
{
    HudGame game;
    ASSERT_TRUE(game.Play(2));
    game.KeyDown(plat::key::Escape);
    game.RunFrames(1);
    EXPECT_EQ(OverlayState, OverlayOpenInGameMenu);
    game.RunFrames(1);
    EXPECT_EQ(OverlayState, OverlayInGameMenu);
    EXPECT_NE(ActiveInGameMenu, nullptr);
    const float z = ScrollPosition.z;
    game.RunFrames(30); // held: the menu stays, the world stands still
    EXPECT_EQ(OverlayState, OverlayInGameMenu);
    EXPECT_EQ(ScrollPosition.z, z);
    game.KeyUp(plat::key::Escape);
    game.RunFrames(1);
    EXPECT_EQ(OverlayState, OverlayInGameMenu);
    game.KeyDown(plat::key::Escape);
    game.RunFrames(1);
    EXPECT_EQ(OverlayState, OverlayCloseInGameMenu);
    game.RunFrames(1);
    EXPECT_EQ(OverlayState, OverlayPlay);
    EXPECT_EQ(ActiveInGameMenu, nullptr);
    game.RunFrames(30); // still held: it does not open again
    EXPECT_EQ(OverlayState, OverlayPlay);
    EXPECT_GT(ScrollPosition.z, z);
    EXPECT_EQ(game.LogLines("InGame -  Initialize InGameMenu"), 1);
    EXPECT_EQ(game.LogLines(" InGame Menu -  Destroy InGame Menu"), 1);
}

TEST(Overlays, EscapeHeldThroughAPanelOpensTheMenuWhenThePanelCloses)
{
    HudGame game;
    ASSERT_TRUE(game.Play(1));
    ASSERT_EQ(OverlayState, OverlaySmallHelp);
    game.RunFrames(1);
    game.KeyDown(plat::key::Escape);
    game.RunFrames(10);
    EXPECT_EQ(OverlayState, OverlaySmallHelp);
    ASSERT_TRUE(game.Hover(HutPanel, HutVertices, HutOk));
    game.ReleaseLeft();
    game.PressLeft();
    game.RunFrames(1); // the OK
    EXPECT_EQ(OverlayState, OverlayPlay);
    game.ReleaseLeft();
    game.RunFrames(1); // the next frame: the held key's edge
    EXPECT_EQ(OverlayState, OverlayOpenInGameMenu);
    game.KeyUp(plat::key::Escape);
}

} // namespace
