// The shot pool: the two sides of 96 slots, flight along the heading, the box a shot lives
// in, the hit sounds and damage by type, and the weapon table from Shot.ini.
#include "app/LogFile.h"
#include "app/Timer.h"
#include "harness/SoundSpy.h"
#include "harness/TempWorkDir.h"
#include "platform/system/IniFile.h"
#include "world/CellManager.h"
#include "world/effects/ParticleSystem.h"
#include "world/effects/ShotSystem.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

// One section for each shot type, in the order of the type numbers. Negative speeds send enemy
// shots towards lower z, against the player's direction. The last section has a damage but no
// speed, to reach the default.
const char* const ShotIniText =
    "[PL_MAIN_GUN_01]\nspeed=300\ngive=5\n"
    "[PL_SECOND_GUN_01]\nspeed=310\ngive=8\n"
    "[PL_SECOND_GUN_02]\nspeed=320\ngive=12\n"
    "[PL_SECOND_GUN_03]\nspeed=330\ngive=20\n"
    "[ENEMY_GUN_STRECOZOID]\nspeed=-100\ngive=3\n"
    "[ENEMY_GUN_02]\nspeed=-110\ngive=4\n"
    "[ENEMY_GUN_03]\nspeed=-120\ngive=6\n"
    "[ENEMY_GUN_04]\n; no speed: the default\ngive=9\n";

// Set-up stops short of ShotSystem::Init, so each test chooses whether Shot.ini exists when the
// weapon table is read.
class ShotSystemTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Tests write Shot.ini under the same relative path, so the cache is emptied before and
        // after each one; values kept from an earlier test could otherwise answer for a file that
        // has changed or isn't there.
        plat::ClearProfileCache();
        ASSERT_EQ(LogFile::Open("LogFile.txt"), 1);
        dir.MakeDir("DATA/Player");
        // Shots live in a box placed from this position. With z at 1000 it reaches from 1000 to
        // 1320, so the usual firing point at z 1100 lies well inside.
        ScrollPosition = {0.0f, 0.0f, 1000.0f};
        FrameSeconds = 0.02f;
    }
    void TearDown() override
    {
        ShotSystem::Destroy();
        LogFile::Forget();
        plat::ClearProfileCache();
    }
    // The file has to be written before Init, which is where the speeds and damages are loaded.
    void InitWithIni()
    {
        ASSERT_TRUE(dir.Write("DATA/Player/Shot.ini", ShotIniText));
        ShotSystem::Init();
    }
    // Counts both sides together; a used slot holds 1 and a free one 0.
    static int LiveShots()
    {
        int n = 0;
        for (const ShotRecord& s : ShotSystem::records)
            n += s.used;
        return n;
    }

    // As a member it is built before SetUp and destroyed after TearDown, so it outlasts the log
    // and the shot system in every test.
    harness::TempWorkDir dir;
};

TEST_F(ShotSystemTest, ReadsSpeedsAndDamagesByTypeWithOneForAMissingKey)
{
    InitWithIni();
    // The last type has no speed key and gets 1, yet its damage of 9 is still read: each key falls
    // back by itself.
    const float speeds[ShotTypeCount] = {300, 310, 320, 330, -100, -110, -120, 1};
    const int damages[ShotTypeCount] = {5, 8, 12, 20, 3, 4, 6, 9};
    for (int t = 0; t < ShotTypeCount; ++t) {
        EXPECT_EQ(ShotSystem::speed[t], speeds[t]) << t;
        EXPECT_EQ(ShotSystem::damage[t], damages[t]) << t;
    }
}

TEST_F(ShotSystemTest, WithoutShotIniEveryShotCreepsAtOneAndDoesOneDamage)
{
    ShotSystem::Init();
    for (int t = 0; t < ShotTypeCount; ++t) {
        EXPECT_EQ(ShotSystem::speed[t], 1.0f) << t;
        EXPECT_EQ(ShotSystem::damage[t], 1) << t;
    }
    int slot = ShotSystem::Fire(ShotSidePlayer, ShotMainGun01, {0, 25, 1100}, {});
    // One second at the default speed of 1 carries the shot from z 1100 to 1101.
    FrameSeconds = 1.0f;
    ShotSystem::Update();
    EXPECT_FLOAT_EQ(ShotSystem::records[slot].position.z, 1101.0f);
    EXPECT_EQ(ShotSystem::Hit(slot, 400), 1);
}

TEST_F(ShotSystemTest, InitFreesEveryShot)
{
    InitWithIni();
    ShotSystem::Fire(ShotSidePlayer, ShotMainGun01, {0, 25, 1100}, {});
    ShotSystem::Fire(ShotSideEnemy, ShotEnemyGun02, {0, 25, 1100}, {});
    ASSERT_EQ(LiveShots(), 2);
    // Init is called again with no Destroy between, and it must clear the slots of both sides.
    ShotSystem::Init();
    EXPECT_EQ(LiveShots(), 0);
}

