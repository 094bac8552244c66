// The walking insects and the caterpillar in levels of the generated data set: each walker
// wakes as the view reaches it, turns to the bee and fires, sidesteps, dies under the bee's
// guns and sleeps; the caterpillar turns to its flower, crawls to it and spits at the bee.
#include "KindsInPlay.h"

#include "world/objects/WalkerMoves.h"

namespace {

constexpr float Pi = 3.14159265f;

class InsectsInPlay : public KindsInPlay, public ::testing::WithParamInterface<std::pair<int, int>> {};

float Direction(float dx, float dz) { return std::atan2(dx, dz); }
float AngleBetween(float a, float b) { return std::fabs(std::remainder(a - b, 2 * Pi)); }

TEST_P(InsectsInPlay, AWalkerWakesTurnsFiresSidestepsDiesUnderFireAndSleeps)
{
    const auto [level, typeId] = GetParam();
    const int shotType = typeId == 486 ? ShotEnemyGun02 : ShotEnemyGun03;
    std::optional<KindPlacement> p = FindPlacement(level, [t = typeId](int id) { return id == t; });
    ASSERT_TRUE(p);
    ASSERT_TRUE(Start(*p));
    EnemyObject* o = Meet(*p);
    ASSERT_NE(o, nullptr);
    auto* legs = dynamic_cast<WalkerLegs*>(o);
    ASSERT_NE(legs, nullptr);

    // It wakes on the frame the view brings it within 300.
    const float side = o->position.x > ScrollPosition.x ? -40.0f : 40.0f; // the bee off to one side
    auto steer = [&] { SteerTo(ScrollPosition.x + side); };
    ASSERT_TRUE(FlySteering([&] { return o->state >= EnemyPreparing; }, steer, 30));
    EXPECT_LE(o->position.z - ScrollPosition.z, 300.0f);
    EXPECT_GT(o->position.z - ScrollPosition.z, 299.0f);

    // Its first volley: shot along the heading to the bee, from its muzzle.
    mathx::Vector3 bee{};
    bool strafed = false;
    ASSERT_TRUE(FlySteering(
        [&] {
            strafed = strafed || o->velocity.x != 0.0f;
            if (o->phase == 1 && o->angularVelocity.y != 0.0f && bee.z == 0.0f)
                bee = PlayerPosition;
            return EnemyShotsNear(o->position, 40, shotType) > 0;
        },
        steer, 10));
    EXPECT_EQ(o->state, EnemyActing);
    for (int s = PlayerShotSlots; s < ShotSlotCount; ++s) {
        const ShotRecord& r = ShotSystem::records[s];
        if (r.used == 1 && r.type == shotType && std::fabs(r.position.z - o->position.z) < 40) {
            float flight = Direction(r.velocity.x, r.velocity.z);
            EXPECT_LT(AngleBetween(flight, Direction(bee.x - o->position.x, bee.z - o->position.z)), 0.15f);
            EXPECT_GE(r.position.y, 1.0f);
        }
    }
    if (typeId != 486) {
        FlySteering([&] { return strafed = strafed || o->velocity.x != 0.0f; }, steer, 3);
        EXPECT_TRUE(strafed) << "it sidesteps toward the bee";
    }
    // A later volley, nearer the bee, for the picture.
    int shotsBefore = 0;
    ASSERT_TRUE(FlySteering(
        [&] {
            int now = EnemyShotsNear(o->position, 30, shotType);
            bool fired = now > shotsBefore;
            shotsBefore = now;
            return fired && o->position.z - PlayerPosition.z < 170.0f;
        },
        steer, 10));
    EXPECT_TRUE(Capture("walker-" + std::to_string(typeId) + "-firing"));

    // Under the main gun held in line with it, its body comes off. What else stands in the line
    // of fire (a dragonfly hovering in front of it, say) may be shot down on the way, so the
    // counters are compared across the one frame in which the walker's body comes off.
    int asleep = 0, kills = 0;
    game.PressLeft();
    ASSERT_TRUE(FlySteering([&] { return o->state >= EnemyDying; },
                            [&] {
                                asleep = LevelStatistics.NumSleepEnemy;
                                kills = WorkingPlayerState.kills;
                                SteerTo(o->position.x);
                            },
                            10));
    game.ReleaseLeft();
    EXPECT_EQ(WorkingPlayerState.kills, kills + 1);
    EXPECT_EQ(LevelStatistics.NumSleepEnemy, asleep + 1);
    FlySteering([] { return false; }, steer, 0.5);
    EXPECT_TRUE(Capture("walker-" + std::to_string(typeId) + "-dying"));
    ASSERT_TRUE(FlySteering([&] { return o->state == EnemyBeaten; }, steer, 3));
    EXPECT_EQ(o->parts[0].visible, 1);
    EXPECT_EQ(o->parts[0].alive, 0);
    game.RunFrames(1);
    EXPECT_EQ(ZzzNear(o->position), 1) << "its first ZZZ at once";
    EXPECT_EQ(LevelStatistics.NumSleepEnemy, asleep + 1);
    FlySteering([] { return false; }, steer, 0.4);
    EXPECT_TRUE(Capture("walker-" + std::to_string(typeId) + "-asleep"));
}

INSTANTIATE_TEST_SUITE_P(EachWalker, InsectsInPlay,
                         ::testing::Values(std::pair{1, 486}, std::pair{3, 502}, std::pair{3, 524}, std::pair{3, 350}),
                         [](const auto& info) { return "Type" + std::to_string(info.param.second); });

class CaterpillarInPlay : public KindsInPlay {};

TEST_F(CaterpillarInPlay, ItTurnsToItsFlowerCrawlsThereAndSpitsAtTheBee)
{
    std::optional<KindPlacement> p = FindPlacement(2, [](int t) { return t == 478; });
    ASSERT_TRUE(p);
    ASSERT_TRUE(Start(*p));
    EnemyObject* o = Meet(*p);
    ASSERT_NE(o, nullptr);
    auto steer = [&] { SteerAwayFrom(o->position.x); };
    ASSERT_TRUE(FlySteering([&] { return o->state >= EnemyPreparing; }, steer, 30));
    ASSERT_GE(o->shotCount, 0) << "a flower in its cell";
    const EnemyObject* flower = GameProcessors[o->processorSlot].enemyObjects[o->shotCount];
    ASSERT_TRUE(IsFlowerType(flower->typeId));
    game.RunFrames(1); // the first frame of the turn sets its heading
    const float towardFlower = o->targetHeading;

    // Turned toward it (its +z side), then crawling.
    ASSERT_TRUE(FlySteering([&] { return o->state == EnemyActing; }, steer, 10));
    EXPECT_LT(AngleBetween(o->rotation.y, towardFlower), 0.1f);
    float facing = o->rotation.y;
    EXPECT_LT(AngleBetween(facing, Direction(flower->position.x - o->position.x, flower->position.z - o->position.z)),
              0.1f);
    const float before = std::hypot(flower->position.x - o->position.x, flower->position.z - o->position.z);
    ASSERT_TRUE(FlySteering([&] { return o->subPhase != 1; }, steer, 10));
    const float after = std::hypot(flower->position.x - o->position.x, flower->position.z - o->position.z);
    if (before > 25.0f) {
        EXPECT_NEAR(after, 25.0f + (before - 25.0f) / 2.0f, 1.0f);
    }

    // Then it spits at the bee, a shot from each of its muzzles as it swells.
    int muzzles = 0;
    for (int i = 0; i < o->attachCount; ++i)
        muzzles += o->attachPoints[i].key == 4 ? 1 : 0;
    ASSERT_GE(muzzles, 1);
    ASSERT_TRUE(FlySteering([&] { return o->subPhase == 4; }, steer, 10));
    EXPECT_EQ(EnemyShotsNear(o->position, 30, ShotEnemyGun02), muzzles);
    for (int s = PlayerShotSlots; s < ShotSlotCount; ++s) {
        const ShotRecord& r = ShotSystem::records[s];
        if (r.used == 1 && r.type == ShotEnemyGun02 && std::fabs(r.position.z - o->position.z) < 40) {
            float flight = Direction(r.velocity.x, r.velocity.z);
            EXPECT_LT(AngleBetween(flight, Direction(PlayerPosition.x - r.position.x, PlayerPosition.z - r.position.z)),
                      0.2f);
        }
    }
    EXPECT_TRUE(Capture("caterpillar-spitting"));

    const int asleep = LevelStatistics.NumSleepEnemy;
    game.PressLeft();
    ASSERT_TRUE(FlySteering([&] { return o->state >= EnemyDying; }, [&] { SteerTo(o->position.x); }, 10));
    game.ReleaseLeft();
    EXPECT_EQ(LevelStatistics.NumSleepEnemy, asleep + 1);
    EXPECT_TRUE(Capture("caterpillar-dying"));
    ASSERT_TRUE(FlySteering([&] { return o->state == EnemyBeaten; }, steer, 3));
}

} // namespace
