// Keys and the right button are polled once a frame: each change of one is seen by a frame,
// however quickly the next follows it, while what changes nothing polled (motion, a held key's
// repeats, typed text, other keys) goes on without waiting.
#include "PumpFixture.h"

namespace {

using plat::MessageKind;
namespace key = plat::key;

using pumptest::kRight;

class PumpTap : public pumptest::PumpFixture {
protected:
    static bool Down(int what) { return plat::IsKeyDown(what == kRight ? key::RightButton : what); }
    static MessageKind Press(int what) { return what == kRight ? MessageKind::RButtonDown : MessageKind::KeyDown; }
    static MessageKind Release(int what) { return what == kRight ? MessageKind::RButtonUp : MessageKind::KeyUp; }
};

const int kTapped[] = {key::Escape, key::Backspace, key::Enter, key::Left, key::Up,   key::PageDown,
                       key::F1,     key::F3,        'S',        'Q',       key::Delete, kRight};

} // namespace

TEST_F(PumpTap, AKeyOrRightButtonTappedBeforeOneFrameIsDownForThatFrame)
{
    for (int what : kTapped) {
        SCOPED_TRACE(what);
        Give(what, true);
        Give(what, false);
        EXPECT_EQ(UntilEmpty(), std::vector{Press(what)});
        EXPECT_TRUE(Down(what));
        EXPECT_EQ(UntilEmpty(), std::vector{Release(what)});
        EXPECT_FALSE(Down(what));
        EXPECT_TRUE(UntilEmpty().empty());
    }
}

// Three taps before any frame are three presses, each with a frame that sees it up before the
// next: an edge-triggered key counts three.
TEST_F(PumpTap, TapsBeforeAnyFrameAreAsManyPressesWithTheKeyUpBetween)
{
    for (int what : {key::Escape, kRight}) {
        SCOPED_TRACE(what);
        for (int tap = 0; tap < 3; ++tap) {
            Give(what, true);
            Give(what, false);
        }
        std::vector<bool> seen;
        for (int frame = 0; frame < 8; ++frame) {
            UntilEmpty();
            seen.push_back(Down(what));
        }
        EXPECT_EQ(seen, (std::vector<bool>{true, false, true, false, true, false, false, false}));
    }
}

// Only the release behind a tap waits: motion, other keys and the right button's own moves go
// on in the same pass, and keys pressed together are down together.
TEST_F(PumpTap, WhatChangesNothingAlreadyChangedGoesOnInTheSamePass)
{
    plat::inject::MouseButton(1, true);
    plat::inject::MouseMove(3, 0);
    plat::inject::Key('S', true);
    plat::inject::Key(key::Up, true);
    plat::inject::MouseButton(1, false);
    plat::inject::MouseMove(3, 0);
    EXPECT_EQ(UntilEmpty(), (std::vector{MessageKind::RButtonDown, MessageKind::MouseMove, MessageKind::KeyDown,
                                         MessageKind::KeyDown}));
    EXPECT_TRUE(Down(kRight));
    EXPECT_TRUE(Down('S'));
    EXPECT_TRUE(Down(key::Up));
    EXPECT_EQ(UntilEmpty(), (std::vector{MessageKind::RButtonUp, MessageKind::MouseMove}));

    // A held key's repeats change nothing polled: none of them waits for a frame.
    for (int repeat = 0; repeat < 5; ++repeat)
        plat::inject::Key(key::Up, true);
    plat::inject::Key('S', false);
    plat::inject::Key(key::Up, false);
    std::vector<MessageKind> held(5, MessageKind::KeyDown);
    held.insert(held.end(), 2, MessageKind::KeyUp);
    EXPECT_EQ(UntilEmpty(), held);
    EXPECT_FALSE(Down('S'));
    EXPECT_FALSE(Down(key::Up));
}

// Typed quicker than frames, each letter's press, text and release: the text arrives whole and
// in order; a letter typed twice running costs two frames, so that one sees it up between.
TEST_F(PumpTap, TextTypedQuickerThanFramesArrivesWholeAndInOrder)
{
    const std::string word = "Beeee";
    for (char c : word)
        PushTypedKey(c == 'B' ? SDL_SCANCODE_B : SDL_SCANCODE_E, c);
    std::string typed;
    int passes = 0;
    while (!UntilEmpty(&typed).empty())
        ++passes;
    EXPECT_EQ(typed, word);
    EXPECT_LE(passes, 2 * static_cast<int>(word.size()));
    EXPECT_FALSE(plat::IsKeyDown('E'));
}
