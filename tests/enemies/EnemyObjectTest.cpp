// The enemy-layer base: what Setup leaves, the state machine's first frames, the hit tests
// of the bee's shots and of the bee in each collision mode, firing from the muzzles, the
// motion step and the Enemy.ini convention.
#include "EnemyFixture.h"

#include "engine/LightManager.h"
#include "harness/SoundSpy.h"
#include "world/objects/PlacementMatrix.h"

#include <cmath>

namespace {

using V = mathx::Vector3;

class EnemyObjectTest : public EnemyFixture {
protected:
    void SetUp() override
    {
        EnemyFixture::SetUp();
        PlayerRadius = 5.0f; // a small bee: the contact cases sit on the parts' edges
    }
};

TEST_F(EnemyObjectTest, SetupLeavesEveryPartHiddenDeadAndPosedAsTheObject)
{
    probe.state = 3;
    probe.phase = probe.counter = 9;
    probe.timer = probe.moveTimer = 2.5f;
    probe.zzzSoundPlayed = 1;
    ASSERT_EQ(probe.Setup(3, 0, 10, 20, 30, 0.1f, 0.2f, 0.3f, 486), 1);
    EXPECT_EQ(probe.state, EnemyNew);
    EXPECT_EQ(probe.collisionMode, CollisionBox);
    EXPECT_EQ(probe.active, 0);
    EXPECT_EQ(probe.collisionChecks, 0);
    EXPECT_EQ(probe.phase + probe.counter, 0);
    EXPECT_EQ(probe.timer + probe.moveTimer, 0.0f);
    EXPECT_EQ(probe.zzzSoundPlayed, 1); // only the constructor clears it
    EXPECT_EQ(probe.typeId, 486);
    EXPECT_EQ(probe.attachPoints, nullptr);

    // The world matrix turns x, then y, then z, then moves.
    V p = mathx::Vec3TransformCoord({1, 0, 0}, probe.world);
    V expected = mathx::Vec3TransformCoord(
        mathx::Vec3TransformCoord(mathx::Vec3TransformCoord({1, 0, 0}, mathx::RotationY(0.2f)), mathx::RotationZ(0.3f)),
        mathx::Translation(10, 20, 30));
    EXPECT_NEAR(p.x, expected.x, 1e-5f);
    EXPECT_NEAR(p.y, expected.y, 1e-5f);
    EXPECT_NEAR(p.z, expected.z, 1e-5f);

    for (int i = 0; i < 3; ++i) {
        const EnemyObjectPart& part = probe.parts[i];
        EXPECT_EQ(part.visible, 0);
        EXPECT_EQ(part.alive, 0);
        EXPECT_EQ(part.health, 10);
        EXPECT_EQ(part.shadowSlot, NoShadow);
        EXPECT_FLOAT_EQ(part.pose.y, 0.2f);
        EXPECT_EQ(part.worldPosition.z, 30.0f);
        EXPECT_EQ(part.world.m[3][0], probe.world.m[3][0]);
    }
    EXPECT_EQ(probe.gaugeMatrix.m[0][0], 1.0f);
}

TEST_F(EnemyObjectTest, TheFirstUpdateOnlyWakesTheObject)
{
    Build({0, 0, 100}, {shapes::Cube()}, {-10, 0, -10}, {10, 20, 10});
    probe.state = EnemyNew;
    probe.active = 0;
    probe.collisionChecks = 0;
    int slot = ShootAt({0, 10, 100});
    probe.Update();
    EXPECT_EQ(probe.active, 1);
    EXPECT_EQ(probe.collisionChecks, 1);
    EXPECT_EQ(probe.state, EnemyWaiting);
    EXPECT_TRUE(probe.calls.empty());
    EXPECT_EQ(ShotSystem::records[slot].used, 1); // not tested on this frame

    probe.Update();
    EXPECT_EQ(ShotSystem::records[slot].used, 0);
    EXPECT_EQ(probe.calls.back(), "Wait");
}

TEST_F(EnemyObjectTest, EachStateRunsItsOperationAndAnyOtherValueNothing)
{
    Build({0, 0, 100}, {shapes::Cube()}, {-10, 0, -10}, {10, 20, 10});
    const struct {
        int state;
        const char* call;
    } cases[] = {{EnemyWaiting, "Wait"}, {EnemyPreparing, "Prepare"}, {EnemyActing, "Act"},
                 {EnemyDying, "Die"},    {EnemyBeaten, "Sleep"},      {6, nullptr},
                 {-1, nullptr}};
    for (const auto& c : cases) {
        probe.calls.clear();
        probe.state = c.state;
        probe.Update();
        if (c.call)
            EXPECT_EQ(probe.calls, std::vector<std::string>{c.call}) << c.state;
        else
            EXPECT_TRUE(probe.calls.empty()) << c.state;
    }
}

TEST_F(EnemyObjectTest, APartLeftAtZeroHealthStaysAliveTheNextHitShootsItOff)
{
    Build({0, 0, 100}, {shapes::Cube(), shapes::Cube({30, 10, 0})}, {-10, 0, -10}, {40, 20, 10});
    probe.parts[1].health = 10; // two shots of 5 leave it at 0
    for (int shot = 0; shot < 2; ++shot) {
        ShootAt({30, 10, 100});
        probe.CheckCollisions();
    }
    EXPECT_EQ(probe.parts[1].health, 0);
    EXPECT_EQ(probe.parts[1].alive, 1);
    EXPECT_EQ(probe.parts[1].visible, 1);

    ShootAt({30, 10, 100});
    probe.CheckCollisions();
    EXPECT_EQ(probe.parts[1].alive, 0);
    EXPECT_EQ(probe.parts[1].visible, 0);
    EXPECT_EQ(probe.calls, std::vector<std::string>{"Notify 9"});
    // Another part only: no kill, the object keeps its state.
    EXPECT_EQ(probe.state, EnemyWaiting);
    EXPECT_EQ(WorkingPlayerState.kills, 0);
    EXPECT_FLOAT_EQ(probe.parts[1].worldPosition.x, 30.0f);
    EXPECT_FLOAT_EQ(probe.parts[1].worldPosition.z, 100.0f);
}

TEST_F(EnemyObjectTest, ShootingOffPartZeroCountsAKillAndDiesInTheSameFrame)
{
    LightManager::Init();
    Build({0, 0, 100}, {shapes::Cube()}, {-10, 0, -10}, {10, 20, 10});
    probe.parts[0].health = 3;
    probe.phase = probe.step = 4;
    probe.timer = 1.0f;
    ShootAt({0, 10, 100});
    probe.Update();
    EXPECT_EQ(probe.state, EnemyDying);
    EXPECT_EQ(WorkingPlayerState.kills, 1);
    EXPECT_EQ(WorkingPlayerState.countersChanged, 1);
    EXPECT_EQ(probe.step, 0);
    EXPECT_EQ(probe.phase, 0);
    EXPECT_EQ(probe.timer, 0.0f);
    EXPECT_EQ(probe.calls, (std::vector<std::string>{"Notify 9", "Die"}));
    EXPECT_EQ(LightSlots[2].active, 1); // the flash where the part came off
}

TEST_F(EnemyObjectTest, AShotHitsOnlyTheLowestAliveOfTheOverlappingPartsAndIsSpentEvenIfItSurvives)
{
    Build({0, 0, 100}, {shapes::Cube(), shapes::Cube(), shapes::Cube()}, {-10, 0, -10}, {10, 20, 10});
    probe.parts[0].alive = 0;
    int slot = ShootAt({0, 10, 100});
    ShootAt({0, 10, 105}); // a second shot in the same frame takes the same part
    probe.CheckCollisions();
    EXPECT_EQ(ShotSystem::records[slot].used, 0);
    EXPECT_EQ(probe.parts[0].health, 10);
    EXPECT_EQ(probe.parts[1].health, 0);
    EXPECT_EQ(probe.parts[2].health, 10);
    EXPECT_EQ(probe.parts[1].alive, 1);
}

// Shots against one part of box 0..20 in y and its sphere (centre y 10, radius 10) in each
// mode, the object's bounds reaching y 0..20.
TEST_F(EnemyObjectTest, ShotTestsAtTheEdgesOfEachCollisionMode)
{
    const struct {
        int mode;
        V shot;
        bool hit;
    } cases[] = {
        // Box: the bounds in all three axes, then the part's box in x and z only, all inclusive.
        {CollisionBox, {10, 20, 110}, true},
        {CollisionBox, {-10, 0, 90}, true},
        {CollisionBox, {10.01f, 10, 100}, false},
        {CollisionBox, {0, 20.01f, 100}, false}, // above the bounds, inside the part's x and z
        {CollisionBox, {0, -0.01f, 100}, false},
        // Sphere: the bounds ignore height; the spheres (radius 10 + 1) decide.
        {CollisionSphere, {0, 20.5f, 100}, true},
        {CollisionSphere, {0, 21.0f, 100}, false}, // exactly touching: no hit
        {CollisionSphere, {0, 10, 110}, true},     // on the bounds' edge, 10 from the centre
        {CollisionSphere, {10.01f, 10, 100}, false},
        // Neither a trigger nor any other mode is shot at.
        {CollisionTrigger, {0, 10, 100}, false},
        {CollisionNone, {0, 10, 100}, false},
        {7, {0, 10, 100}, false},
    };
    for (const auto& c : cases) {
        Build({0, 0, 100}, {shapes::Cube()}, {-10, 0, -10}, {10, 20, 10}, c.mode);
        int slot = ShootAt(c.shot);
        probe.CheckCollisions();
        EXPECT_EQ(ShotSystem::records[slot].used == 0, c.hit)
            << "mode " << c.mode << " at " << c.shot.x << " " << c.shot.y << " " << c.shot.z;
        ShotSystem::records[slot].used = 0;
        probe.Release();
    }
}

TEST_F(EnemyObjectTest, TheBoxDoesNotTurnWithTheObject)
{
    Build({0, 0, 100}, {{{-30, 0, -2}, {30, 20, 2}, 0, 0, 30}}, {-30, 0, -30}, {30, 20, 30});
    probe.rotation.y = 1.5707963f; // a quarter turn: the model now lies along z
    probe.world = PlacementMatrix(probe.rotation, probe.position);
    int alongX = ShootAt({25, 10, 100});
    int alongZ = ShootAt({0, 10, 125});
    probe.CheckCollisions();
    EXPECT_EQ(ShotSystem::records[alongX].used, 0);
    EXPECT_EQ(ShotSystem::records[alongZ].used, 1);
}

TEST_F(EnemyObjectTest, TouchingKillsEveryTouchedPartAndCostsItsTakeEachTime)
{
    harness::SoundSpy sounds;
    Build({0, 0, 100}, {shapes::Cube(), shapes::Cube(), shapes::Cube({100, 10, 0})}, {-10, 0, -10}, {110, 20, 10});
    probe.parts[1].take = 4;
    WorkingPlayerState.levelHoney = 50.0f;
    PlayerPosition = {0, 500, 100}; // far above: the box mode ignores height
    probe.Update();
    EXPECT_EQ(probe.parts[0].alive + probe.parts[1].alive, 0);
    EXPECT_EQ(probe.parts[0].health, -1);
    EXPECT_EQ(probe.parts[1].visible, 0);
    EXPECT_EQ(probe.parts[2].alive, 1); // not under the bee
    EXPECT_EQ(WorkingPlayerState.levelHoney, 50.0f - 7.0f - 4.0f);
    EXPECT_EQ(LevelStatistics.NumLoseHoney, -11);
    EXPECT_EQ(WorkingPlayerState.countersChanged, 1);
    // Touching part 0 beats the object without a kill, with its own sound.
    EXPECT_EQ(probe.state, EnemyDying);
    EXPECT_EQ(WorkingPlayerState.kills, 0);
    EXPECT_EQ(sounds.Played(), std::vector<int>{SfxBeeToBadMush});
    EXPECT_EQ(probe.calls, std::vector<std::string>{"Die"});
}

TEST_F(EnemyObjectTest, AProtectedBeeLosesNoHoneyButTheTouchedPartStillDies)
{
    Build({0, 0, 100}, {shapes::Cube()}, {-10, 0, -10}, {10, 20, 10});
    WorkingPlayerState.levelHoney = 3.0f;
    Player::repairing = 1;
    PlayerPosition = {0, 25, 100};
    probe.CheckCollisions();
    EXPECT_EQ(probe.parts[0].alive, 0);
    EXPECT_EQ(WorkingPlayerState.levelHoney, 3.0f);
    EXPECT_EQ(LevelStatistics.NumLoseHoney, 0);

    // Unprotected, a take larger than the honey left empties it and the statistic counts all.
    Player::repairing = 0;
    Player::LoseHoney(5);
    EXPECT_EQ(WorkingPlayerState.levelHoney, 0.0f);
    EXPECT_EQ(LevelStatistics.NumLoseHoney, -5);
}

TEST_F(EnemyObjectTest, BeeContactAtTheEdgesOfEachMode)
{
    const struct {
        int mode;
        V bee;
        bool touched;
    } cases[] = {
        {CollisionBox, {10, 25, 110}, true},
        {CollisionBox, {10.01f, 25, 100}, false},
        {CollisionBox, {0, -300, 90}, true},
        // Bee radius 5, part radius 10: touching at 15 is no contact.
        {CollisionSphere, {0, 24.99f, 100}, true},
        {CollisionSphere, {0, 25, 100}, false},
        {CollisionSphere, {0, 10, 110}, true},
        {CollisionSphere, {10.5f, 10, 100}, false}, // outside the bounds in x
        {CollisionNone, {0, 10, 100}, false},
    };
    for (const auto& c : cases) {
        Build({0, 0, 100}, {shapes::Cube()}, {-10, 0, -10}, {10, 20, 10}, c.mode);
        PlayerPosition = c.bee;
        probe.CheckCollisions();
        EXPECT_EQ(probe.parts[0].alive == 0, c.touched)
            << "mode " << c.mode << " bee at " << c.bee.x << " " << c.bee.y << " " << c.bee.z;
        probe.Release();
    }
}

TEST_F(EnemyObjectTest, ATriggerPreparesOnEveryFrameTheBeeIsOverItButNeverWhenBeaten)
{
    Build({0, 0, 100}, {shapes::Cube()}, {-10, 0, -10}, {10, 20, 10}, CollisionTrigger);
    PlayerPosition = {5, 25, 95};
    probe.state = EnemyActing;
    probe.Update();
    probe.Update();
    EXPECT_EQ(probe.calls, (std::vector<std::string>{"Prepare", "Act", "Prepare", "Act"}));
    EXPECT_EQ(probe.parts[0].alive, 1); // a trigger takes no honey and loses no part

    probe.calls.clear();
    probe.state = EnemyBeaten;
    probe.Update();
    EXPECT_EQ(probe.calls, std::vector<std::string>{"Sleep"});

    probe.calls.clear();
    probe.state = EnemyActing;
    PlayerPosition = {10.01f, 25, 95};
    probe.Update();
    EXPECT_EQ(probe.calls, std::vector<std::string>{"Act"});
}

TEST_F(EnemyObjectTest, AHittableCountBeyondThePartsTestsOnlyThePartsThere)
{
    Build({0, 0, 100}, {shapes::Cube(), shapes::Cube()}, {-10, 0, -10}, {10, 20, 10});
    probe.parts[0].alive = probe.parts[1].alive = 0;
    probe.hittableCount = 6; // what the kind asks for; the mesh had two
    int slot = ShootAt({0, 10, 100});
    PlayerPosition = {0, 25, 100};
    probe.CheckCollisions();
    EXPECT_EQ(ShotSystem::records[slot].used, 1);

    probe.hittableCount = -2;
    probe.parts[0].alive = 1;
    probe.CheckCollisions();
    EXPECT_EQ(ShotSystem::records[slot].used, 1);
    EXPECT_EQ(probe.parts[0].alive, 1);
}

TEST_F(EnemyObjectTest, EveryMuzzleOfTheKeyFiresOneShotAlongTheHeading)
{
    ShotSystem::speed[ShotEnemyGun02] = -100.0f;
    Build({0, 0, 200}, {shapes::Cube()}, {-10, 0, -10}, {10, 20, 10}, CollisionBox, 3);
    probe.attachPoints[0] = {4, -5, 12, 3};
    probe.attachPoints[1] = {3, 0, 12, 3};
    probe.attachPoints[2] = {4, 5, 12, 3};
    probe.rotation.y = 0.5f;
    probe.world = PlacementMatrix(probe.rotation, probe.position);
    probe.FireFromAttachPoints(4, ShotEnemyGun02);

    std::vector<int> fired;
    for (int s = 0; s < ShotSlotCount; ++s)
        if (ShotSystem::records[s].used)
            fired.push_back(s);
    ASSERT_EQ(fired, (std::vector<int>{64, 65}));
    V muzzle = mathx::Vec3TransformCoord({5, 12, 3}, probe.world);
    const ShotRecord& second = ShotSystem::records[65];
    EXPECT_FLOAT_EQ(second.position.x, muzzle.x);
    EXPECT_FLOAT_EQ(second.position.z, muzzle.z);
    EXPECT_EQ(second.type, ShotEnemyGun02);
    EXPECT_NEAR(second.velocity.x, std::sin(0.5f) * -100.0f, 1e-4f);
    EXPECT_NEAR(second.velocity.z, std::cos(0.5f) * -100.0f, 1e-4f);

    // No point of the key fires nothing; a full enemy side refuses without complaint.
    probe.FireFromAttachPoints(7, ShotEnemyGun02);
    for (int s = 66; s < ShotSlotCount; ++s)
        ShotSystem::records[s].used = 1;
    probe.FireFromAttachPoints(4, ShotEnemyGun02);
    for (int s = 0; s < PlayerShotSlots; ++s)
        EXPECT_EQ(ShotSystem::records[s].used, 0);
}

TEST_F(EnemyObjectTest, IntegrateMovesThePositionTheBoundsAndTheMatrix)
{
    Build({0, 0, 100}, {shapes::Cube()}, {-10, 0, -10}, {10, 20, 10});
    probe.velocity = {10, 0, -50};
    probe.angularVelocity = {0, 1, 0};
    FrameSeconds = 0.5f;
    probe.Integrate();
    EXPECT_FLOAT_EQ(probe.position.x, 5.0f);
    EXPECT_FLOAT_EQ(probe.position.z, 75.0f);
    EXPECT_FLOAT_EQ(probe.boundsLow.x, -5.0f);
    EXPECT_FLOAT_EQ(probe.boundsHigh.z, 85.0f);
    EXPECT_FLOAT_EQ(probe.rotation.y, 0.5f);
    EXPECT_FLOAT_EQ(probe.world.m[3][2], 75.0f);
    EXPECT_FLOAT_EQ(Dist3(0, 0, 0, 3, 4, 12), 13.0f);
}

TEST_F(EnemyObjectTest, EnemyIniGivesOneForAMissingFileSectionOrKey)
{
    EXPECT_EQ(EnemyObject::ReadEnemyIni("EN_BUG_EARTH_01", "have"), 1);
    dir.MakeDir("DATA/Enemy");
    ASSERT_TRUE(dir.Write("DATA/Enemy/Enemy.ini", "[EN_BUG_EARTH_01]\nhave = 25\ntake=12abc\n[BOSS_01]\nhave=-3\n"));
    plat::ClearProfileCache();
    EXPECT_EQ(EnemyObject::ReadEnemyIni("en_bug_earth_01", "HAVE"), 25);
    EXPECT_EQ(EnemyObject::ReadEnemyIni("EN_BUG_EARTH_01", "take"), 12);
    EXPECT_EQ(EnemyObject::ReadEnemyIni("EN_BUG_EARTH_01", "eat"), 1);
    EXPECT_EQ(EnemyObject::ReadEnemyIni("EN_SNAIL_01", "have"), 1);
    EXPECT_EQ(EnemyObject::ReadEnemyIni("BOSS_01", "have"), 0) << "an amount is never below 0";
}

} // namespace
