// Flowers: their honey from Enemy.ini, pollination by the bee's shots up to the capacity, the
// collection by the bee, the gauge that floats above them, and the withering when eaten empty.
#include "EnemyFixture.h"

#include "world/objects/Flower.h"

namespace {

using V = mathx::Vector3;

const char* const FlowerIni = "[EN_FLOWER_01]\ngive=12\nhave=40\n"
                              "[EN_FLOWER_02]\ngive=9\nhave=0\n"
                              "[EN_FLOWER_03]\ngive=8\nhave=-5\n"
                              "[EN_FLOWER_11]\ngive=17\nhave=63\n"
                              "[EN_FLOWER_20]\ngive=9\nhave=30\n";

class FlowerTest : public EnemyFixture {
protected:
    void SetUp() override
    {
        EnemyFixture::SetUp();
        WriteEnemyIni(FlowerIni);
        UseEveryKindsMesh();
    }

    // One flower of type 303 (give 12, capacity 40) at `at`, awake and acting.
    Flower& OneFlower(V at = {0, 0, 100})
    {
        Place(303, at);
        Populate();
        Step(2); // new, then Wait
        EXPECT_EQ(Object(0).state, EnemyActing);
        return As<Flower>(0);
    }
    static V Head(const Flower& f) { return mathx::Vec3Add(f.position, {0, 20, 0}); }
};

TEST_F(FlowerTest, HoneyComesFromTheSectionOfTheTypeAndACapacityIsNeverBelowOne)
{
    const struct {
        int typeId;
        float give, capacity;
    } cases[] = {
        {303, 12, 40}, // "EN_FLOWER_01"
        {313, 17, 63}, // "EN_FLOWER_11"
        {304, 9, 1},   // have 0
        {305, 8, 1},   // have -5
        {314, 1, 1},   // no section: the missing keys' 1
        {322, 9, 30},  // "EN_FLOWER_20", read where a data set gives it
    };
    float x = -120;
    for (const auto& c : cases) {
        Place(c.typeId, {x, 0, 100});
        x += 45;
    }
    Populate();
    EXPECT_EQ(LevelStatistics.NumFlower, 6);
    EXPECT_EQ(LevelStatistics.NumHoney, 12 + 17 + 9 + 8 + 1 + 9);
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Flower& f = As<Flower>(static_cast<int>(i));
        SCOPED_TRACE(cases[i].typeId);
        EXPECT_EQ(f.honeyGive, cases[i].give);
        EXPECT_EQ(f.honeyCapacity, cases[i].capacity);
        EXPECT_EQ(f.honey, cases[i].capacity * 0.5f);
        EXPECT_EQ(f.honeyFill, 0.5f);
        EXPECT_EQ(f.hasNectar, 1);
        EXPECT_EQ(f.collisionMode, CollisionSphere);
        EXPECT_EQ(f.hittableCount, 2);
        EXPECT_EQ(f.parts[0].alive, 1);
        EXPECT_EQ(f.parts[0].radius, 10.0f);
        EXPECT_EQ(f.parts[0].health, 51);
        EXPECT_EQ(f.openTexture, 12);
        for (int j = 0; j < f.partCount; ++j) {
            EXPECT_EQ(f.parts[j].visible, 1);
            EXPECT_EQ(f.parts[j].texture, 11); // the head's until the first hit
        }
        EXPECT_EQ(f.parts[1].alive, 0);
        // Its own heading, a whole number of 1/57 rad steps below 360 of them.
        float steps = f.rotation.y / 0.01754386f;
        EXPECT_NEAR(steps, std::round(steps), 1e-3f);
        EXPECT_LE(std::round(steps), 359.0f);
        EXPECT_EQ(f.parts[2].world.m[0][0], f.world.m[0][0]);
    }
}

TEST_F(FlowerTest, ShotsFillItToItsCapacityAndItCountsAsPollinatedOnce)
{
    Flower& f = OneFlower();
    for (int shot = 1; shot <= 5; ++shot) {
        int slot = ShootAt(Head(f));
        Step();
        EXPECT_EQ(ShotSystem::records[slot].used, 0) << "shot " << shot << " is spent";
        EXPECT_EQ(f.honey, std::min(20.0f + 5.0f * static_cast<float>(shot), 40.0f));
        EXPECT_EQ(f.honeyFill, f.honey / 40.0f);
        EXPECT_EQ(LevelStatistics.NumPollinateFlower, shot >= 4 ? 1 : 0);
    }
    EXPECT_EQ(sounds.Count(SfxBeeToFlower), 5);
    EXPECT_EQ(f.parts[0].health, 51);
    EXPECT_EQ(f.state, EnemyActing);
    for (int j = 0; j < f.partCount; ++j)
        EXPECT_EQ(f.parts[j].texture, 12) << "every part opens at the first hit";

    // Eaten and filled again, it still counts once.
    f.honey = 10.0f;
    for (int shot = 0; shot < 6; ++shot) {
        ShootAt(Head(f));
        Step();
    }
    EXPECT_EQ(f.honey, 40.0f);
    EXPECT_EQ(LevelStatistics.NumPollinateFlower, 1);
}

