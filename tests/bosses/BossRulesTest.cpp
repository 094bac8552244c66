// What all five bosses keep: their parts and sections, the bar of their core's health, the
// scroll handed back when beaten, what they count and drop, a heading with nowhere to face,
// and never leaving the update window while they fight, even in half-second frames.
#include "BossFixture.h"

namespace {

using V = mathx::Vector3;

class BossRules : public BossFixture {};

TEST_F(BossRules, InitShowsEveryPartButOnlyTheCoreLivesWithTheSectionsHealthAsTheBarsFull)
{
    const struct {
        int type;
        int hittable, health, take, mode;
        float raise, widen, coreHalf; // coreHalf 0: the mesh's box stays
    } cases[] = {
        {991, 2, 300, 20, CollisionBox, 20, 5, 10},
        {992, 3, 375, 21, CollisionBox, 40, 0, 0},
        {993, 3, 450, 22, CollisionSphere, 20, 0, 0},
        {994, 2, 525, 23, CollisionBox, 20, 0, 5},
        {995, 3, 600, 24, CollisionSphere, 20, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        Place(c.type, {0, 0, 200});
        Populate();
        EnemyObject& o = Object(0);
        const Mesh& mesh = *LevelMeshes[TypeToMesh[c.type]];
        EXPECT_EQ(o.hittableCount, c.hittable);
        EXPECT_EQ(o.collisionMode, c.mode);
        for (int j = 0; j < c.hittable; ++j) {
            EXPECT_EQ(o.parts[j].visible, 1);
            EXPECT_EQ(o.parts[j].alive, j == 0 ? 1 : 0);
            EXPECT_EQ(o.parts[j].health, j == 0 ? c.health : 20);
            EXPECT_EQ(o.parts[j].take, j == 0 ? c.take : 0);
        }
        EXPECT_EQ(FullHealth(o), static_cast<float>(c.health));
        EXPECT_FLOAT_EQ(o.boundsHigh.y, mesh.bounds.highY + c.raise); // placed on the ground
        EXPECT_FLOAT_EQ(o.boundsLow.x, mesh.bounds.lowX - c.widen);
        EXPECT_FLOAT_EQ(o.boundsHigh.x, mesh.bounds.highX + c.widen);
        if (c.coreHalf > 0) {
            EXPECT_EQ(o.parts[0].boxLow.x, -c.coreHalf);
            EXPECT_EQ(o.parts[0].boxHigh.z, c.coreHalf);
            EXPECT_EQ(o.parts[0].boxLow.y, mesh.subsetBounds[0].lowY); // its height stays the mesh's
        }
        Reset();
    }
}

// A "have" of 0 or less would make the bar a division by zero; it is read as 1.
TEST_F(BossRules, AHaveOfZeroOrLessIsReadAsOneAndTheBarStaysANumber)
{
    for (const char* have : {"0", "-40", "none"}) {
        for (int type : BossTypes) {
            SCOPED_TRACE(std::string(have) + " " + std::to_string(type));
            WriteEnemyIni("[BOSS_0" + std::to_string(type - 990) + "]\nhave=" + have + "\ntake=3\n");
            EnemyObject& o = Boss(type);
            EXPECT_EQ(o.parts[0].health, 1);
            EXPECT_EQ(FullHealth(o), 1.0f);
            BossBarLength = -7.0f;
            StepUntil([&] { return o.state >= EnemyPreparing; }, 50);
            Step(2);
            EXPECT_EQ(BossBarLength, 100.0f);
            Reset();
        }
    }
}

TEST_F(BossRules, TheBarFollowsTheCoreOnEveryFrameOfPrepareAndAct)
{
    for (int type : BossTypes) {
        SCOPED_TRACE(type);
        EnemyObject& o = Boss(type);
        const int full = o.parts[0].health;
        StepUntil([&] { return o.state == EnemyPreparing; }, 50);
        ASSERT_EQ(o.state, EnemyPreparing);
        int preparing = 0, acting = 0;
        for (int frame = 0; frame < 400; ++frame) {
            o.parts[0].health = full - 1 - frame % 50; // as shots would bring it down
            BossBarLength = -1.0f;
            int state = o.state;
            Step();
            if (state != EnemyPreparing && state != EnemyActing)
                continue;
            preparing += state == EnemyPreparing;
            acting += state == EnemyActing;
            if (type == 992 && state == EnemyPreparing)
                continue; // its one frame of Prepare is the walkers' own, which knows no bar
            ASSERT_NEAR(BossBarLength, o.parts[0].health * 100.0f / full, 1e-3f) << "frame " << frame;
        }
        EXPECT_GT(acting, 0);
        EXPECT_GT(preparing, 0);
        Reset();
    }
}

// The killing shot takes the core far below 0; the bar shows 0 from the first frame of Die,
// except the dragonfly's, which keeps what its last Act showed.
TEST_F(BossRules, TheBarIsZeroFromTheFirstFrameOfDieExceptTheDragonflys)
{
    for (int type : BossTypes) {
        SCOPED_TRACE(type);
        EnemyObject& o = Boss(type);
        UntilActing(o);
        o.parts[0].health = static_cast<int>(FullHealth(o) * 0.3f);
        Step();
        const float shown = BossBarLength;
        EXPECT_NEAR(shown, 30.0f, 0.2f);
        Kill(o);
        EXPECT_EQ(BossBarLength, type == 993 ? shown : 0.0f);
        Reset();
    }
}

// The crawlers and the spider hand the scroll back only once asleep, the winged ones as their
// body is shot off; only the winged ones count as sent to sleep, only the crawlers drop a
// bonus, and none counts among the enemies.
TEST_F(BossRules, ABeatenBossHandsBackTheScrollCountsAndDropsByItsKind)
{
    const struct {
        int type;
        bool releasesAtOnce;
        int sleepers;
        bool drops;
    } cases[] = {{991, false, 0, true}, {992, false, 0, false}, {993, true, 1, false}, {994, false, 0, true},
                 {995, true, 1, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        ClearLevelStatistics();
        for (BonusRecord& b : BonusSistem::records)
            b.kind = BonusFree;
        ScrollSpeed = 0.0f;
        BossBarVisible = 1;
        EnemyObject& o = Boss(c.type);
        EXPECT_EQ(LevelStatistics.NumEnemy, 0);
        UntilActing(o);
        Kill(o);
        EXPECT_EQ(ScrollSpeed, c.releasesAtOnce ? 50.0f : 0.0f);
        EXPECT_EQ(BossBarVisible, c.releasesAtOnce ? 0 : 1);
        EXPECT_EQ(LevelStatistics.NumSleepEnemy, c.sleepers);
        if (!c.releasesAtOnce) {
            int dying = StepUntil([&] { return o.state != EnemyDying; }, 500);
            ASSERT_GT(dying, 0);
            EXPECT_EQ(o.state, EnemyBeaten);
            EXPECT_EQ(ScrollSpeed, 0.0f); // not while it dies
            Step();
            EXPECT_EQ(ScrollSpeed, 50.0f); // on the first frame of Sleep
            EXPECT_EQ(BossBarVisible, 0);
        } else {
            Step(300);
            EXPECT_EQ(o.state, EnemyDying); // it never sleeps
        }
        EXPECT_LE(BonusCount(), c.drops ? 1 : 0);
        EXPECT_EQ(LevelStatistics.NumSleepEnemy, c.sleepers);
        EXPECT_EQ(WorkingPlayerState.kills, 1);
        WorkingPlayerState.kills = 0;
        Reset();
    }
}

// With the bee straight above the boss there is no way to face it: every heading stays as it
// was, and nothing it fires flies off in no direction.
TEST_F(BossRules, ABeeStraightAboveLeavesEveryHeadingANumber)
{
    for (int type : BossTypes) {
        SCOPED_TRACE(type);
        EnemyObject& o = Boss(type, {0, 0, 200});
        UntilActing(o);
        o.collisionChecks = 0; // a bee over the boss would touch it and beat it
        for (int frame = 0; frame < 1500; ++frame) {
            PlayerPosition = {o.position.x, 80.0f, o.position.z};
            Step();
            ASSERT_TRUE(Finite(o.rotation) && std::isfinite(o.targetHeading)) << "frame " << frame;
            for (const ShotRecord* s : EnemyShots())
                ASSERT_TRUE(Finite(s->velocity) && Finite(s->position)) << "frame " << frame;
        }
        Reset();
    }
}

// Half-second frames at the far end of each boss's movement: walking its legs with the view
// shifted a lane aside, sidestepping toward a bee far out, flying sideways from the edge, and
// the spider's death jump. A boss outside the window would never be updated again.
TEST_F(BossRules, HalfSecondFramesNeverCarryAFightingBossOutOfTheWindow)
{
    const struct {
        const char* what;
        int type;
        V at, scroll, bee;
        bool kill;     // the spider keeps sliding while it jumps, and lands
        float flight;  // a winged boss caught near the edge in a long flight outward (+1 right, -1 left)
    } cases[] = {
        {"snail legs, the view a lane to the right", 991, {30, 0, 200}, {140, 0, 0}, {140, 25, 100}, false, 0},
        {"snail legs, the view a lane to the left", 991, {-30, 0, 200}, {-140, 0, 0}, {-140, 25, 100}, false, 0},
        {"caterpillar legs, the view to the right", 994, {30, 0, 200}, {140, 0, 0}, {140, 25, 100}, false, 0},
        {"caterpillar legs, the view to the left", 994, {-30, 0, 200}, {-140, 0, 0}, {-140, 25, 100}, false, 0},
        {"spider after a bee far right", 992, {110, 0, 200}, {0, 0, 0}, {900, 25, 100}, false, 0},
        {"spider after a bee far left", 992, {-110, 0, 200}, {0, 0, 0}, {-900, 25, 100}, false, 0},
        {"spider sliding as it dies", 992, {110, 0, 200}, {0, 0, 0}, {900, 25, 100}, true, 0},
        {"dragonfly flying out to the right", 993, {100, 0, 200}, {0, 0, 0}, {0, 25, 100}, false, 1},
        {"dragonfly flying out to the left", 993, {-100, 0, 200}, {0, 0, 0}, {0, 25, 100}, false, -1},
        {"fly flying out to the right", 995, {100, 0, 200}, {0, 0, 0}, {0, 25, 100}, false, 1},
        {"fly flying out to the left", 995, {-100, 0, 200}, {0, 0, 0}, {0, 25, 100}, false, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ScrollPosition = c.scroll;
        PlayerPosition = c.bee;
        EnemyObject& o = Boss(c.type, c.at);
        UntilActing(o);
        if (c.kill) {
            StepFor(0.5f, [&] { return o.velocity.x != 0.0f; }, 20);
            Kill(o);
        }
        if (c.flight != 0) { // as a flight to a point 60 beyond the middle would have it, just after a turn
            StepUntil([&] { return o.subPhase == 1; }, 500);
            o.velocity.x = 50.0f * c.flight;
            o.travelLeft = 8.0f;
            o.phase = 0;
            o.timer = 0.0f;
            o.angularVelocity.y = 0.0f;
        }
        bool edge = false;
        FrameSeconds = 0.5f;
        int out = -1;
        for (int frame = 0; frame < 120 && o.state != EnemyBeaten && out < 0; ++frame) {
            Step();
            edge = edge || std::fabs(o.position.x - ScrollPosition.x) > 139.0f;
            if (!Inside(o) || o.active != 1)
                out = frame;
            // The box and the drawn parts go where the boss goes.
            EXPECT_FLOAT_EQ(o.world.m[3][0], o.position.x);
            EXPECT_FLOAT_EQ(o.parts[0].world.m[3][0], o.position.x);
            EXPECT_LE(o.boundsLow.x, o.position.x);
            EXPECT_GE(o.boundsHigh.x, o.position.x);
        }
        FrameSeconds = 0.02f;
        EXPECT_EQ(out, -1) << "out of the window at " << o.position.x << ", " << o.position.y << ", " << o.position.z;
        EXPECT_TRUE(edge) << "it never came to the edge";
        if (c.kill) {
            EXPECT_EQ(o.state, EnemyBeaten);
        }
        Reset();
    }
}

} // namespace
