/*
 * Flies level 1 for 100 frames and leaves a picture and printout; only the two starts are
 * asserted.
 */
#include "harness/GameHarness.h"
#include "world/CellManager.h"
#include <gtest/gtest.h>
TEST(Scratch, Level1)
{
    harness::GameHarness game(harness::DataSet::Generated);
    ASSERT_TRUE(game.Start());
    ASSERT_TRUE(game.StartLevel(1));
    game.RunFrames(100);
    game.CaptureFrame("/tmp/spine_l1.png");
    printf("scroll %f %f\n", ScrollPosition.x, ScrollPosition.z);
    game.Finish();
    // Only the log's beginning is printed; one under 6000 characters comes out whole.
    printf("%s\n", game.Log().substr(0, 6000).c_str());
}
