// Enemy shots against the bee, the honey every hit costs, the repair droids and the crash.
#include "BeeFixture.h"

#include "app/AppState.h"
#include "world/CellManager.h"
#include "world/PlayerCrash.h"
#include "world/RepairDroids.h"
#include "world/ScreenFlags.h"
#include "world/SpheresIntersect.h"
#include "world/effects/ShadowSprites.h"

namespace {

// Sets the bee, its honey, its energy and the enemy shots to known values, runs a single rule or a
// whole step, and compares the globals left behind. Most tests go through a table of rows over one
// loaded level, so each row first calls Calm to clear what the last one left, then sets its own
// values, since Calm would overwrite some of them. Player::CheckHits and Player::LoseHoney are
// called directly where movement would blur the result; Step is used where repair or crash must
// follow from the energy.
class Hits : public BeeTest {
protected:
    // An enemy shot of damage 5 at an offset from the bee.
    static int EnemyShotAt(float dx, float dy, float dz)
    {
        // Overwrites the entry in the shared damage table, so the expected losses, 5 a hit, do not
        // depend on the level's data.
        ShotSystem::damage[ShotEnemyGun02] = 5;
        return ShotSystem::Fire(ShotSideEnemy, ShotEnemyGun02,
                                {PlayerPosition.x + dx, PlayerPosition.y + dy, PlayerPosition.z + dz}, {});
    }
    // Leaves PlayerMode, levelHoney, repairDroids and countersChanged as they are: a test that
    // depends on them sets them itself. Energy goes back to 100 because a Step at 0 would start a
    // repair or the crash.
    static void Calm()
    {
        ClearShots();
        HutFlashActive = 0;
        ClearLevelStatistics();
        Player::repairing = 0;
        Player::crashStarted = 0;
        Player::rotation = Player::angularSpeed = {0, 0, 0};
        WorkingPlayerState.energy = 100;
    }
};

TEST(SpheresIntersect, TouchingSpheresDoNotIntersect)
{
    // The comparison is strict: radii 1 and 1 miss at distance 2 but meet at 1.999. Two points at
    // the same place, with both radii 0, do not meet either.
    const struct {
        float distance, r1, r2;
        int result;
    } rows[] = {{2.0f, 1, 1, 0}, {1.999f, 1, 1, 1}, {0, 0, 0, 0}, {0, 1, 0, 1}, {5.0f, 3, 0, 0}, {2.9f, 3, 0, 1}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.distance);
        // The gap is laid along z here and along x below, with the other sphere shifted, so
        // neither the axis nor the order of the spheres may matter.
        EXPECT_EQ(SpheresIntersect(1, 2, 3, r.r1, 1, 2, 3 + r.distance, r.r2), r.result);
        EXPECT_EQ(SpheresIntersect(1 + r.distance, 2, 3, r.r1, 1, 2, 3, r.r2), r.result);
    }
}

// The test is a circle in the x/z plane: the shot's height does not count.
TEST_F(Hits, AnEnemyShotHitsWhenItsXZDistanceIsBelowTheBeesRadius)
{
    ASSERT_TRUE(Play(1));
    const float r = PlayerRadius;
    // The row with 0.6 r on both axes lies about 0.85 r away, inside the circle though dx + dz
    // exceeds r. The last three rows put the shot right on the bee in modes other than PlayerFly,
    // where it must fly on.
    const struct {
        float dx, dy, dz;
        int mode;
        bool hits;
    } rows[] = {
        {1, 50, 0, PlayerFly, true},           {0, -25, 0, PlayerFly, true},
        {r - 0.01f, 0, 0, PlayerFly, true},    {r, 0, 0, PlayerFly, false},
        {0, 0, r + 0.5f, PlayerFly, false},    {r * 0.6f, 90, r * 0.6f, PlayerFly, true},
        {0, 0, 0, PlayerReturnToCentre, false}, {0, 0, 0, PlayerHoldCentre, false},
        {0, 0, 0, PlayerLevelEndFlyOut, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << row.dx << " " << row.dy << " " << row.dz << " mode " << row.mode);
        Calm();
        PlayerMode = row.mode;
        Player::modeTimer = 0.0f;
        WorkingPlayerState.levelHoney = 50.0f;
        // The bee stays put: CheckHits alone, against where it is.
        int slot = EnemyShotAt(row.dx, row.dy, row.dz);
        // Enemy shots take the slots from PlayerShotSlots up; stopping here also keeps a failed
        // Fire from indexing the records below.
        ASSERT_GE(slot, PlayerShotSlots);
        Player::CheckHits();
        EXPECT_EQ(ShotSystem::records[slot].used, row.hits ? 0 : 1);
        EXPECT_EQ(WorkingPlayerState.levelHoney, row.hits ? 45.0f : 50.0f);
        EXPECT_EQ(LevelStatistics.NumLoseHoney, row.hits ? -5 : 0);
        EXPECT_EQ(HutFlashActive, row.hits ? 1 : 0);
    }
}

