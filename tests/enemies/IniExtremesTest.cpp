// Numbers at the ends of what an INI file can say: every reader keeps what it reads inside the
// range its use carries, so that the hits, touches, collections and pick-ups built on them stay
// defined (under the sanitizers an overflow aborts the test).
#include "EnemyFixture.h"

#include "world/LevelIni.h"
#include "world/objects/CaterpillarAndSnail.h"
#include "world/objects/Flower.h"

#include <climits>

namespace {

using V = mathx::Vector3;

// What a file may hold past the int range is read as its end (the platform's atoi saturates).
const char* const Extremes[] = {"-2147483648", "2147483647", "-99999999999", "99999999999"};

bool Negative(const std::string& text) { return text[0] == '-'; }

// Shot.ini's sections, one for each gun.
const char* const ShotSections[] = {"PL_MAIN_GUN_01",       "PL_SECOND_GUN_01", "PL_SECOND_GUN_02", "PL_SECOND_GUN_03",
                                    "ENEMY_GUN_STRECOZOID", "ENEMY_GUN_02",     "ENEMY_GUN_03",     "ENEMY_GUN_04"};

class IniExtremesTest : public EnemyFixture {
protected:
    void SetUp() override
    {
        EnemyFixture::SetUp();
        dir.MakeDir("DATA/Player");
        UseEveryKindsMesh();
    }
    void TearDown() override
    {
        ShotSystem::Destroy();
        BonusSistem::Destroy();
        EnemyFixture::TearDown();
    }

    // Every key of every INI file the game reads, set to one text.
    void WriteEveryIni(const std::string& v)
    {
        std::string enemy;
        for (const char* s : {"EN_BUG_EARTH_01", "EN_SNAIL_01", "EN_FLOWER_01", "BOSS_01"})
            enemy += std::string("[") + s + "]\nhave=" + v + "\ntake=" + v + "\ngive=" + v + "\neat=" + v + "\n";
        dir.Write("DATA/Enemy/Enemy.ini", enemy);
        std::string shot;
        for (const char* s : ShotSections)
            shot += std::string("[") + s + "]\nspeed=" + v + "\ngive=" + v + "\n";
        dir.Write("DATA/Player/Shot.ini", shot);
        std::string bonus;
        for (int k = 1; k <= 4; ++k)
            bonus += "[EN_BONUS_0" + std::to_string(k) + "]\ngive=" + v + "\n";
        dir.Write("DATA/Player/Bonus.ini", bonus);
        std::string level;
        for (const char* s : {"LEVEL_01", "TOTAL_HONEY", "UPDATE_01_TOTAL", "UPDATE_04_TOTAL"})
            level += std::string("[") + s + "]\ncollect=" + v + "\n";
        dir.Write("DATA/LevelData/level.ini", level);
        plat::ClearProfileCache();
    }

