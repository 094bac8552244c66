// Every level's boss met under seeded random play: the bee wanders and fires at random while
// the boss works, then, still jittering, drifts toward the boss with the main gun held until
// it is beaten, and flies on to the level end. Nothing may crash, trip a
// sanitizer or put a position, a pose or the boss bar off the finite numbers, and the boss
// may not leave the update window while it fights.
#include "SoakFlight.h"
#include "world/Player.h"
#include "world/PlayerState.h"
#include "world/ScreenFlags.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace {

constexpr int BeforeTheBoss = 187; // three corridor cells before the boss stop
constexpr int Wandering = 30 * 50;  // frames of random play at the boss
constexpr int Limit = 5 * 60 * 50;

EnemyObject* FindBoss()
{
    for (GameProcessor& p : GameProcessors)
        for (int i = 0; p.active == 1 && i < p.enemyCount; ++i)
            if (p.enemyObjects[i]->typeId >= 991 && p.enemyObjects[i]->typeId <= 995)
                return p.enemyObjects[i];
    return nullptr;
}

class BossSoak : public ::testing::TestWithParam<int> {};

TEST_P(BossSoak, RandomPlayThroughTheBossToTheLevelEnd)
{
    const int level = GetParam();
    harness::GameHarness game(harness::DataSet::Generated);
    ASSERT_TRUE(StartSoakLevel(game, level, BeforeTheBoss));
    WorkingPlayerState.selectedWeapon = 1 + level % 4;
    WorkingPlayerState.cartridges = 5000;

    std::mt19937 random(991 + static_cast<unsigned>(level));
    std::uniform_int_distribution<int> motion(-40, 40), chance(0, 99);
    bool left = false, right = false, metBoss = false, beaten = false;
    int atBoss = 0;
    for (int frame = 0; frame < Limit && PlayerMode != PlayerLevelEndFlyOut; ++frame) {
        WorkingPlayerState.levelHoney = WorkingPlayerState.honeyCapacity;
        EnemyObject* boss = FindBoss();
        int dx = motion(random), dy = motion(random);
        if (boss && atBoss > Wandering && boss->state < EnemyDying) // drift toward it, still jittering
            dx += static_cast<int>(std::clamp((boss->position.x - PlayerPosition.x) * 6.0f, -40.0f, 40.0f));
        game.MoveMouse(dx, dy);
        if (atBoss > Wandering && !left) {
            left = true;
            game.PressLeft();
        } else if (atBoss <= Wandering && chance(random) < 5) {
            left = !left;
            left ? game.PressLeft() : game.ReleaseLeft();
        }
        if (chance(random) < 3) {
            right = !right;
            right ? game.PressRight() : game.ReleaseRight();
        }
        std::string bad = SoakFrame(game, frame);
        ASSERT_TRUE(bad.empty()) << bad << " at frame " << frame;
        ASSERT_TRUE(std::isfinite(BossBarLength)) << "frame " << frame;
        boss = FindBoss(); // the frame may have dropped its cell
        if (!boss)
            continue;
        metBoss = metBoss || boss->state >= EnemyPreparing;
        atBoss += CurrentCell == 202 ? 1 : 0;
        beaten = beaten || boss->state >= EnemyDying;
        bool flyingAway = boss->state == EnemyDying && (boss->typeId == 993 || boss->typeId == 995);
        if (boss->active == 1 && boss->state <= EnemyDying && !flyingAway) {
            ASSERT_TRUE(InsideUpdateWindow(boss->position.x, boss->position.y, boss->position.z)) << "frame " << frame;
        }
    }
    EXPECT_TRUE(metBoss);
    EXPECT_TRUE(beaten);
    EXPECT_EQ(PlayerMode, PlayerLevelEndFlyOut) << "held at cell " << CurrentCell << " with the scroll at " << ScrollSpeed;
    game.DrawFrames(true);
    EXPECT_EQ(game.Finish(), 0);
}

INSTANTIATE_TEST_SUITE_P(EveryLevel, BossSoak, ::testing::Range(1, 11), [](const auto& info) {
    return "Level" + std::to_string(info.param);
});

} // namespace
