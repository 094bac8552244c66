#include "app/Application.h"
#include "app/Options.h"
#include "app/WndProc.h"
#include "harness/GameHarness.h"
#include "harness/LogText.h"
#include "platform/window/Keys.h"
#include "platform/window/Window.h"
#include "world/PlayerState.h"

#include <gtest/gtest.h>

#include <functional>

using harness::GameHarness;

TEST(Application, StatesRunInTheirOrder)
{
    GameHarness game;
    ASSERT_TRUE(game.Start());
    EXPECT_EQ(AppState, AppStateId::CreateIntro);
    game.RunFrames(1);
    EXPECT_EQ(AppState, AppStateId::RunIntro);
    EXPECT_NE(ActiveIntro, nullptr);
    game.PressLeft(); // a click ends the intro
    // Only this frame's end state is checked: the click has requested the change, and the intro
    // itself goes in the frames after.
    game.RunFrames(1);
    EXPECT_EQ(AppState, AppStateId::DestroyIntro);
    game.ReleaseLeft();
    game.RunFrames(2); // the intro goes, the menu is made and runs
    EXPECT_EQ(AppState, AppStateId::RunMenu);
    EXPECT_EQ(ActiveIntro, nullptr);
    EXPECT_NE(ActiveMenu, nullptr);

    AppState = AppStateId::DestroyMenu; // the menu starts a level
    // The first frame removes the menu, the second builds the level and enters play.
    game.RunFrames(2);
    EXPECT_EQ(ActiveMenu, nullptr);
    EXPECT_NE(ActiveLevelManager, nullptr);
    EXPECT_EQ(AppState, AppStateId::PlayLevel);

    game.KeyDown(plat::key::Backspace); // held during play: the editor
    game.RunFrames(2);
    EXPECT_EQ(AppState, AppStateId::RunEditor);
    EXPECT_NE(ActiveEditor, nullptr);
    game.KeyUp(plat::key::Backspace);

    AppState = AppStateId::DestroyEditor; // leaving the editor builds the level again
    // A single frame, to catch the moment between: the editor and the old level are both gone and
    // the new level is not yet made.
    game.RunFrames(1);
    EXPECT_EQ(ActiveEditor, nullptr);
    EXPECT_EQ(ActiveLevelManager, nullptr);
    EXPECT_EQ(AppState, AppStateId::CreateLevel);
    game.RunFrames(1);
    EXPECT_NE(ActiveLevelManager, nullptr);

    AppState = AppStateId::DestroyLevel; // the level ends: back to the menu
    game.RunFrames(2);
    EXPECT_EQ(ActiveLevelManager, nullptr);
    EXPECT_NE(ActiveMenu, nullptr);
    EXPECT_EQ(AppState, AppStateId::RunMenu);

    // Any number past the last state will do; the frame must neither act on it nor correct it.
    const int outOfRange = AppStateCount + 29;
    AppState = outOfRange;
    EXPECT_EQ(Application::RunFrame(), 0); // nothing happens
    EXPECT_EQ(AppState, outOfRange);

    AppState = AppStateId::Quit;
    game.RunFrames(5);
    EXPECT_TRUE(game.QuitSeen());
    // The RunFrames calls before the quit ask for 1+1+2+2+2+1+1+2 = 12 frames. A total of 13 shows
    // that the quit cut short the five asked for here.
    EXPECT_EQ(game.FramesRun(), 13);
    EXPECT_EQ(game.Finish(), 0);
    EXPECT_EQ(ActiveMenu, nullptr);
}

