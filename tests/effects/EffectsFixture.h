#pragma once
// A running game on the generated data set, for the effect pools to be driven one call at a
// time: a fixed frame time, the random sequence seeded, and frames read back as pixels.
#include "app/Timer.h"
#include "engine/Graphics.h"
#include "harness/GameHarness.h"
#include "platform/system/Random.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

struct Pixels {
    std::vector<uint8_t> rgba;
    int width = 0, height = 0;
    // Counted from the top-left corner.
    const uint8_t* At(int x, int y) const { return &rgba[(static_cast<size_t>(y) * width + x) * 4]; }
    // From the screen's centre, y up, as the screen transforms place it.
    const uint8_t* FromCentre(int x, int y) const { return At(width / 2 + x, height / 2 - y); }
};

class EffectsTest : public ::testing::Test {
protected:
    EffectsTest() : game(harness::DataSet::Generated) {}

    void SetUp() override
    {
        ASSERT_TRUE(harness::GeneratedDataAvailable()) << "the build generates the data set";
        ASSERT_TRUE(game.Start());
        plat::SeedRand(12345);
        FrameSeconds = 0.02f;
        Tick50Ms = 0;
    }

    // Level 1 two seconds in, the start cells' objects up, and time held still from then on, so
    // that the frames a test compares differ only in what it changes.
    void StartLevelAtRest()
    {
        ASSERT_TRUE(game.StartLevel(1));
        game.QuietOverlays();
        game.DrawFrames(false);
        game.RunFrames(100);
        game.DrawFrames(true);
        FrameSeconds = 0;
    }

    Pixels Read(const char* capture)
    {
        Pixels p;
        EXPECT_TRUE(Device->ReadFrame(p.rgba, p.width, p.height));
        if (const char* dir = std::getenv("ORVANEL_CAPTURE_DIR"))
            game.CaptureFrame(std::string(dir) + "/" + capture);
        return p;
    }

    harness::GameHarness game;
};