TEST_F(FlowerTest, AFullFlowerSparklesEachTimeItsTimerPassesAndGoesOnAfterItIsCollected)
{
    FrameSeconds = 0.05f;
    Flower& f = OneFlower();
    f.honey = f.honeyCapacity;
    Step(40);
    EXPECT_EQ(ParticlesInCells(0, 7), 10); // every fourth frame: 0.2 s passes 0.16
    // Over the head, within 3 of it, at the top of the flower's box.
    for (const ParticleRecord& p : ParticleSystem::records) {
        if (p.used != 1)
            continue;
        EXPECT_LE(std::fabs(p.position.x - f.position.x), 3.0f);
        EXPECT_LE(std::fabs(p.position.z - f.position.z), 3.0f);
        EXPECT_EQ(p.position.y, f.boundsHigh.y);
    }
    PlayerPosition = Head(f);
    Step();
    ASSERT_EQ(f.hasNectar, 0);
    Step(39);
    EXPECT_EQ(ParticlesInCells(0, 7), 20);
}

TEST_F(FlowerTest, FlyingThroughItCollectsItsHoneyScaledByTheFillUpToTheLevelsCap)
{
    const struct {
        float honey;       // of 40, give 12
        float levelHoney;  // before
        float cap;         // the level's honey capacity
        float expected;    // after
        int collected;     // NumCollecteHoney
    } cases[] = {
        {20, 0, 1000, 6, 6},     // never shot: half of "give", truncated
        {40, 0, 1000, 12, 12},   // full: the whole "give"
        {30, 10, 1000, 19, 9},   // 12 x 0.75
        {27, 0, 1000, 8, 8},     // 12 x 0.675 = 8.1
        {0, 5, 1000, 5, 0},      // eaten to exactly 0: nothing, but the nectar ends
        {40, 95, 100, 100, 12},  // capped at the level's capacity
        {40, 100, 100, 100, 12}, // already there: nothing more
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.honey);
        Reset();
        Flower& f = OneFlower();
        f.honey = c.honey;
        f.honeyFill = c.honey / f.honeyCapacity;
        WorkingPlayerState.levelHoney = c.levelHoney;
        WorkingPlayerState.honeyCapacity = c.cap;
        WorkingPlayerState.countersChanged = 0;
        PlayerPosition = Head(f);
        Step();
        EXPECT_EQ(WorkingPlayerState.levelHoney, c.expected);
        EXPECT_EQ(LevelStatistics.NumCollecteHoney, c.collected);
        EXPECT_EQ(WorkingPlayerState.countersChanged, 1);
        EXPECT_EQ(sounds.Count(SfxTakeHoney), 1);
        EXPECT_EQ(f.hasNectar, 0);
        EXPECT_EQ(f.honey, c.honey) << "the flower keeps what it held";
        EXPECT_EQ(f.state, EnemyActing);
        EXPECT_EQ(WorkingPlayerState.kills, 0);
        EXPECT_EQ(LevelStatistics.NumLoseHoney, 0);
        // Flying on through it gives nothing more.
        Step(5);
        EXPECT_EQ(LevelStatistics.NumCollecteHoney, c.collected);
        EXPECT_EQ(sounds.Count(SfxTakeHoney), 1);
    }
}

TEST_F(FlowerTest, AfterTheCollectionTheFirstShotIsSpentAndLaterOnesFlyThrough)
{
    Flower& f = OneFlower();
    PlayerPosition = Head(f);
    Step();
    PlayerPosition = {0, 25, -1000};
    ASSERT_EQ(f.hasNectar, 0);
    sounds.Clear();

    int first = ShootAt(Head(f));
    Step();
    EXPECT_EQ(ShotSystem::records[first].used, 0);
    EXPECT_EQ(sounds.Count(SfxBeeToFlower), 1);
    EXPECT_EQ(f.collisionMode, CollisionNone);
    EXPECT_EQ(f.honey, 20.0f);

    int second = ShootAt(Head(f));
    Step();
    EXPECT_EQ(ShotSystem::records[second].used, 1);
    PlayerPosition = Head(f);
    Step();
    EXPECT_EQ(LevelStatistics.NumCollecteHoney, 6);
}

