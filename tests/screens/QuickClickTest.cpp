// Clicks as players make them: quicker than a frame, while the mouse moves, on a touchpad.
// Every one that starts on a highlighted item is taken, where it started.
#include "screens/MenuGame.h"
#include "app/Options.h"
#include "screens/OptionsPages.h"

#include <gtest/gtest.h>

#include <functional>

using menutest::MenuGame;

namespace {

using Input = std::function<void(MenuGame&)>;

void FiveClicksEachBeforeItsFrame(MenuGame& game)
{
    for (int click = 0; click < 5; ++click) {
        game.ClickLeft(); // pressed and let go before the frame
        game.RunFrames(1);
    }
}

void FiveClicksBeforeAnyFrame(MenuGame& game)
{
    for (int click = 0; click < 5; ++click)
        game.ClickLeft();
    game.RunFrames(6);
}

// The release of a quick click arms the next one, as a slow click's does.
void AQuickClickThenAHeldOne(MenuGame& game)
{
    game.ClickLeft();
    game.RunFrames(1);
    game.PressLeft();
    game.RunFrames(10);
    game.ReleaseLeft();
    game.RunFrames(1);
}

void AHeldClickWithAPixelOfMotionAfterThePress(MenuGame& game)
{
    game.PressLeft();
    game.MoveMouse(1, 0);
    game.RunFrames(10); // 200 ms
    game.ReleaseLeft();
    game.RunFrames(1);
}

// The frame sees the press where it was made, on the arrow; the pointer goes on afterwards.
void APressWhileTheMouseSweepsOn(MenuGame& game)
{
    game.PressLeft();
    game.MoveMouse(0, 150);
    game.ReleaseLeft();
    game.MoveMouse(0, 150);
    game.RunFrames(1);
}

} // namespace

TEST(QuickClick, EveryClickThatStartsOnTheArrowIsTaken)
{
    struct Case {
        const char* name;
        Input give;
        int steps;
        bool endsOnTheArrow;
    } cases[] = {
        {"five clicks, each before its frame", FiveClicksEachBeforeItsFrame, 5, true},
        {"five clicks before any frame", FiveClicksBeforeAnyFrame, 5, true},
        {"a quick click, then a held one", AQuickClickThenAHeldOne, 2, true},
        {"a held click with a pixel of motion", AHeldClickWithAPixelOfMotionAfterThePress, 1, true},
        {"a press while the mouse sweeps on", APressWhileTheMouseSweepsOn, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MenuGame game;
        // The menu on its options page, the pointer on the sound volume's up arrow.
        ASSERT_TRUE(game.Open() && game.ClickItem(ItemOptions) && MenuPage == MenuPageOptions &&
                    game.HoverItem(ItemSoundUp));
        GameOptions.soundVolume = 20;
        c.give(game);
        EXPECT_EQ(GameOptions.soundVolume, 20 + 5 * c.steps);
        game.RunFrames(1);
        EXPECT_EQ(ActiveMenu->hoveredWidget == ItemSoundUp, c.endsOnTheArrow);
    }
}
