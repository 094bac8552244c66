// Frames shown to the refresh when the swap does not wait for it, on a clock of the test's own.
#include "DeviceFixture.h"

#include "platform/gfx/FramePacer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

struct Display {
    double period;
    bool swapWaits; // the swap returns at the next refresh, or at once
};

// Runs frames that take work seconds to draw, swapping and waiting as the pacer says; returns
// the times the frames were let go.
std::vector<double> RunFrames(gfx::FramePacer& pacer, const Display& d, int frames, double work, double& clock)
{
    std::vector<double> shown;
    for (int i = 0; i < frames; ++i) {
        clock += work;
        double swap = d.swapWaits ? std::ceil(clock / d.period + 1e-9) * d.period - clock : 0.0001;
        clock += swap;
        clock += pacer.AfterSwap(swap, clock);
        shown.push_back(clock);
    }
    return shown;
}

} // namespace

TEST(FramePacer, ASwapThatIgnoresTheRefreshIsHeldToIt)
{
    const Display free{1.0 / 60, false};
    gfx::FramePacer pacer(60);
    double clock = 100;
    std::vector<double> shown = RunFrames(pacer, free, 40, 0.002, clock);
    EXPECT_TRUE(pacer.Pacing());
    // The first frames run free while the pacer learns; then one frame a refresh.
    for (size_t i = gfx::FramePacer::FastFramesBeforePacing + 1; i < shown.size(); ++i)
        EXPECT_NEAR(shown[i] - shown[i - 1], free.period, 1e-9) << i;
}

TEST(FramePacer, FramesNoFasterThanTheRefreshAreLeftAlone)
{
    struct Case {
        const char* what;
        Display display;
        double work;
    } cases[] = {
        {"a swap that waits, little work", {1.0 / 60, true}, 0.002},
        {"a swap that waits, work near the period", {1.0 / 60, true}, 0.016},
        {"a swap that waits, work over the period", {1.0 / 60, true}, 0.025},
        {"a free swap, work over the period", {1.0 / 60, false}, 0.02},
    };
    for (const Case& c : cases) {
        gfx::FramePacer pacer(60);
        double clock = 100;
        std::vector<double> shown = RunFrames(pacer, c.display, 60, c.work, clock);
        EXPECT_FALSE(pacer.Pacing()) << c.what;
        for (size_t i = 1; i < shown.size(); ++i)
            ASSERT_GE(shown[i] - shown[i - 1], c.display.period * 0.99) << c.what << " " << i;
    }
}

TEST(FramePacer, PacingEndsWhenTheSwapWaitsAgain)
{
    gfx::FramePacer pacer(60);
    double clock = 100;
    RunFrames(pacer, {1.0 / 60, false}, 20, 0.002, clock);
    ASSERT_TRUE(pacer.Pacing());
    RunFrames(pacer, {1.0 / 60, true}, 3, 0.002, clock);
    EXPECT_FALSE(pacer.Pacing());
}

TEST(FramePacer, ALateFrameGoesAtOnceAndTheNextAreNotHurried)
{
    gfx::FramePacer pacer(50);
    double clock = 100;
    RunFrames(pacer, {0.02, false}, 20, 0.001, clock);
    ASSERT_TRUE(pacer.Pacing());
    clock += 3; // a frame far behind the schedule
    EXPECT_EQ(pacer.AfterSwap(0.0001, clock), 0.0);
    EXPECT_NEAR(pacer.AfterSwap(0.0001, clock + 0.005), 0.02 - 0.005, 1e-9);
}

TEST(FramePacer, AnUnknownRefreshIsTakenAsSixtyHertz)
{
    EXPECT_DOUBLE_EQ(gfx::FramePacer(0).Period(), 1.0 / 60);
    EXPECT_DOUBLE_EQ(gfx::FramePacer(-5).Period(), 1.0 / 60);
    EXPECT_DOUBLE_EQ(gfx::FramePacer(144).Period(), 1.0 / 144);
}

using HeadlessPresentTest = gfxtest::DeviceTest;

TEST_F(HeadlessPresentTest, HeadlessFramesAreNotPaced)
{
    for (int i = 0; i < 20; ++i)
        device->Present();
    EXPECT_FALSE(device->PacesFrames());
}
