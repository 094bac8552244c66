// A level flown for three minutes with every plant, flyer and prop placed in each corridor
// cell ahead (the kinds without a model in the level tables borrowing one), the bee's shots
// and the bee's place swept across the corridor at random: nothing may crash, trip a
// sanitizer or put a position or pose off the finite numbers.
#include "SoakFlight.h"
#include "app/AppState.h"
#include "harness/GameHarness.h"
#include "world/CellGrid.h"
#include "world/LevelData.h"
#include "world/LevelMeshList.h"
#include "world/Player.h"
#include "world/effects/ShotSystem.h"

#include <gtest/gtest.h>

#include <random>

namespace {

constexpr int Frames = 3 * 60 * 50;

struct Extra {
    int typeId;
    float x, y, z, heading;
    int modelOf; // 0: its own
};

// Around a cell's origin; the heading 0 of the crossing prop brings it in from the right.
const Extra Extras[] = {
    {338, -90, 0, 60, 0, 0},    {331, -40, 0, 90, 0, 0},    {332, 30, 0, 70, 0, 0},
    {326, 70, 0, 110, 0, 0},    {344, -60, 0, 140, 0.3f, 330}, {347, 60, 0, 150, 0, 330},
    {472, 0, 0, 200, 0.8f, 0},  {474, -80, 40, 250, 0, 0},  {494, 90, 0, 230, -0.5f, 0},
    {499, -30, 0, 320, 0, 494}, {509, 40, 0, 180, 0, 0},    {514, 0, 0, 120, 2.0f, 0},
    {520, 100, 0.5f, 300, 1.0f, 0}, {210, 130, 0, 260, 0.4f, 0},
    {371, 50, 0, 280, 0.2f, 330}, {388, -100, 0, 290, 0, 330}, {403, 10, 0, 340, 0, 330},
    {372, -20, 0, 360, 0, 330}, {427, -120, 0, 200, 0, 330}, {431, 120, 0, 330, 0, 330},
    {435, -50, 0, 380, 0, 330}, {437, 80, 0, 390, 0, 330},   {456, 0, 0, 240, 0, 330},
    {461, 0, 0, 350, 1.5f, 330}, {548, -70, 0, 310, 0, 338}, {553, 70, 0, 370, 0, 338},
};

TEST(KindsSoak, ThreeMinutesAmongEveryPlantFlyerAndProp)
{
    harness::GameHarness game(harness::DataSet::Generated);
    ASSERT_TRUE(StartSoakLevel(game, 4));

    for (const Extra& e : Extras)
        if (e.modelOf)
            TypeToMesh[e.typeId] = TypeToMesh[e.modelOf];
    int placed = 0;
    for (int c = 10; c < CellTotal; ++c) {
        if (Cells[c].kind != KindCorridor)
            continue;
        EnemyCellRecord& r = EnemyLevelData[c];
        for (const Extra& e : Extras) {
            int slot = 0;
            while (slot < EnemyEntriesPerCell && r.entries[slot].used == 1)
                ++slot;
            if (slot == EnemyEntriesPerCell)
                break;
            const mathx::Vector3 o = Cells[c].origin;
            r.entries[slot] = EnemyEntry{{o.x + e.x, o.y + e.y, o.z + e.z}, {0, e.heading, 0}, e.typeId, 1, 0};
            r.count += 1;
            ++placed;
        }
    }
    ASSERT_GT(placed, 100);

    std::mt19937 random(7014);
    std::uniform_int_distribution<int> motion(-40, 40), chance(0, 99), across(-110, 110);
    bool left = false;
    for (int frame = 0; frame < Frames; ++frame) {
        game.MoveMouse(motion(random), motion(random));
        if (chance(random) < 5) {
            left = !left;
            left ? game.PressLeft() : game.ReleaseLeft();
        }
        // The bee's guns and its place, for as long as the bee itself does not move them.
        if (chance(random) < 30)
            ShotSystem::Fire(ShotSidePlayer, ShotMainGun01,
                             {ScrollPosition.x + across(random), 10.0f + chance(random) * 0.3f, ScrollPosition.z + 40}, {});
        if (chance(random) < 10)
            PlayerPosition = {ScrollPosition.x + across(random), 25.0f, ScrollPosition.z + 60 + chance(random) * 2.0f};
        std::string bad = SoakFrame(game, frame);
        ASSERT_TRUE(bad.empty()) << bad << " at frame " << frame;
    }
    EXPECT_GT(ScrollPosition.z, 1000.0f);
    EXPECT_GT(LevelStatistics.NumDeadMushroom, 0);
    EXPECT_GT(LevelStatistics.NumSleepEnemy, 0);
    game.DrawFrames(true);
    EXPECT_EQ(game.Finish(), 0);
}

} // namespace
