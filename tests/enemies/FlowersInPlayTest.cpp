// Flowers in level 1 of the generated data set: pollinated by the bee's guns to their
// capacity, their honey collected by flying through them up to the level's cap, and one
// eaten empty by a snail until it withers; a snail shot off on its way.
#include "KindsInPlay.h"

#include "world/objects/Flower.h"

namespace {

class FlowersInPlay : public KindsInPlay {
protected:
    // The first snail of level 1, met and set off toward its flower with the bee kept clear of
    // both and holding fire. Use as ASSERT_TRUE(SnailOnItsWay()).
    bool SnailOnItsWay()
    {
        std::optional<KindPlacement> p = FindPlacement(1, [](int t) { return t == 464; });
        if (!p || !Start(*p) || (snail = Meet(*p)) == nullptr)
            return false;
        if (!FlySteering([&] { return snail->state == EnemyActing; }, [&] { SteerAwayFrom(snail->position.x); }, 20) ||
            snail->shotCount < 0)
            return false;
        flower = GameProcessors[snail->processorSlot].enemyObjects[snail->shotCount];
        return IsFlowerType(flower->typeId);
    }

    EnemyObject* snail = nullptr;
    EnemyObject* flower = nullptr; // the snail's
};

bool IsGeneratedFlower(int t) { return t >= 303 && t <= 313; }

TEST_F(FlowersInPlay, TheBeesShotsFillAFlowerThatThenGivesItsHoneyUpToTheLevelsCap)
{
    std::optional<KindPlacement> p = FindPlacement(1, IsGeneratedFlower);
    ASSERT_TRUE(p);
    ASSERT_TRUE(Start(*p));
    auto* f = dynamic_cast<Flower*>(Meet(*p));
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->honey, f->honeyCapacity * 0.5f);
    EXPECT_GT(f->honeyGive, 1.0f) << "its section in the generated Enemy.ini";

    // Held in line with it, the main gun pours its damage in until it is full.
    game.PressLeft();
    ASSERT_TRUE(FlySteering([&] { return f->honey == f->honeyCapacity; }, [&] { SteerTo(f->position.x); }, 20))
        << "honey " << f->honey << " of " << f->honeyCapacity;
    EXPECT_EQ(f->parts[0].texture, f->openTexture);
    game.RunFrames(1);
    EXPECT_EQ(f->pollinationCounted, 1);
    const int pollinated = LevelStatistics.NumPollinateFlower;
    EXPECT_GE(pollinated, 1);
    // More hits keep it full and it counts no second time.
    FlySteering([] { return false; }, [&] { SteerTo(f->position.x); }, 0.5);
    game.ReleaseLeft();
    FlySteering([&] { return f->position.z - PlayerPosition.z < 110.0f; }, [&] { SteerTo(f->position.x + 30); }, 10);
    EXPECT_TRUE(Capture("flower-full"));
    EXPECT_EQ(f->honey, f->honeyCapacity);
    EXPECT_EQ(f->pollinationCounted, 1);

    // Through it, a little short of the cap: the cap holds.
    const float cap = WorkingPlayerState.honeyCapacity;
    ASSERT_GT(cap, 10.0f);
    WorkingPlayerState.levelHoney = cap - 3.0f;
    const int collected = LevelStatistics.NumCollecteHoney;
    ASSERT_TRUE(FlySteering([&] { return f->hasNectar == 0; }, [&] { SteerTo(f->position.x); }, 20));
    EXPECT_EQ(WorkingPlayerState.levelHoney, cap);
    EXPECT_EQ(LevelStatistics.NumCollecteHoney, collected + static_cast<int>(f->honeyGive));
    EXPECT_EQ(f->state, EnemyActing) << "a collected flower stays standing";
}

TEST_F(FlowersInPlay, ASnailEatsItsFlowersHoneyAndTheFlowerWithersEmpty)
{
    ASSERT_TRUE(SnailOnItsWay());
    const int dead = LevelStatistics.NumDeadFlower;
    const float start = flower->honey;
    bool capturedChewing = false;
    ASSERT_TRUE(FlySteering(
        [&] {
            if (!capturedChewing && flower->honey < start) {
                capturedChewing = true;
                EXPECT_TRUE(Capture("snail-chewing"));
            }
            return flower->state >= EnemyDying;
        },
        [&] { SteerAwayFrom(flower->position.x); }, 20))
        << "honey " << flower->honey << ", snail state " << snail->state;
    EXPECT_LT(flower->honey, 0.0f);
    EXPECT_EQ(flower->hasNectar, 0);
    game.RunFrames(1); // the withering begins
    EXPECT_EQ(LevelStatistics.NumDeadFlower, dead + 1);
    EXPECT_EQ(snail->subPhase, 0);
    FlySteering([] { return false; }, [&] { SteerAwayFrom(flower->position.x); }, 0.3);
    EXPECT_TRUE(Capture("flower-withering"));
}

TEST_F(FlowersInPlay, ASnailShotOffOnItsWayToItsFlowerShrinksAndSleeps)
{
    ASSERT_TRUE(SnailOnItsWay());
    // The main gun held along the snail's far side from its flower, which would take the shots.
    const float side = snail->position.x < flower->position.x ? -7.0f : 7.0f;
    const int asleep = LevelStatistics.NumSleepEnemy;
    const int kills = WorkingPlayerState.kills;
    game.PressLeft();
    ASSERT_TRUE(
        FlySteering([&] { return snail->state >= EnemyDying; }, [&] { SteerTo(snail->position.x + side); }, 10));
    game.ReleaseLeft();
    EXPECT_GT(snail->position.z - PlayerPosition.z, 60.0f) << "shot, not flown into";
    EXPECT_EQ(WorkingPlayerState.kills, kills + 1);
    EXPECT_EQ(LevelStatistics.NumSleepEnemy, asleep + 1);
    EXPECT_TRUE(Capture("snail-dying"));
    ASSERT_TRUE(FlySteering([&] { return snail->state == EnemyBeaten; }, [&] { SteerAwayFrom(snail->position.x); }, 3));
    EXPECT_EQ(LevelStatistics.NumSleepEnemy, asleep + 1);
}

} // namespace