// A press is the next frame's whatever follows it in the queue: motion (a click while the
// mouse moves, on a touchpad) or its own release (a tap shorter than a frame). The intro
// shows it: a press that a frame sees ends it.
TEST(Application, APressIsSeenByTheNextFrameWhateverFollowsIt)
{
    struct Case {
        const char* input;
        std::function<void(GameHarness&)> give;
        bool pressSeen;
    } cases[] = {
        {"press", [](GameHarness& g) { g.PressLeft(); }, true},
        {"press, motion", [](GameHarness& g) { g.PressLeft(); g.MoveMouse(1, 0); }, true},
        {"press, release", [](GameHarness& g) { g.ClickLeft(); }, true},
        {"press, motion, release, motion",
         [](GameHarness& g) {
             g.PressLeft();
             g.MoveMouse(3, 1);
             g.ReleaseLeft();
             g.MoveMouse(3, 1);
         },
         true},
        {"motion, release", [](GameHarness& g) { g.MoveMouse(3, 0); g.ReleaseLeft(); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.input);
        GameHarness game;
        ASSERT_TRUE(game.Start());
        game.RunFrames(2);
        ASSERT_EQ(AppState, AppStateId::RunIntro);
        c.give(game);
        EXPECT_EQ(game.RunFrames(1), 1);
        EXPECT_EQ(AppState, c.pressSeen ? AppStateId::DestroyIntro : AppStateId::RunIntro);
        EXPECT_EQ(MouseLeftDown, 0); // seen by that frame, gone after it
        game.Finish();
    }
}

TEST(Application, RightAltEnterSwitchesOncePerPress)
{
    GameHarness game;
    ASSERT_TRUE(game.Start());
    game.RunFrames(2);
    // The rest of the test counts on starting in full screen: the first switch leads to a window,
    // the second back.
    ASSERT_EQ(GameOptions.fullScreen, 1);
    ASSERT_TRUE(plat::MainWindowFullScreen());

    game.KeyDown(plat::key::RightAlt);
    game.KeyDown(plat::key::Enter);
    game.RunFrames(10); // held: one switch
    EXPECT_EQ(GameOptions.fullScreen, 0);
    EXPECT_FALSE(plat::MainWindowFullScreen());
    // The switch asks for a device reset, which must have been carried out by now and not left
    // pending.
    EXPECT_EQ(ResetRequested, 0);

    game.KeyUp(plat::key::Enter);
    game.RunFrames(1);
    game.KeyDown(plat::key::Enter); // again without releasing right Alt: nothing
    // Releasing Enter alone does not arm the switch again; right Alt has stayed down since the
    // first one.
    game.RunFrames(3);
    EXPECT_EQ(GameOptions.fullScreen, 0);

    game.KeyUp(plat::key::Enter);
    game.KeyUp(plat::key::RightAlt);
    game.RunFrames(1);
    game.KeyDown(plat::key::LeftAlt); // the left Alt plays no part
    game.KeyDown(plat::key::Enter);
    game.RunFrames(2);
    EXPECT_EQ(GameOptions.fullScreen, 0);
    game.KeyUp(plat::key::LeftAlt);
    // Enter is still held from the left Alt attempt, so pressing right Alt completes the pair,
    // whichever key came first.
    game.KeyDown(plat::key::RightAlt);
    game.RunFrames(2);
    EXPECT_EQ(GameOptions.fullScreen, 1);
    EXPECT_TRUE(plat::MainWindowFullScreen());

    std::string log = game.Log();
    size_t first = log.find("Resize Window -  \n");
    // Each of the two switches leaves its own line in the log, so a second one must follow the
    // first.
    ASSERT_NE(first, std::string::npos);
    EXPECT_NE(log.find("Resize Window -  \n", first + 1), std::string::npos);
    EXPECT_EQ(game.Finish(), 0);
}

TEST(Application, PlayTimeGrowsOnlyWithHintsOn)
{
    GameHarness game;
    game.SetFrameMilliseconds(100);
    ASSERT_TRUE(game.StartInMenu());
    AppState = AppStateId::DestroyMenu;
    game.RunFrames(2); // state 5, then 6 builds the level
    ASSERT_EQ(AppState, AppStateId::PlayLevel);
    // The play time is static and may not start at 0, so the test compares differences.
    float before = Application::playTime;
    WorkingPlayerState.hintsEnabled = 0;
    game.RunFrames(5);
    EXPECT_EQ(Application::playTime, before);
    WorkingPlayerState.hintsEnabled = 1;
    game.RunFrames(5);
    // Five frames of 100 ms add 0.5 s; the tolerance covers the rounding of float sums.
    EXPECT_NEAR(Application::playTime - before, 0.5f, 1e-4f);
    // The player state is global, so the hints are switched off again for the tests that follow.
    WorkingPlayerState.hintsEnabled = 0;
    game.Finish();
}

TEST(Application, InactiveWindowTicksWithoutFrames)
{
    GameHarness game;
    ASSERT_TRUE(game.Start());
    game.RunFrames(2);
    // Taken before the focus is lost, so that a frame run while inactive would show as a changed
    // state.
    int state = AppState;
    game.Focus(false);
    game.RunFrames(1); // the deactivation is taken; no frame runs while inactive
    EXPECT_EQ(AppActive, 0);
    EXPECT_EQ(AppState, state);
    game.Focus(true);
    game.RunFrames(1);
    EXPECT_EQ(AppActive, 1);
    game.Finish();
}

// An inactive game runs no frame and does not spin: the loop rests until a message comes,
// takes what came, and rests again. The harness ends a run where the loop would rest.
TEST(Application, AnInactiveGameRestsUntilTheNextMessage)
{
    GameHarness game;
    ASSERT_TRUE(game.Start());
    game.RunFrames(2);
    const int passes = game.IdlePasses();
    game.Focus(false);
    EXPECT_EQ(game.RunFrames(100), 0);
    EXPECT_EQ(AppActive, 0);
    EXPECT_EQ(game.IdlePasses(), passes);
    EXPECT_EQ(game.Waits(), 1);

    game.MoveMouse(4, 0);
    game.KeyDown('A');
    game.KeyUp('A');
    EXPECT_EQ(game.RunFrames(100), 0);
    EXPECT_EQ(game.IdlePasses(), passes);
    EXPECT_EQ(game.Waits(), 2);

    game.Focus(true);
    EXPECT_EQ(game.RunFrames(3), 3);
    EXPECT_EQ(game.IdlePasses(), passes + 3);
    EXPECT_EQ(game.Waits(), 2);
    game.Finish();
}

TEST(Application, FullScreenPictureLostWhileAwayIsResetOnReturn)
{
    GameHarness game;
    ASSERT_TRUE(game.Start());
    game.RunFrames(5);
    ASSERT_EQ(GameOptions.fullScreen, 1);
    auto resets = [&] { return static_cast<int>(harness::Occurrences(game.Log(), "Resize Window -  \n")); };
    EXPECT_EQ(resets(), 0);
    game.Focus(false);
    game.RunFrames(3);
    game.Focus(true);
    game.RunFrames(1); // the device needs a reset: the frame asks for it and runs it
    EXPECT_EQ(resets(), 1);
    EXPECT_EQ(ResetRequested, 0);
    game.RunFrames(3);
    EXPECT_EQ(resets(), 1);

    GameOptions.fullScreen = 0; // a window keeps its picture
    ResetRequested = 1;
    game.RunFrames(1);
    game.Focus(false);
    game.RunFrames(1);
    game.Focus(true);
    game.RunFrames(2);
    EXPECT_EQ(resets(), 2);
    game.Finish();
}
