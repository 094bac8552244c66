// The spider boss: its first turn 0.3 s after waking, aimed with no half turn; no turns once
// the view is within 70 of it, though it goes on sidestepping; and the death jump that keeps
// sliding, lands, and only then hands the scroll back.
#include "BossFixture.h"

namespace {

using V = mathx::Vector3;

class SpiderBoss : public BossFixture {};

TEST_F(SpiderBoss, TheFirstTurnComesAFifthOfASecondAfterWakingAndFiresAlongTheYawReached)
{
    PlayerPosition = {30, 25, 300}; // even with the bee farther along there is no half turn
    EnemyObject& o = Boss(992, {0, 0, 200});
    ASSERT_GT(UntilActing(o), 0);
    V before{};
    int wait = StepUntil(
        [&] {
            if (o.phase == 0)
                before = o.position; // where it stood as the turn began, sidestepping
            return o.phase == 1;
        },
        100);
    EXPECT_NEAR(wait * 0.02f, 0.3f, 0.021f);
    EXPECT_FLOAT_EQ(o.targetHeading, std::atan((30.0f - before.x) / (300.0f - before.z)));
    EXPECT_GT(o.targetHeading, 0.0f);
    EXPECT_EQ(o.angularVelocity.y, 2.5f);
    EXPECT_EQ(o.velocity.z, 0.0f);
    EXPECT_GE(sounds.Count(SfxBugsLegs), 1);
    EXPECT_EQ(dynamic_cast<Boss02&>(o).swingOn, 1);

    sounds.Clear();
    ASSERT_GT(StepUntil([&] { return !EnemyShots().empty(); }, 100), 0);
    std::vector<const ShotRecord*> shots = EnemyShots();
    EXPECT_EQ(shots.size(), 2u); // one from each fang
    EXPECT_GT(o.rotation.y, o.targetHeading);
    EXPECT_EQ(o.angularVelocity.y, 0.0f);
    EXPECT_EQ(sounds.Count(SfxEnemyGun04), 1);
    for (const ShotRecord* s : shots) {
        EXPECT_EQ(s->type, ShotEnemyGun04);
        // Along the yaw the turn had reached, not snapped to the heading.
        EXPECT_NEAR(std::atan2(-s->velocity.x, -s->velocity.z), o.rotation.y, 1e-4f);
    }
}

TEST_F(SpiderBoss, WithinSeventyOfTheViewItNeverTurnsAgainButKeepsSidestepping)
{
    ScrollPosition = {0, 0, 140};
    PlayerPosition = {40, 25, 145}; // short of its front legs
    EnemyObject& o = Boss(992, {0, 0, 200});
    ASSERT_GT(UntilActing(o), 0);
    float left = 0, right = 0;
    for (int frame = 0; frame < 500; ++frame) { // 10 s
        PlayerPosition.x = frame < 250 ? 40.0f : -40.0f;
        Step();
        ASSERT_EQ(o.phase, 0) << "frame " << frame;
        left = std::min(left, o.velocity.x);
        right = std::max(right, o.velocity.x);
    }
    EXPECT_TRUE(EnemyShots().empty());
    EXPECT_EQ(left, -Boss02::StrafeSpeed);
    EXPECT_EQ(right, Boss02::StrafeSpeed);
    EXPECT_NEAR(o.position.x, -40.0f, 20.0f); // after the bee, overshooting and coming back
}

TEST_F(SpiderBoss, KilledInMidStrideItSlidesUntilItLandsThenSleepsAndTheScrollMovesOn)
{
    PlayerPosition = {120, 25, 100};
    EnemyObject& o = Boss(992, {0, 0, 200});
    ASSERT_GT(UntilActing(o), 0);
    Step(3);
    ASSERT_EQ(o.velocity.x, Boss02::StrafeSpeed);
    Kill(o);
    EXPECT_EQ(o.velocity.y, 200.0f - 300.0f * 0.02f);
    int airborne = StepUntil([&] { return o.state != EnemyDying; }, 500);
    // 200 up, 300 down per second squared, down again below 15: about 1.3 s.
    EXPECT_NEAR(airborne * 0.02f, 1.3f, 0.1f);
    EXPECT_EQ(o.state, EnemyBeaten);
    EXPECT_LT(o.position.y, 15.0f);
    EXPECT_GT(o.position.x, 50.0f); // it slid all the way
    EXPECT_EQ(ScrollSpeed, 0.0f);
    EXPECT_EQ(BossBarVisible, 1);

    // The first frame of the sleep hands the scroll back and shows the first ZZZ.
    for (ParticleRecord& p : ParticleSystem::records)
        p = ParticleRecord{};
    const float x = o.position.x;
    Step();
    EXPECT_EQ(ScrollSpeed, 50.0f);
    EXPECT_EQ(BossBarVisible, 0);
    EXPECT_EQ(ParticlesInCells(16, 18), 1);
    Step(100);
    EXPECT_EQ(o.position.x, x); // asleep it stands still
    EXPECT_EQ(BonusCount(), 0);
    EXPECT_EQ(LevelStatistics.NumSleepEnemy, 0);
    EXPECT_EQ(LevelStatistics.NumBonus, 0);
}

} // namespace
