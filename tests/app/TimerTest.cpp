#include "app/Timer.h"
#include "platform/system/Clock.h"

#include <gtest/gtest.h>

namespace {

class TimerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        plat::SetClockSource(&clock);
        Timer::Init();
    }
    void TearDown() override { plat::SetClockSource(nullptr); }

    void Frame(double ms)
    {
        clock.AdvanceMilliseconds(ms);
        Timer::Tick();
    }

    plat::SteppingClock clock;
};

} // namespace

TEST_F(TimerTest, FiftyMillisecondFramesAlternateZeroAndTwo)
{
    int expected[] = {0, 2, 0, 2, 0, 2};
    for (int e : expected) {
        Frame(50);
        EXPECT_EQ(Tick50Ms, e);
        EXPECT_FLOAT_EQ(FrameSeconds, 0.05f);
    }
}

TEST_F(TimerTest, LongFrameAfterSmallRemainders)
{
    Frame(5);
    EXPECT_EQ(Tick50Ms, 0);
    EXPECT_EQ(Tick100Ms, 0);
    Frame(260);
    EXPECT_EQ(Tick50Ms, 5);  // 265 ms carried: 5 periods, 15 left
    EXPECT_EQ(Tick100Ms, 2); // 2 periods, 65 left
    Frame(36);               // 51 and 101 now: just above each period
    EXPECT_EQ(Tick50Ms, 1);
    EXPECT_EQ(Tick100Ms, 1);
}

TEST_F(TimerTest, FrameLengthRoundsHalvesToEven)
{
    struct Case {
        double ms;
        int carried; // what the frame adds to the remainders
    } cases[] = {{0.4, 0}, {0.5, 0}, {1.5, 2}};
    for (const Case& c : cases) {
        Timer::Reset();
        Frame(c.ms);
        EXPECT_GT(FrameSeconds, 0.0f);
        // Whatever the rounding added, a frame of exactly 50 - carried + 1 ms must now tick once.
        Frame(50 - c.carried + 1);
        EXPECT_EQ(Tick50Ms, 1) << c.ms;
        Timer::Reset();
        Frame(c.ms);
        Frame(50 - c.carried);
        EXPECT_EQ(Tick50Ms, 0) << c.ms;
    }
}

TEST_F(TimerTest, ResetForgetsTheTimeSpentAndTheRemainders)
{
    Frame(45);
    clock.AdvanceMilliseconds(3000); // a device reset that took long
    Timer::Reset();
    EXPECT_EQ(FrameSeconds, 0.0f);
    Frame(20);
    EXPECT_FLOAT_EQ(FrameSeconds, 0.02f);
    Frame(31);
    EXPECT_EQ(Tick50Ms, 1); // 51: the 45 before the reset were dropped
}

TEST_F(TimerTest, FirstTickMeasuresFromInit)
{
    clock.AdvanceMilliseconds(120);
    Timer::Tick();
    EXPECT_FLOAT_EQ(FrameSeconds, 0.12f);
    EXPECT_EQ(Tick100Ms, 1);
    EXPECT_EQ(Tick50Ms, 2);
}