TEST_F(ShotSystemTest, EachSideFillsOnlyItsOwnSlotsAndAFullSideRefuses)
{
    InitWithIni();
    // The player's slots are the first ones, given out from 0 upwards.
    for (int i = 0; i < PlayerShotSlots; ++i)
        ASSERT_EQ(ShotSystem::Fire(ShotSidePlayer, ShotMainGun01, {0, 25, 1100}, {}), i);
    // The refused shot below has another type, so a write over slot 0 would show in the
    // comparison.
    ShotRecord before = ShotSystem::records[0];
    EXPECT_EQ(ShotSystem::Fire(ShotSidePlayer, ShotSecondGun03, {5, 30, 1200}, {}), -1);
    EXPECT_EQ(ShotSystem::records[0].type, before.type);
    EXPECT_EQ(LiveShots(), PlayerShotSlots); // the enemy side stays free

    // Slot numbers run on across the sides: the enemy's first slot comes straight after the
    // player's last.
    for (int i = PlayerShotSlots; i < ShotSlotCount; ++i)
        ASSERT_EQ(ShotSystem::Fire(ShotSideEnemy, ShotEnemyGun04, {0, 25, 1100}, {}), i);
    EXPECT_EQ(ShotSystem::Fire(ShotSideEnemy, ShotEnemyGun04, {0, 25, 1100}, {}), -1);

    // A slot freed is the next one given.
    ShotSystem::Hit(70, ShotTargetBee);
    EXPECT_EQ(ShotSystem::Fire(ShotSideEnemy, ShotEnemyGun02, {0, 25, 1100}, {}), 70);
}

TEST_F(ShotSystemTest, UnknownSidesAndTypesAreRefusedWithNothingChanged)
{
    InitWithIni();
    // Each case pairs one bad value with a good one: a side just below and just above the valid
    // two, then types just below 0, exactly at the count, and far outside on either end.
    struct Case {
        int side, type;
    } cases[] = {{-1, 0}, {2, 0}, {0, -1}, {0, ShotTypeCount}, {1, 99}, {1, -8}};
    for (const Case& c : cases)
        EXPECT_EQ(ShotSystem::Fire(c.side, c.type, {0, 25, 1100}, {}), -1) << c.side << " " << c.type;
    EXPECT_EQ(LiveShots(), 0);
}

TEST_F(ShotSystemTest, AShotFliesAlongItsHeadingAndNeverRisesOrFalls)
{
    InitWithIni();
    ShotSystem::speed[ShotMainGun01] = 150.0f;
    // The pitch and roll given here must not matter: only the heading's y angle turns the flight.
    // Four steps of 0.25 s at speed 150 make 150 units, from z 1000 to 1150.
    int ahead = ShotSystem::Fire(ShotSidePlayer, ShotMainGun01, {0, 25, 1000}, {0.3f, 0, 0.7f});
    // A quarter turn about y points the flight along +x. Starting at -50, the same 150 units end
    // at x 100, the edge of the box.
    int sideways = ShotSystem::Fire(ShotSidePlayer, ShotMainGun01, {-50, 25, 1100},
                                    {0, std::numbers::pi_v<float> / 2, 0});
    FrameSeconds = 0.25f;
    for (int i = 0; i < 4; ++i)
        ShotSystem::Update();
    const ShotRecord& a = ShotSystem::records[ahead];
    EXPECT_FLOAT_EQ(a.position.x, 0.0f);
    EXPECT_FLOAT_EQ(a.position.y, 25.0f);
    EXPECT_FLOAT_EQ(a.position.z, 1150.0f);
    EXPECT_FLOAT_EQ(a.world.m[3][2], 1150.0f); // the drawn matrix follows
    const ShotRecord& s = ShotSystem::records[sideways];
    ASSERT_EQ(s.used, 1);
    EXPECT_NEAR(s.position.x, 100.0f, 1e-3f);
    EXPECT_NEAR(s.position.z, 1100.0f, 1e-3f);
    EXPECT_FLOAT_EQ(s.position.y, 25.0f);
}

