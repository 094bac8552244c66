// The winged insects on the generated models: the rise from the ground with the turn back to
// heading 0, the volley clock and its zone, the aimed turn that ends in a shot from every
// key-4 muzzle (refused silently by a full pool), the darts, the flight away, the mirrored
// wings, and the butterfly that nothing hits.
#include "EnemyFixture.h"

#include "world/objects/FlyingInsects.h"

namespace {

constexpr float Pi = 3.14159265f;

class FlyingInsects : public EnemyFixture {
protected:
    FlyingInsects() : EnemyFixture(Models::GeneratedLevel) {}
    static const FlyerWings& WingsOf(const EnemyObject& o)
    {
        if (auto* s = dynamic_cast<const Strekozoid*>(&o))
            return s->wings;
        if (auto* f = dynamic_cast<const FlyBug*>(&o))
            return f->wings;
        return dynamic_cast<const StrekozoidPassive&>(o).wings;
    }
    static int Muzzles(const EnemyObject& o, int key)
    {
        int n = 0;
        for (int i = 0; i < o.attachCount; ++i)
            n += o.attachPoints[i].key == key;
        return n;
    }
    static void ExpectMirroredWings(const EnemyObject& o)
    {
        const FlyerWings& w = WingsOf(o);
        mathx::Matrix left = mathx::Multiply(mathx::RotationZ(w.wingAngle), o.world);
        mathx::Matrix right = mathx::Multiply(mathx::RotationZ(-w.wingAngle), o.world);
        for (int r = 0; r < 4; ++r)
            for (int c = 0; c < 4; ++c) {
                EXPECT_NEAR(o.parts[1].world.m[r][c], left.m[r][c], 1e-4f);
                EXPECT_NEAR(o.parts[2].world.m[r][c], right.m[r][c], 1e-4f);
                EXPECT_EQ(o.parts[0].world.m[r][c], o.world.m[r][c]);
            }
    }
};

TEST_F(FlyingInsects, ADragonflyRisesTurnsToHeadingZeroAimsAndFiresAVolley)
{
    // On the ground, turned away, 350 ahead: beyond the reach of its wake-up.
    EnemyObject& o = Make(472, {30, 0, 350}, {0, 0.5f, 0});
    EXPECT_EQ(LevelStatistics.NumEnemy, 1);
    EXPECT_EQ(o.hittableCount, 3);
    EXPECT_EQ(o.collisionMode, CollisionSphere);
    EXPECT_EQ(o.parts[0].health, EnemyObject::ReadEnemyIni("EN_STREKOZOID_01", "have"));
    EXPECT_EQ(o.parts[0].take, EnemyObject::ReadEnemyIni("EN_STREKOZOID_01", "take"));
    EXPECT_FLOAT_EQ(o.position.y, -o.parts[0].boxLow.y + 0.5f); // stands on the ground
    EXPECT_FLOAT_EQ(o.world.m[3][1], o.position.y);
    ASSERT_GE(Muzzles(o, 4), 1);

    Step(o, 5);
    EXPECT_EQ(o.state, EnemyWaiting);
    ScrollPosition.z = 50; // now exactly at the window's far edge
    Step(o);
    EXPECT_EQ(o.state, EnemyPreparing);
    EXPECT_EQ(WingsOf(o).wingRate, 10.0f);

    const float ground = o.position.y;
    Step(o);
    EXPECT_EQ(sounds.Count(SfxStrekozoidWings), 1);
    EXPECT_FLOAT_EQ(o.position.y, ground + 20 * 0.02f);
    EXPECT_FLOAT_EQ(o.rotation.y, 0.5f - 3 * 0.02f);
    ExpectMirroredWings(o);
    ASSERT_TRUE(StepUntilState(o, EnemyActing, 200));
    EXPECT_GE(o.position.y, 40.0f);
    EXPECT_LT(o.position.y, 40.0f + 20 * 0.02f + 1e-3f);
    EXPECT_EQ(o.rotation.y, 0.0f);
    EXPECT_EQ(o.velocity.z, -20.0f);
    EXPECT_EQ(o.timer, 1.2f);

    // The bee off to the right: the volley comes when the timer passes 2 s, after a turn
    // that stops on the first frame past the aim.
    PlayerPosition = {80, 25, 50};
    sounds.Clear();
    int frames = 0;
    while (o.phase == 0 && frames < 100) {
        Step(o);
        ++frames;
    }
    EXPECT_EQ(frames, 41); // 1.2 + 41 x 0.02 > 2.0
    EXPECT_EQ(o.velocity.z, 0.0f);
    const float aim = std::atan((80 - o.position.x) / (50 - o.position.z));
    EXPECT_FLOAT_EQ(o.targetHeading, aim);
    EXPECT_EQ(UsedShots(ShotSideEnemy), 0);
    std::vector<float> headings{o.rotation.y};
    while (UsedShots(ShotSideEnemy) == 0 && frames < 200) {
        Step(o);
        headings.push_back(o.rotation.y);
        ++frames;
    }
    ASSERT_EQ(UsedShots(ShotSideEnemy), Muzzles(o, 4));
    // Fired on the frame after the heading first passed the aim, and it turns no further.
    ASSERT_GE(headings.size(), 3u);
    const size_t n = headings.size();
    EXPECT_EQ(headings[n - 1], headings[n - 2]);
    EXPECT_LT(headings[n - 2], aim);
    EXPECT_GE(headings[n - 3], aim);
    EXPECT_EQ(o.angularVelocity.y, 0.0f);
    EXPECT_EQ(sounds.Count(SfxEnemyGun01), 1);
    for (int i = PlayerShotSlots; i < ShotSlotCount; ++i) {
        const ShotRecord& s = ShotSystem::records[i];
        if (!s.used)
            continue;
        EXPECT_EQ(s.type, ShotEnemyStrecozoid);
        // It leaves along the dragonfly's heading, towards the bee.
        EXPECT_GT(s.velocity.x, 0.0f);
        EXPECT_LT(s.velocity.z, 0.0f);
        EXPECT_NEAR(std::atan(s.velocity.x / s.velocity.z), o.rotation.y, 1e-4f);
        EXPECT_GE(s.position.y, 1.0f);
    }
    EXPECT_GE(o.velocity.z, -20.0f);
    EXPECT_LT(o.velocity.z, 20.0f);
    ExpectMirroredWings(o);
}

TEST_F(FlyingInsects, AFullShotPoolRefusesTheVolleySilentlyWhileItsSoundPlaysAndTheDartIsArmed)
{
    for (int typeId : {472, 494}) {
        SCOPED_TRACE(typeId);
        for (ShotRecord& s : ShotSystem::records)
            s.used = 0;
        ScrollPosition = {0, 0, 0};
        EnemyObject& o = Make(typeId, {0, 40, 200}); // placed at its hover height: straight to Act
        Step(o, 2);
        ASSERT_EQ(o.state, EnemyActing);
        for (int i = 0; i < ShotSlotCount - PlayerShotSlots; ++i)
            ASSERT_GE(ShotSystem::Fire(ShotSideEnemy, ShotEnemyGun02, {0, 30, 500.0f + i}, {}), 0);
        ASSERT_EQ(UsedShots(ShotSideEnemy), 32);
        ScrollPosition.z = 100; // the flyer in its zone, 100 ahead
        PlayerPosition = {-60, 25, 110};
        sounds.Clear();
        bool fired = false;
        for (int frame = 0; frame < 400 && !fired; ++frame) {
            int armed = o.subPhase;
            Step(o);
            fired = sounds.Count(SfxEnemyGun01) == 1;
            if (fired) {
                EXPECT_NE(armed, 0);
                EXPECT_EQ(o.subPhase, 1); // the dart re-armed and started at once, 100 ahead
                EXPECT_EQ(o.phase, 0);    // back between volleys, its clock running again
                EXPECT_EQ(o.angularVelocity.y, 0.0f);
            }
        }
        ASSERT_TRUE(fired);
        EXPECT_EQ(UsedShots(ShotSideEnemy), 32);
        for (int i = PlayerShotSlots; i < ShotSlotCount; ++i)
            EXPECT_EQ(ShotSystem::records[i].type, ShotEnemyGun02);
        PlayerPosition = {0, 25, -1000};
    }
}

// No volley at or behind the zone's distance ahead of the view; the timer restarts all the same.
TEST_F(FlyingInsects, AVolleyOnlyAheadOfTheZoneAndTheTimerRestartsEitherWay)
{
    const struct {
        int typeId;
        float ahead;
        int aims;
    } cases[] = {{472, 20, 0}, {472, 21, 1}, {494, 40, 0}, {494, 41, 1}, {473, 300, 1}};
    for (const auto& c : cases) {
        EnemyObject& o = Make(c.typeId, {0, 40, 1000});
        Step(o, 2);
        ASSERT_EQ(o.state, EnemyActing);
        o.phase = 0;
        o.step = 0;
        o.velocity = {};
        const float period = c.typeId == 494 ? 1.5f : 2.0f;
        o.timer = period - 0.01f;
        ScrollPosition.z = 1000 - c.ahead;
        PlayerPosition = {0, 25, ScrollPosition.z};
        Step(o);
        EXPECT_EQ(o.phase, c.aims) << c.typeId << " " << c.ahead;
        EXPECT_EQ(o.timer, 0.0f) << c.typeId << " " << c.ahead;
    }
}

// Placed at exactly its hover height, a flyer waits in Act, drifting towards the view, until it
// lies in x -100 .. 100 of the world and within 250 ahead of the view.
TEST_F(FlyingInsects, PlacedAtItsHoverHeightItSkipsTheRiseAndWaitsForItsZone)
{
    const struct {
        float x, z;
        int opens;
    } cases[] = {{0, 250, 1}, {100, 200, 1}, {-100, -50, 1}, {101, 200, 0}, {0, 251, 0}, {0, -51, 0}};
    for (const auto& c : cases) {
        EnemyObject& o = Make(472, {c.x, 40, c.z});
        EXPECT_EQ(o.position.y, 40.0f);
        Step(o, 2);
        ASSERT_EQ(o.state, EnemyActing);
        EXPECT_EQ(o.velocity.z, -10.0f);
        EXPECT_EQ(o.timer, 1.2f);
        EXPECT_EQ(o.phase, 1);
        o.velocity.z = 0; // hold it where it is for the zone test
        Step(o);
        EXPECT_EQ(o.phase, c.opens ? 0 : 1) << c.x << " " << c.z;
    }
}

TEST_F(FlyingInsects, ShotOffItFliesAwayUpwardWithItsWingsBeating)
{
    const struct {
        int typeId;
        int sound;
        float sidewaysLow, sidewaysHigh;
    } cases[] = {{472, SfxStrekozoidWings, -50, 49}, {494, SfxBugsWings, -100, -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typeId);
        ClearLevelStatistics();
        WorkingPlayerState.kills = 0;
        EnemyObject& o = Make(c.typeId, {0, 40, 300}); // too far ahead to dart
        Step(o, 2);
        sounds.Clear();
        ASSERT_GT(ShootOff(o, 0), 0);
        EXPECT_EQ(WorkingPlayerState.kills, 1);
        EXPECT_EQ(o.state, EnemyDying);
        EXPECT_EQ(o.step, 1); // the flight began in the same frame
        EXPECT_EQ(LevelStatistics.NumSleepEnemy, 1);
        EXPECT_EQ(sounds.Count(c.sound), 1);
        EXPECT_EQ(o.collisionChecks, 0);
        EXPECT_EQ(o.velocity.y, 100.0f);
        EXPECT_GE(o.velocity.x, c.sidewaysLow);
        EXPECT_LE(o.velocity.x, c.sidewaysHigh);
        for (int j = 0; j < 3; ++j) {
            EXPECT_EQ(o.parts[j].visible, 1);
            EXPECT_EQ(o.parts[j].alive, 0);
        }
        float y = o.position.y, angle = WingsOf(o).wingAngle;
        Step(o, 3);
        EXPECT_NEAR(o.position.y, y + 3 * 100 * 0.02f, 1e-3f);
        EXPECT_NE(WingsOf(o).wingAngle, angle);
        ExpectMirroredWings(o);
        EXPECT_EQ(LevelStatistics.NumSleepEnemy, 1);
    }
}

TEST_F(FlyingInsects, TouchingTheBodyCostsItsTakeThroughTheBeeAndSendsItAway)
{
    EnemyObject& o = Make(473, {0, 40, 150});
    Step(o, 2);
    const int take = o.parts[0].take;
    ASSERT_GT(take, 0);
    PlayerPosition = PartAt(o, 0);
    Step(o);
    EXPECT_FLOAT_EQ(WorkingPlayerState.levelHoney, 100.0f - take);
    EXPECT_EQ(LevelStatistics.NumLoseHoney, -take);
    EXPECT_EQ(sounds.Count(SfxBeeToBadMush), 1);
    EXPECT_EQ(o.state, EnemyDying);
    EXPECT_EQ(WorkingPlayerState.kills, 0);
}

TEST_F(FlyingInsects, WithTheBeeStraightBelowTheAimKeepsTheHeadingAndNothingIsNaN)
{
    const struct {
        V bee;
        float expected;
    } cases[] = {
        // High above, so that the bee never touches it; the aim ignores heights.
        {{0, 300, 500}, 0.3f},    // straight below: the heading as it is
        {{50, 300, 500}, Pi / 2}, // straight across
        {{-50, 300, 500}, -Pi / 2},
        {{0, 300, 600}, Pi},      // farther along z: a half turn
        {{0, 300, 400}, 0.0f},
    };
    for (const auto& c : cases) {
        EnemyObject& o = Make(472, {0, 40, 500}, {0, 0.3f, 0});
        Step(o, 2);
        o.phase = 0;
        o.timer = 2.0f;
        ScrollPosition.z = 400;
        PlayerPosition = c.bee;
        Step(o);
        ASSERT_EQ(o.phase, 1);
        EXPECT_NEAR(o.targetHeading, c.expected, 1e-5f) << c.bee.x << " " << c.bee.z;
        for (int i = 0; i < 200 && o.phase == 1; ++i)
            Step(o);
        EXPECT_TRUE(std::isfinite(o.rotation.y));
        EXPECT_TRUE(Finite(o.position));
    }
}

TEST_F(FlyingInsects, AButterflyRisesHigherNeverFiresAndNothingHitsIt)
{
    EnemyObject& o = Make(508, {20, 0, 150}, {0, -0.4f, 0});
    EXPECT_EQ(LevelStatistics.NumEnemy, 0);
    EXPECT_EQ(o.parts[0].alive, 0);
    ASSERT_TRUE(StepUntilState(o, EnemyActing, 400));
    EXPECT_GE(o.position.y, 60.0f);
    EXPECT_EQ(o.rotation.y, 0.0f);
    EXPECT_TRUE(sounds.Played().empty()); // a silent rise

    // It darts from point to point around the view's middle without end.
    PlayerPosition = PartAt(o, 0);
    int darts = 0, lastSub = o.subPhase;
    float widest = 0;
    for (int frame = 0; frame < 1500; ++frame) {
        int shot = ShootAt(PartAt(o, 0));
        PlayerPosition = PartAt(o, 0);
        Step(o);
        EXPECT_EQ(ShotSystem::records[shot].used, 1);
        ShotSystem::records[shot].used = 0;
        if (lastSub != 1 && o.subPhase == 1)
            ++darts;
        lastSub = o.subPhase;
        widest = std::max(widest, std::fabs(WingsOf(o).wingAngle));
        o.position.z = 150; // held ahead of the view
    }
    EXPECT_GE(darts, 3);
    EXPECT_NEAR(widest, 0.4f, 1e-5f);
    EXPECT_EQ(UsedShots(ShotSideEnemy), 0);
    EXPECT_EQ(sounds.Count(SfxEnemyGun01), 0);
    EXPECT_FLOAT_EQ(WorkingPlayerState.levelHoney, 100.0f);
    EXPECT_EQ(o.state, EnemyActing);
}

} // namespace
