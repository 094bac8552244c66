/*
 * Starts the game harness, runs five frames and finishes with 0.
 */
#include "harness/GameHarness.h"

#include <gtest/gtest.h>

TEST(Smoke, StartsRunsAndShutsDown)
{
    harness::GameHarness game;
    ASSERT_TRUE(game.Start());
    EXPECT_EQ(game.RunFrames(5), 5);
    EXPECT_EQ(game.Finish(), 0);
}
