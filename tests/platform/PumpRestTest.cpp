// The pump around the game's frame: what comes behind a left press waits for the frame, and a
// game with nothing to do rests in the pump until a message comes.
#include "PumpFixture.h"

#include <signal.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <thread>
#include <vector>

namespace {

using plat::MessageKind;

using PumpRest = pumptest::PumpFixture;

} // namespace

// Between the pump's first answer of "none waits" and the next message, the game runs its frame.
TEST_F(PumpRest, WhatComesBehindALeftPressWaitsForTheFrame)
{
    int x0 = 0, y0 = 0;
    plat::GetCursorPosition(x0, y0);
    plat::inject::MouseMove(2, 0);
    plat::inject::MouseButton(0, true);
    plat::inject::MouseMove(30, 20);
    plat::inject::MouseButton(0, false);
    plat::inject::Key('A', true);
    plat::inject::MouseMove(5, 5);

    // The frame's turn: the press is the last thing that happened.
    EXPECT_EQ(UntilEmpty(), (std::vector{MessageKind::MouseMove, MessageKind::LButtonDown}));
    int x = 0, y = 0;
    plat::GetCursorPosition(x, y);
    EXPECT_EQ(x, x0 + 2);
    EXPECT_EQ(y, y0);
    EXPECT_TRUE(plat::IsKeyDown(plat::key::LeftButton));
    EXPECT_FALSE(plat::IsKeyDown('A'));

    // After it, the rest in its order.
    EXPECT_EQ(UntilEmpty(), (std::vector{MessageKind::MouseMove, MessageKind::LButtonUp, MessageKind::KeyDown,
                                         MessageKind::MouseMove}));
    plat::GetCursorPosition(x, y);
    EXPECT_EQ(x, x0 + 37);
    EXPECT_EQ(y, y0 + 25);
    EXPECT_FALSE(plat::IsKeyDown(plat::key::LeftButton));
    EXPECT_TRUE(plat::IsKeyDown('A'));
    plat::inject::Key('A', false);
    UntilEmpty();
}

TEST_F(PumpRest, QuickClicksGetAFrameEach)
{
    for (int click = 0; click < 3; ++click) {
        plat::inject::MouseButton(0, true);
        plat::inject::MouseButton(0, false);
    }
    EXPECT_EQ(UntilEmpty(), std::vector{MessageKind::LButtonDown});
    EXPECT_EQ(UntilEmpty(), (std::vector{MessageKind::LButtonUp, MessageKind::LButtonDown}));
    EXPECT_EQ(UntilEmpty(), (std::vector{MessageKind::LButtonUp, MessageKind::LButtonDown}));
    EXPECT_EQ(UntilEmpty(), std::vector{MessageKind::LButtonUp});
    EXPECT_TRUE(UntilEmpty().empty());
}

// Unlike a left press, a right one holds back only its own release, which a frame must see it before.
TEST_F(PumpRest, ARightPressHoldsBackOnlyItsOwnRelease)
{
    plat::inject::MouseButton(1, true);
    plat::inject::MouseMove(3, 0);
    plat::inject::MouseButton(1, false);
    EXPECT_EQ(UntilEmpty(), (std::vector{MessageKind::RButtonDown, MessageKind::MouseMove}));
    EXPECT_EQ(UntilEmpty(), std::vector{MessageKind::RButtonUp});
}

TEST_F(PumpRest, AWaitEndsAtOnceWhenAMessageWaits)
{
    plat::inject::Key('B', true);
    plat::WaitForWindowMessage();
    EXPECT_EQ(UntilEmpty(), std::vector{MessageKind::KeyDown});
    plat::inject::Key('B', false);
    UntilEmpty();
}

// The wait ends with an event from the desktop or with a close signal, and not before.
TEST_F(PumpRest, AWaitLastsUntilAnEventOrACloseSignalComes)
{
    for (bool signal : {false, true}) {
        SCOPED_TRACE(signal ? "SIGTERM" : "a key from the desktop");
        std::atomic<bool> sent{false};
        std::thread sender([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(150));
            sent = true;
            if (signal) {
                ::kill(::getpid(), SIGTERM);
            } else {
                SDL_Event e{};
                e.type = SDL_KEYDOWN;
                e.key.keysym.scancode = SDL_SCANCODE_C;
                SDL_PushEvent(&e);
            }
        });
        plat::WaitForWindowMessage();
        EXPECT_TRUE(sent);
        sender.join();
        plat::WindowMessage m;
        ASSERT_TRUE(plat::PeekWindowMessage(m));
        EXPECT_EQ(m.kind, signal ? MessageKind::Close : MessageKind::KeyDown);
        UntilEmpty();
    }
    plat::inject::Key('C', false);
    UntilEmpty();
}