TEST_F(ShotSystemTest, AShotLivesInsideTheBoxAroundTheViewItsEdgesIncluded)
{
    InitWithIni();
    ShotSystem::speed[ShotMainGun01] = 0.0f; // stays where it is put
    // An x other than 0 shows that the box follows the view sideways as well as in depth.
    ScrollPosition = {400.0f, 0.0f, 1000.0f};
    // The box spans 100 to either side of the view in x, 0 to 100 in y, and 0 to 320 ahead in z.
    // Points on an edge live; their partners slightly beyond it are freed by Update.
    struct Case {
        mathx::Vector3 at;
        int lives;
    } cases[] = {
        {{400, 25, 1320}, 1},      {{400, 25, 1320.01f}, 0}, {{400, 25, 1000}, 1},  {{400, 25, 999.99f}, 0},
        {{400, 0, 1100}, 1},       {{400, -0.01f, 1100}, 0}, {{400, 100, 1100}, 1}, {{400, 100.01f, 1100}, 0},
        {{300, 25, 1100}, 1},      {{500, 25, 1100}, 1},     {{299.9f, 25, 1100}, 0}, {{500.1f, 25, 1100}, 0},
    };
    for (const Case& c : cases) {
        int slot = ShotSystem::Fire(ShotSidePlayer, ShotMainGun01, c.at, {});
        ShotSystem::Update();
        EXPECT_EQ(ShotSystem::records[slot].used, c.lives) << c.at.x << " " << c.at.y << " " << c.at.z;
        // Freed by hand, so a shot that survived doesn't take up a slot in the cases that follow.
        ShotSystem::records[slot].used = 0;
    }
}

TEST_F(ShotSystemTest, AHitEndsTheShotWithTheSoundOfWhatItHitAndAnswersItsDamage)
{
    InitWithIni();
    harness::SoundSpy sounds;
    // The damage depends on the shot's type alone: ShotSecondGun02 does 12 to both targets. The
    // target chooses between the two sounds of a player's shot, while an enemy shot sounds the
    // same on 302 and 305.
    struct Case {
        int type, target, sound, damage;
    } cases[] = {
        {ShotSecondGun02, 305, SfxBeeToFlower, 12}, {ShotSecondGun02, 323, SfxBeeToEnemy, 12},
        {ShotMainGun01, 303, SfxBeeToFlower, 5},    {ShotMainGun01, 322, SfxBeeToFlower, 5},
        {ShotMainGun01, 302, SfxBeeToEnemy, 5},     {ShotSecondGun03, 991, SfxBeeToEnemy, 20},
        {ShotEnemyStrecozoid, 302, SfxEnemyToBee, 3}, {ShotEnemyGun02, 302, SfxEnemyToBee, 4},
        {ShotEnemyGun03, 302, SfxEnemyToBee, 6},    {ShotEnemyGun04, 305, SfxEnemyToBee, 9},
    };
    ParticleSystem::Init();
    for (const Case& c : cases) {
        // This relies on the player's types being numbered before the enemy's, with
        // ShotSecondGun03 the last of them.
        int side = c.type <= ShotSecondGun03 ? ShotSidePlayer : ShotSideEnemy;
        int slot = ShotSystem::Fire(side, c.type, {0, 25, 1100}, {});
        // Particles from earlier cases would stand at the same point and be counted as this hit's
        // flash.
        for (ParticleRecord& p : ParticleSystem::records)
            p.used = 0;
        // Cleared after Fire, so the comparison sees only what Hit plays.
        sounds.Clear();
        EXPECT_EQ(ShotSystem::Hit(slot, c.target), c.damage) << c.type << " on " << c.target;
        EXPECT_EQ(sounds.Played(), std::vector<int>{c.sound}) << c.type << " on " << c.target;
        EXPECT_EQ(ShotSystem::records[slot].used, 0);
        // The record keeps its position after it is freed, so it can still be read here.
        EXPECT_FLOAT_EQ(ShotSystem::records[slot].position.z, 1099.0f); // a unit towards the camera
        // The hit flash stands where the shot ended.
        int flashes = 0;
        for (const ParticleRecord& p : ParticleSystem::records)
            flashes += p.used == 1 && p.position.z == 1099.0f && p.position.y == 25.0f;
        EXPECT_GE(flashes, 1) << c.type;
    }
    ParticleSystem::Destroy();
}

TEST_F(ShotSystemTest, ARecordOfNoKnownTypeIsFreedWithoutSoundOrDamage)
{
    InitWithIni();
    harness::SoundSpy sounds;
    int slot = ShotSystem::Fire(ShotSidePlayer, ShotMainGun01, {0, 25, 1100}, {});
    ShotSystem::records[slot].type = 12; // written over by a careless caller
    // Type 12 is past the end of the speed and damage tables, so Hit must check the type before
    // looking up either. The slot is freed all the same.
    EXPECT_EQ(ShotSystem::Hit(slot, 400), 0);
    EXPECT_EQ(ShotSystem::records[slot].used, 0);
    EXPECT_TRUE(sounds.Played().empty());
    // Slot numbers just outside both ends of the pool answer 0 damage.
    EXPECT_EQ(ShotSystem::Hit(-1, 400), 0);
    EXPECT_EQ(ShotSystem::Hit(ShotSlotCount, 400), 0);
}

} // namespace