TEST_F(Hits, EveryHittingShotCountsInOneFrame)
{
    ASSERT_TRUE(Play(1));
    Calm();
    WorkingPlayerState.levelHoney = 50.0f;
    EnemyShotAt(2, 0, 0);
    EnemyShotAt(-3, 10, 4);
    EnemyShotAt(200, 0, 0); // far aside
    Player::CheckHits();
    EXPECT_EQ(WorkingPlayerState.levelHoney, 40.0f);
    EXPECT_EQ(LevelStatistics.NumLoseHoney, -10);
    // The two hits ended their shots; the one 200 aside is still in flight.
    EXPECT_EQ(LiveShots(ShotSideEnemy), 1);
}

TEST_F(Hits, LosingHoneyStopsAtNoneButTheStatisticCountsItAll)
{
    ASSERT_TRUE(Play(1));
    // With 3 honey a loss of 5 leaves 0, yet the statistic reads -5. While repairing nothing
    // changes at all, whereas a loss of 0 outside a repair still raises the flash and marks the
    // counters.
    const struct {
        float honey;
        std::vector<int> losses;
        int repairing;
        float honeyAfter;
        int statistic;
        int flash;
    } rows[] = {
        {3, {5}, 0, 0, -5, 1},       {50, {5, 5}, 0, 40, -10, 1}, {0, {7}, 0, 0, -7, 1},
        {10.5f, {3}, 0, 7.5f, -3, 1}, {50, {5}, 1, 50, 0, 0},     {0, {0}, 0, 0, 0, 1},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.honey);
        Calm();
        WorkingPlayerState.levelHoney = row.honey;
        // Calm does not reset this mark, so without this line an earlier row's loss would hide a
        // missing one.
        WorkingPlayerState.countersChanged = 0;
        Player::repairing = row.repairing;
        for (int amount : row.losses)
            Player::LoseHoney(amount);
        EXPECT_EQ(WorkingPlayerState.levelHoney, row.honeyAfter);
        EXPECT_EQ(LevelStatistics.NumLoseHoney, row.statistic);
        EXPECT_EQ(HutFlashActive, row.flash);
        EXPECT_EQ(WorkingPlayerState.countersChanged, row.repairing ? 0 : 1);
    }
}