    // A walker's and a flower's Enemy.ini sections with the texts given, and Shot.ini's damage.
    void WriteValues(const std::string& have, const std::string& take, const std::string& give,
                     const std::string& damage = "5")
    {
        WriteEnemyIni("[EN_BUG_EARTH_01]\nhave=" + have + "\ntake=" + take + "\n[EN_FLOWER_01]\ngive=" + give +
                      "\nhave=40\n");
        std::string shot;
        for (const char* s : ShotSections)
            shot += std::string("[") + s + "]\nspeed=300\ngive=" + damage + "\n";
        dir.Write("DATA/Player/Shot.ini", shot);
        plat::ClearProfileCache();
        ShotSystem::Init();
    }
};

// An amount (health, honey, damage, a share, a target) is never below 0 and never beyond ten
// million, which a float holds exactly and two hundred of which still add up inside an int; a
// speed keeps its sign.
TEST_F(IniExtremesTest, EveryReaderKeepsTheExtremesInsideItsRange)
{
    for (const char* text : Extremes) {
        SCOPED_TRACE(text);
        Reset();
        WriteEveryIni(text);
        const int amount = Negative(text) ? 0 : 10000000;
        const float speed = Negative(text) ? -10000000.0f : 10000000.0f;

        for (const char* key : {"have", "take", "give", "eat"})
            EXPECT_EQ(EnemyObject::ReadEnemyIni("EN_BUG_EARTH_01", key), amount) << key;
        ShotSystem::Init();
        for (int t = 0; t < ShotTypeCount; ++t) {
            EXPECT_EQ(ShotSystem::speed[t], speed) << "shot type " << t;
            EXPECT_EQ(ShotSystem::damage[t], amount) << "shot type " << t;
        }
        BonusSistem::Init();
        for (int k = 1; k <= 4; ++k)
            EXPECT_EQ(BonusSistem::give[k], amount) << "bonus kind " << k;
        for (const char* s : {"LEVEL_01", "TOTAL_HONEY", "UPDATE_01_TOTAL", "UPDATE_04_TOTAL"})
            EXPECT_EQ(LevelIni::Collect(s), amount) << s;

        // The kinds store what the reader gave.
        Place(486, {-60, 0, 100}); // EN_BUG_EARTH_01
        Place(303, {0, 0, 100});   // EN_FLOWER_01
        Place(464, {60, 0, 100});  // EN_SNAIL_01
        Populate();
        EXPECT_EQ(Object(0).parts[0].health, amount);
        EXPECT_EQ(Object(0).parts[0].take, amount);
        const Flower& flower = As<Flower>(1);
        EXPECT_EQ(flower.honeyGive, static_cast<float>(amount));
        EXPECT_EQ(flower.honeyCapacity, Negative(text) ? 1.0f : 10000000.0f); // a capacity is never below 1
        EXPECT_EQ(LevelStatistics.NumHoney, amount);
        EXPECT_EQ(As<Snail>(2).eatPercent, static_cast<float>(amount));
    }
}

// Values a file gives that the int range cannot carry once a hit, a touch or a collection adds
// to them.
TEST_F(IniExtremesTest, HitsAndTouchesOnExtremeHealthTakeAndDamageStayDefined)
{
    // The lowest health a file can give, and one hit.
    WriteValues("-2147483648", "5", "12");
    Place(486, {0, 0, 100});
    Populate();
    Step(2);
    ShootAt({0, 10, 100});
    Step();
    EXPECT_EQ(Object(0).state, EnemyDying) << "a health read as 0 goes below it with the hit";
    EXPECT_EQ(WorkingPlayerState.kills, 1);

    // The lowest damage a file can give against an ordinary health.
    Reset();
    WriteValues("20", "5", "12", "-2147483648");
    Place(486, {0, 0, 100});
    Populate();
    Step(2);
    ShootAt({0, 10, 100});
    Step();
    EXPECT_EQ(Object(0).parts[0].health, 20) << "no damage below 0: the hit takes nothing";
    EXPECT_EQ(Object(0).parts[0].alive, 1);

    // The lowest take a file can give, and the bee's touch.
    Reset();
    WriteValues("20", "-2147483648", "12");
    WorkingPlayerState.levelHoney = 30.0f;
    Place(486, {0, 0, 100});
    Populate();
    Step(2);
    PlayerPosition = {0, 10, 100};
    Step();
    EXPECT_EQ(Object(0).state, EnemyDying);
    EXPECT_EQ(LevelStatistics.NumLoseHoney, 0);
    EXPECT_EQ(WorkingPlayerState.levelHoney, 30.0f) << "a touch never gives honey";
}

TEST_F(IniExtremesTest, FlowersOfExtremeGiveCountCollectAndLeaveInsideTheRange)
{
    const struct {
        const char* give;
        int perFlower; // NumHoney of each
        int collected; // at the half fill of a flower never shot
    } cases[] = {
        {"2147483647", 10000000, 5000000},
        {"-2147483648", 0, 0},
        {"12", 12, 6}, // an ordinary one, for comparison
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.give);
        Reset();
        WriteValues("20", "5", c.give);
        WorkingPlayerState.levelHoney = 0.0f;
        WorkingPlayerState.honeyCapacity = 1e9f;
        Place(303, {0, 0, 100});
        Place(303, {0, 0, 300}); // a second: the sum of two
        Populate();
        EXPECT_EQ(LevelStatistics.NumHoney, 2 * c.perFlower);
        Step(2);
        PlayerPosition = {0, 20, 100};
        Step();
        EXPECT_EQ(LevelStatistics.NumCollecteHoney, c.collected);
        EXPECT_EQ(WorkingPlayerState.levelHoney, static_cast<float>(c.collected));
        // The second leaves the update window with its nectar.
        PlayerPosition = {0, 25, -1000};
        ScrollPosition = {0, 0, 2000};
        Step();
        EXPECT_EQ(LevelStatistics.NumNotCollecteHoney, c.perFlower);
        ScrollPosition = {0, 0, 0};
    }
}

TEST_F(IniExtremesTest, APickUpOfTheLargestBonusGiveStaysInsideTheRange)
{
    WriteEveryIni("99999999999");
    BonusSistem::Init();
    WorkingPlayerState.cartridges = 200;
    WorkingPlayerState.levelHoney = 0.0f;
    LevelStatistics.NumCollecteHoney = 7;
    BonusSistem::Collect(BonusCartridges);
    EXPECT_EQ(WorkingPlayerState.cartridges, 10000200);
    BonusSistem::Collect(BonusHoneyLarge);
    EXPECT_EQ(LevelStatistics.NumCollecteHoney, 10000007);
    EXPECT_EQ(WorkingPlayerState.levelHoney, 10000000.0f);
}

} // namespace