TEST_F(FlowerTest, TheGaugeFloatsAboveTheBoxAndItsFillGrowsFromTheLeftEnd)
{
    BonusSistem::pillOffset[0] = 3.0f;
    Flower& f = OneFlower({40, 2, 100});
    EXPECT_EQ(f.gaugeOffset, 3.0f);
    // Five above the box top with the flower's own height counted once more, five further on.
    EXPECT_EQ(f.boundsHigh.y, 27.0f);
    EXPECT_EQ(f.gaugeBaseMatrix.m[3][0], 40.0f);
    EXPECT_EQ(f.gaugeBaseMatrix.m[3][1], 27.0f + 2.0f + 5.0f);
    EXPECT_EQ(f.gaugeBaseMatrix.m[3][2], 105.0f);
    EXPECT_EQ(f.gaugeBaseMatrix.m[0][0], 1.0f);
    EXPECT_EQ(f.gaugeMatrix.m[0][0], 0.5f);
    EXPECT_EQ(f.gaugeMatrix.m[1][1], 1.0f);
    EXPECT_EQ(f.gaugeMatrix.m[3][0], 37.0f);
    EXPECT_EQ(f.gaugeMatrix.m[3][1], 34.0f);

    ShootAt(Head(f));
    Step();
    EXPECT_EQ(f.gaugeMatrix.m[0][0], 25.0f / 40.0f);
    EXPECT_EQ(f.gaugeMatrix.m[3][0], 37.0f);
}

TEST_F(FlowerTest, EatenBelowZeroItWithersItsPetalsFallAndItSleepsWhenTheyAreDown)
{
    Flower& f = OneFlower();
    f.honey = 0.0f; // exactly 0 still stands
    Step();
    EXPECT_EQ(f.state, EnemyActing);
    f.honey = -0.5f;
    Step();
    EXPECT_EQ(f.state, EnemyDying);
    EXPECT_EQ(f.hasNectar, 0);
    EXPECT_EQ(LevelStatistics.NumDeadFlower, 0);

    Step(); // the withering begins: nothing moves yet
    EXPECT_EQ(LevelStatistics.NumDeadFlower, 1);
    EXPECT_EQ(sounds.Count(SfxDestroyedFlower), 1);
    EXPECT_EQ(f.collisionChecks, 0);
    EXPECT_EQ(f.parts[0].alive, 0);
    EXPECT_EQ(f.parts[0].visible, 1) << "the stem stays standing";
    const V translation{f.world.m[3][0], f.world.m[3][1], f.world.m[3][2]};
    for (int j = 2; j < f.partCount; ++j) {
        const EnemyObjectPart& petal = f.parts[j];
        EXPECT_EQ(petal.visible, 1);
        EXPECT_EQ(petal.worldPosition.y, petal.centre.y + translation.y);
        EXPECT_EQ(petal.worldPosition.x, petal.centre.x + translation.x);
        // Outward from the head, faster along the corridor.
        V away = mathx::Vec3Subtract(petal.centre, f.parts[0].centre);
        float k = petal.debrisVelocity.y / away.y;
        EXPECT_GE(k, 0.1f);
        EXPECT_LE(k, 0.1f + 149 * 0.005f + 1e-4f);
        EXPECT_NEAR(petal.debrisVelocity.z, away.z * k * 1.5f, 1e-4f);
        EXPECT_NEAR(std::fabs(petal.poseRate.x), std::fabs(petal.debrisVelocity.x) * 0.5f, 1e-4f);
    }
    const V groundPetal = f.parts[4].worldPosition;
    const V highPetal = f.parts[2].worldPosition;
    const V launch = f.parts[2].debrisVelocity;

    Step(); // falling at 4 per second squared
    EXPECT_NEAR(f.parts[2].worldPosition.y, highPetal.y + (launch.y - 0.02f * 4.0f) * 0.02f, 1e-4f);
    EXPECT_NEAR(f.parts[2].worldPosition.x, highPetal.x + launch.x * 0.02f, 1e-4f);
    // A petal tumbles about its own centre: the centre goes where the petal is.
    V c = mathx::Vec3TransformCoord(f.parts[2].centre, f.parts[2].world);
    EXPECT_NEAR(c.x, f.parts[2].worldPosition.x, 1e-3f);
    EXPECT_NEAR(c.y, f.parts[2].worldPosition.y, 1e-3f);
    EXPECT_NEAR(c.z, f.parts[2].worldPosition.z, 1e-3f);

    int down = StepUntil([&] { return f.parts[2].worldPosition.y <= 0 && f.parts[3].worldPosition.y <= 0; });
    ASSERT_GT(down, 0);
    EXPECT_EQ(f.state, EnemyDying);
    Step();
    EXPECT_EQ(f.state, EnemyBeaten) << "it sleeps in the frame after the last petal came down";
    EXPECT_EQ(f.parts[4].worldPosition.y, groundPetal.y) << "a petal launched at or below the ground never moves";
    EXPECT_EQ(f.parts[4].worldPosition.x, groundPetal.x);
    V fallen = f.parts[2].worldPosition;
    Step(10);
    EXPECT_EQ(f.parts[2].worldPosition.y, fallen.y);
    EXPECT_EQ(LevelStatistics.NumDeadFlower, 1);
    EXPECT_EQ(f.parts[2].visible, 1);
}

} // namespace
