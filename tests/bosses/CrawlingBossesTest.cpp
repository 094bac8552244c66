// The snail and caterpillar bosses: patrol legs that alternate and end short of their targets,
// volleys counted by muzzle, a bee beyond the boss that stops its fire and its patrol, the
// caterpillar's fire while walking, and the shrinking, the bonus and the sleep once beaten.
#include "BossFixture.h"

namespace {

using V = mathx::Vector3;

struct Crawler {
    int type;
    float patrolX, speed;
    int volleyShot, volleySound;
};
const Crawler Crawlers[] = {{991, 80, 60, ShotEnemyGun04, SfxEnemyGun04}, {994, 100, 40, ShotEnemyGun03, SfxEnemyGun03}};

class CrawlingBosses : public BossFixture {
protected:
    static SlugBossBody& Body(EnemyObject& o) { return *dynamic_cast<SlugBossBody*>(&o); }
    // Until the next leg starts walking; false when none did.
    bool NextLeg(EnemyObject& o)
    {
        StepUntil([&] { return o.state != EnemyActing || o.subPhase != SlugWalking; }, 3000);
        return StepUntil([&] { return o.state == EnemyActing && o.subPhase == SlugWalking; }, 3000) > 0;
    }
    static int ShotsOfType(int type)
    {
        int n = 0;
        for (const ShotRecord* s : EnemyShots())
            n += s->type == type;
        return n;
    }
};

TEST_F(CrawlingBosses, TheLegsAlternateAcrossTheCorridorAndEachEnds25ShortOfItsTarget)
{
    for (const Crawler& c : Crawlers) {
        SCOPED_TRACE(c.type);
        EnemyObject& o = Boss(c.type, {0, 0, 200});
        ASSERT_TRUE(NextLeg(o));
        // Straight across: dz is 0, so the heading is a quarter turn, made positive.
        EXPECT_EQ(Body(o).patrolTarget.x, -c.patrolX);
        EXPECT_FLOAT_EQ(o.targetHeading, 1.5f * Pi);
        EXPECT_GT(o.rotation.y, o.targetHeading);
        EXPECT_LT(o.rotation.y, o.targetHeading + 2 * SlugBoss::TurnRate * 0.02f + 1e-4f);
        EXPECT_FLOAT_EQ(o.velocity.x, -c.speed);
        EXPECT_EQ(o.velocity.z, 0.0f);
        EXPECT_EQ(sounds.Count(SfxSlugMove), 1);
        StepUntil([&] { return o.subPhase != SlugWalking; }, 3000);
        EXPECT_NEAR(o.position.x, -c.patrolX + 25.0f, c.speed * 0.02f + 1e-3f);
        EXPECT_EQ(o.position.z, 200.0f);

        const float from = o.position.x;
        ASSERT_TRUE(NextLeg(o));
        EXPECT_EQ(Body(o).patrolTarget.x, c.patrolX);
        EXPECT_FLOAT_EQ(o.targetHeading, 0.5f * Pi);
        EXPECT_FLOAT_EQ(o.travelLeft, std::fabs(c.patrolX - from) - 25.0f);
        StepUntil([&] { return o.subPhase != SlugWalking; }, 3000);
        EXPECT_NEAR(o.position.x, c.patrolX - 25.0f, c.speed * 0.02f + 1e-3f);
        ASSERT_TRUE(NextLeg(o));
        EXPECT_EQ(Body(o).patrolTarget.x, -c.patrolX);
        Reset();
    }
}

// Each volley fires once from each of the two key-4 muzzles and counts two, so a leg ends
// after its second volley; the shots fly at the bee.
TEST_F(CrawlingBosses, TwoMuzzlesMakeAVolleyCountTwoSoALegEndsAfterTheSecond)
{
    for (const Crawler& c : Crawlers) {
        SCOPED_TRACE(c.type);
        PlayerPosition = {40, 25, 80};
        EnemyObject& o = Boss(c.type, {0, 0, 200});
        ASSERT_TRUE(NextLeg(o));
        StepUntil([&] { return o.subPhase != SlugWalking; }, 3000);
        sounds.Clear();
        std::vector<int> volleys;
        int frames = StepUntil(
            [&] {
                int n = ShotsOfType(c.volleyShot);
                if (volleys.empty() ? n > 0 : n > volleys.back())
                    volleys.push_back(n);
                return o.state == EnemyPreparing;
            },
            3000);
        ASSERT_GT(frames, 0);
        EXPECT_EQ(volleys, (std::vector<int>{2, 4}));
        EXPECT_EQ(o.shotCount, 4);
        EXPECT_EQ(sounds.Count(c.volleySound), 4);
        for (const ShotRecord* s : EnemyShots()) {
            if (s->type != c.volleyShot)
                continue;
            float flight = std::atan2(s->velocity.x, s->velocity.z);
            float toBee = std::atan2(PlayerPosition.x - o.position.x, PlayerPosition.z - o.position.z);
            EXPECT_NEAR(flight, toBee, 0.02f);
        }
        // The next leg starts its count afresh.
        ASSERT_TRUE(NextLeg(o));
        EXPECT_EQ(o.shotCount, 0);
        Reset();
    }
}

TEST_F(CrawlingBosses, ABeeFartherAlongThanTheBossStopsItsVolleysAndItsPatrol)
{
    for (const Crawler& c : Crawlers) {
        SCOPED_TRACE(c.type);
        EnemyObject& o = Boss(c.type, {0, 0, 200});
        ASSERT_TRUE(NextLeg(o));
        StepUntil([&] { return o.subPhase != SlugWalking; }, 3000);
        PlayerPosition = {-30, 25, 260};
        for (ShotRecord& s : ShotSystem::records)
            s.used = 0;
        int swells = 0, last = o.subPhase;
        for (int frame = 0; frame < 1500; ++frame) { // 30 s
            Step();
            swells += o.subPhase == SlugSwelling && last != SlugSwelling;
            last = o.subPhase;
            ASSERT_EQ(o.state, EnemyActing) << "frame " << frame;
        }
        EXPECT_TRUE(EnemyShots().empty());
        EXPECT_GE(swells, 5); // it aims and swells again and again
        EXPECT_EQ(o.shotCount, 0);
        Reset();
    }
}

TEST_F(CrawlingBosses, TheCaterpillarFiresFromItsMouthEveryHalfSecondOfWalkingAtAnyBee)
{
    for (const Crawler& c : Crawlers) {
        SCOPED_TRACE(c.type);
        PlayerPosition = {0, 25, 400}; // beyond it: no volley, but the mouth fires all the same
        EnemyObject& o = Boss(c.type, {0, 0, 200});
        ASSERT_TRUE(NextLeg(o));
        sounds.Clear();
        int walking = StepUntil([&] { return o.subPhase != SlugWalking; }, 3000);
        std::vector<const ShotRecord*> shots = EnemyShots();
        if (c.type == 991) {
            EXPECT_TRUE(shots.empty());
        } else {
            // 75 units at 40 per second: 1.9 s, a shot as each half second passes.
            EXPECT_EQ(static_cast<int>(shots.size()), static_cast<int>(walking * 0.02f / 0.5f));
            EXPECT_EQ(static_cast<int>(shots.size()), 3);
            for (const ShotRecord* s : shots) {
                EXPECT_EQ(s->type, ShotEnemyGun04);
                // Aimed without a half turn: down the corridor, away from a bee beyond it.
                EXPECT_LT(s->velocity.z, 0.0f);
            }
            EXPECT_EQ(sounds.Count(SfxEnemyGun04), 3);
            EXPECT_LE(Body(o).fireTimer, 0.5f);
        }
        Reset();
    }
}

TEST_F(CrawlingBosses, BeatenItShrinksInPlaceAsksForOneBonusAtTheCoresTopAndSleeps)
{
    for (const Crawler& c : Crawlers) {
        SCOPED_TRACE(c.type);
        bool placed = false;
        for (unsigned seed = 1; seed <= 16 && !placed; ++seed) {
            ClearLevelStatistics();
            for (BonusRecord& b : BonusSistem::records)
                b.kind = BonusFree;
            EnemyObject& o = Boss(c.type, {20, 0, 200});
            ASSERT_TRUE(NextLeg(o));
            Step(10); // walking
            plat::SeedRand(seed);
            Kill(o);
            const V at = o.position;
            EXPECT_EQ(o.parts[1].poseRate.z, -3.0f);
            EXPECT_EQ(o.parts[0].alive + o.parts[1].alive, 0);
            EXPECT_EQ(o.parts[0].visible + o.parts[1].visible, 2);
            EXPECT_EQ(o.collisionChecks, 0);
            EXPECT_EQ(LevelStatistics.NumBonus, 1);
            for (const BonusRecord& b : BonusSistem::records) {
                if (b.kind == BonusFree)
                    continue;
                placed = true;
                EXPECT_EQ(b.kind, BonusCartridges);
                EXPECT_FLOAT_EQ(b.position.y, o.parts[0].boxHigh.y + 5.0f); // not raised by the boss's y
                EXPECT_FLOAT_EQ(b.position.x, at.x);
            }
            int shrinking = StepUntil([&] { return o.state != EnemyDying; }, 500);
            EXPECT_EQ(o.state, EnemyBeaten);
            EXPECT_LE(o.parts[1].pose.z, 0.7f);
            EXPECT_GT(o.parts[1].pose.z, 0.6f);
            EXPECT_LE(shrinking, 15); // from at most 1.4 at 3 per second
            EXPECT_EQ(o.position.x, at.x); // it does not move while dying
            EXPECT_EQ(o.position.z, at.z);

            // The first ZZZ after half a second, then one every 1.5 s, the snore once.
            sounds.Clear();
            for (ParticleRecord& p : ParticleSystem::records)
                p = ParticleRecord{}; // the hit's own sparks
            int first = StepUntil([] { return ParticlesInCells(16, 18) > 0; }, 200);
            EXPECT_NEAR(first * 0.02f, 0.5f, 0.03f);
            Step(300);
            EXPECT_EQ(sounds.Count(SfxEnemyZZZ), 1);
            EXPECT_EQ(LevelStatistics.NumBonus, 1);
            EXPECT_EQ(LevelStatistics.NumSleepEnemy, 0);
            Reset();
        }
        EXPECT_TRUE(placed) << "no seed let the bonus out";
    }
}

} // namespace
