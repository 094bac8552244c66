// Every level flown for three minutes of game time at 20 ms frames under seeded random mouse
// motion and both buttons, drawing every tenth frame: nothing may crash, trip a sanitizer or
// put a position of the scroll or of any object off the finite numbers.
#include "app/AppState.h"
#include "app/Options.h"
#include "SoakFlight.h"
#include "harness/GameHarness.h"
#include "world/CellManager.h"
#include "world/GameProcessor.h"
#include "world/objects/EnemyObject.h"
#include "world/objects/EnvObject.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>

namespace {

constexpr int FramesPerLevel = 3 * 60 * 50;

class Soak : public ::testing::TestWithParam<int> {};

TEST_P(Soak, ThreeMinutesOfRandomPlay)
{
    const int level = GetParam();
    harness::GameHarness game(harness::DataSet::Generated);
    ASSERT_TRUE(StartSoakLevel(game, level));

    std::mt19937 random(20260 + static_cast<unsigned>(level));
    std::uniform_int_distribution<int> motion(-40, 40), chance(0, 99);
    bool left = false, right = false;
    for (int frame = 0; frame < FramesPerLevel; ++frame) {
        game.MoveMouse(motion(random), motion(random));
        if (chance(random) < 5) {
            left = !left;
            left ? game.PressLeft() : game.ReleaseLeft();
        }
        if (chance(random) < 3) {
            right = !right;
            right ? game.PressRight() : game.ReleaseRight();
        }
        std::string bad = SoakFrame(game, frame);
        ASSERT_TRUE(bad.empty()) << bad << " at frame " << frame;
    }
    EXPECT_GT(ScrollPosition.z, 1000.0f);
    game.DrawFrames(true);
    EXPECT_EQ(game.Finish(), 0);
}

INSTANTIATE_TEST_SUITE_P(EveryLevel, Soak, ::testing::Range(1, 11), [](const auto& info) {
    return "Level" + std::to_string(info.param);
});

} // namespace
