// The counts a level adds to and the ones a profile brings stop at the ends of the int range
// instead of wrapping round, and a flower never hands over less than nothing.
#include "EnemyFixture.h"

#include "world/objects/Flower.h"

#include <climits>

namespace {

using V = mathx::Vector3;

class HoneySumsTest : public EnemyFixture {
protected:
    void SetUp() override
    {
        EnemyFixture::SetUp();
        WriteEnemyIni("[EN_BUG_EARTH_01]\nhave=15\ntake=5\n[EN_FLOWER_01]\ngive=12\nhave=40\n");
        UseEveryKindsMesh();
    }
};

TEST_F(HoneySumsTest, CountsAtTheEndOfTheRangeStayThere)
{
    // A profile's cartridges and kills, and the level's counters, one step from the end.
    WorkingPlayerState.cartridges = INT_MAX - 10;
    WorkingPlayerState.kills = INT_MAX;
    LevelStatistics.NumCollecteHoney = INT_MAX - 3;
    LevelStatistics.NumHoney = INT_MAX - 5;
    LevelStatistics.NumNotCollecteHoney = INT_MAX - 1;
    BonusSistem::give[BonusCartridges] = 25;
    BonusSistem::give[BonusHoneySmall] = 5;

    BonusSistem::Collect(BonusCartridges);
    EXPECT_EQ(WorkingPlayerState.cartridges, INT_MAX);
    BonusSistem::Collect(BonusHoneySmall);
    EXPECT_EQ(LevelStatistics.NumCollecteHoney, INT_MAX);

    Place(486, {0, 0, 100});
    Place(303, {0, 0, 300});
    Populate();
    EXPECT_EQ(LevelStatistics.NumHoney, INT_MAX) << "a flower's give on top of it";
    Step(2);
    ShotSystem::damage[ShotMainGun01] = 1000;
    ShootAt({0, 10, 100});
    Step();
    ASSERT_EQ(Object(0).state, EnemyDying);
    EXPECT_EQ(WorkingPlayerState.kills, INT_MAX);

    // The flower leaves the update window with its nectar.
    ScrollPosition = {0, 0, 2000};
    Step();
    EXPECT_EQ(LevelStatistics.NumNotCollecteHoney, INT_MAX);
}

TEST_F(HoneySumsTest, HoneyLostAndHealthTakenStopAtTheLowEnd)
{
    WorkingPlayerState.levelHoney = 50.0f;
    Player::LoseHoney(INT_MAX);
    EXPECT_EQ(LevelStatistics.NumLoseHoney, -INT_MAX);
    Player::LoseHoney(INT_MAX);
    EXPECT_EQ(LevelStatistics.NumLoseHoney, INT_MIN);
    EXPECT_EQ(WorkingPlayerState.levelHoney, 0.0f);

    Place(486, {0, 0, 100});
    Populate();
    EnemyObject& walker = Object(0);
    walker.Damage(0, INT_MAX);
    EXPECT_EQ(walker.parts[0].health, 15 - INT_MAX);
    walker.Damage(0, INT_MAX);
    EXPECT_EQ(walker.parts[0].health, INT_MIN);
}

// A snail's bite earlier in the frame has taken the honey below 0 (the fill stopped at 0); a
// weak shot and the bee's touch land on it before the flower's next Act.
TEST_F(HoneySumsTest, AFlowerEatenBelowZeroAndThenShotHandsOverNothing)
{
    Place(303, {0, 0, 100});
    Populate();
    Step(2);
    Flower& f = As<Flower>(0);
    f.honey = -30.0f; // a bite of 100 % from a quarter full
    f.honeyFill = 0.0f;
    WorkingPlayerState.levelHoney = 20.0f;

    f.Damage(0, 2);
    EXPECT_EQ(f.honey, -28.0f);
    EXPECT_GE(f.honeyFill, 0.0f) << "the gauge does not turn inside out";
    f.TouchPlayer(0, 0);
    EXPECT_EQ(f.hasNectar, 0);
    EXPECT_EQ(LevelStatistics.NumCollecteHoney, 0);
    EXPECT_EQ(WorkingPlayerState.levelHoney, 20.0f);
    EXPECT_EQ(sounds.Count(SfxTakeHoney), 1);

    // It withers in its next Act as any flower eaten empty does.
    Step();
    EXPECT_EQ(f.state, EnemyDying);
}

} // namespace