TEST_F(Hits, ARepairDroidRebuildsTheEnergyToTheArmoursLimit)
{
    ASSERT_TRUE(Play(1));
    // The limit is 100 plus 50 for each armour level, and the step is a twentieth of it in whole
    // numbers: 150 / 20 gives 7, 250 / 20 gives 12.
    const struct {
        int armour, limit, step;
    } rows[] = {{0, 100, 5}, {1, 150, 7}, {2, 200, 10}, {3, 250, 12}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.armour);
        Calm();
        WorkingPlayerState.energy = 0;
        WorkingPlayerState.repairDroids = 2;
        WorkingPlayerState.armourLevel = row.armour;
        // The first step uses a droid; then the energy grows in every frame a 100 ms period ended.
        Step(0.02f);
        EXPECT_EQ(Player::repairing, 1);
        EXPECT_EQ(WorkingPlayerState.repairDroids, 1);
        EXPECT_EQ(WorkingPlayerState.energy, 1);
        EXPECT_EQ(Player::repairLimit, row.limit);
        EXPECT_EQ(Player::repairStep, row.step);
        std::vector<int> energy{WorkingPlayerState.energy};
        for (int i = 0; i < 100 && Player::repairing == 1; ++i) {
            Step(0.1f, 1);
            energy.push_back(WorkingPlayerState.energy);
        }
        EXPECT_EQ(Player::repairing, 0);
        EXPECT_EQ(energy.back(), row.limit);
        EXPECT_EQ(energy[1], 1 + row.step);
        // The starting 1 plus one entry a step, the last step cut to the limit. For limit 100 and
        // step 5, 19 steps reach 96 and the 20th stops at 100, so 21 entries; the repair ends in
        // that same step.
        EXPECT_EQ(energy.size(), static_cast<size_t>((row.limit - 1) / row.step + 2));
        EXPECT_EQ(PlayerMode, PlayerFly);
    }
}

TEST_F(Hits, AFrameWithSeveralPeriodsAddsOneStepAndAFrameWithoutNone)
{
    ASSERT_TRUE(Play(1));
    Calm();
    WorkingPlayerState.energy = 0;
    WorkingPlayerState.repairDroids = 1;
    WorkingPlayerState.armourLevel = 1;
    Step(0.02f);
    Step(0.3f, 3);
    // 1 from the droid's start plus one step of 7; counting all three periods would give 22.
    EXPECT_EQ(WorkingPlayerState.energy, 8);
    Step(0.02f, 0);
    EXPECT_EQ(WorkingPlayerState.energy, 8);
    // The droids circle the bee in opposite directions.
    EXPECT_GT(RepairDroidAngle, 0.0f);
    // The same point in both droids' own space: turned by opposite angles about the bee, it keeps
    // its x offset and mirrors its y offset. At angle 0 this would hold trivially, hence the check
    // that the angle has grown.
    mathx::Vector3 a = mathx::Vec3TransformCoord({18, 0, 0}, RepairDroidMatrices[0]);
    mathx::Vector3 b = mathx::Vec3TransformCoord({18, 0, 0}, RepairDroidMatrices[1]);
    EXPECT_NEAR(a.x - PlayerPosition.x, b.x - PlayerPosition.x, 1e-3f);
    EXPECT_NEAR(a.y - PlayerPosition.y, -(b.y - PlayerPosition.y), 1e-3f);
    // Meanwhile the bee loses no honey, though the shot still ends.
    WorkingPlayerState.levelHoney = 20.0f;
    int slot = EnemyShotAt(0, 0, 0);
    Step(0.02f);
    EXPECT_EQ(ShotSystem::records[slot].used, 0);
    EXPECT_EQ(WorkingPlayerState.levelHoney, 20.0f);
    EXPECT_EQ(LevelStatistics.NumLoseHoney, 0);
}

TEST_F(Hits, WithoutEnergyAndWithoutADroidTheBeeCrashesInThatFrameWhateverItsMode)
{
    ASSERT_TRUE(Play(1));
    // Shots are ignored outside PlayerFly, but running out of energy is not: every one of these
    // modes must give way to the crash.
    for (int mode : {PlayerFly, PlayerReturnToCentre, PlayerHoldCentre, PlayerLevelEndFlyOut}) {
        SCOPED_TRACE(mode);
        Calm();
        PlayerMode = mode;
        Player::modeTimer = 0.0f;
        // Set after Calm, which would put the energy back to 100.
        WorkingPlayerState.energy = 0;
        WorkingPlayerState.repairDroids = 0;
        Step(0.02f);
        EXPECT_EQ(PlayerMode, PlayerCrash);
        EXPECT_EQ(Player::repairing, 0);
    }
}

} // namespace
