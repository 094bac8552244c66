// The INI files hold playable values, read the way the game reads them.
#include "GeneratedSet.h"

#include "platform/system/IniFile.h"
#include "tools/datagen/IniValues.h"

#include <gtest/gtest.h>

#include <cstdio>

using namespace datagentest;
using datagen::Numbered;

namespace {

// The game's reading: a missing key gives the default text, converted with atoi.
int Value(const char* file, const std::string& section, const char* key, const char* fallback = "-99999")
{
    // The default -99999 makes a missing key fail: it breaks at least one check made on each key
    // here. An enemy speed of -99999, for one, passes the test for -80 or less but fails the one
    // for -150 or more.
    char buffer[1024];
    plat::ReadProfileString(Root() + "/" + file, section, key, fallback, buffer, sizeof buffer);
    return plat::SafeAtoi(buffer);
}

} // namespace

TEST(IniFiles, ShotsFlyTheRightWayWithPlayableDamage)
{
    // The sign of the speed is the direction along z, so the bee's guns need positive speeds and
    // the enemies' guns negative ones. Both ends of each range are allowed.
    const char* bee[] = {"PL_MAIN_GUN_01", "PL_SECOND_GUN_01", "PL_SECOND_GUN_02", "PL_SECOND_GUN_03"};
    const char* enemy[] = {"ENEMY_GUN_STRECOZOID", "ENEMY_GUN_02", "ENEMY_GUN_03", "ENEMY_GUN_04"};
    for (const char* s : bee) {
        EXPECT_GE(Value("DATA/Player/Shot.ini", s, "speed"), 250) << s;
        EXPECT_LE(Value("DATA/Player/Shot.ini", s, "speed"), 350) << s;
        EXPECT_GE(Value("DATA/Player/Shot.ini", s, "give"), 5) << s;
        EXPECT_LE(Value("DATA/Player/Shot.ini", s, "give"), 20) << s;
    }
    for (const char* s : enemy) {
        EXPECT_LE(Value("DATA/Player/Shot.ini", s, "speed"), -80) << s;
        EXPECT_GE(Value("DATA/Player/Shot.ini", s, "speed"), -150) << s;
        EXPECT_GE(Value("DATA/Player/Shot.ini", s, "give"), 2) << s;
        EXPECT_LE(Value("DATA/Player/Shot.ini", s, "give"), 10) << s;
    }
    // Sections count from 1 and the array from 0, so section number 3 is held against bonus[2],
    // which is 20.
    const int bonus[4] = {5, 10, 20, 25};
    for (int k = 1; k <= 4; ++k)
        EXPECT_EQ(Value("DATA/Player/Bonus.ini", Numbered("EN_BONUS_", k), "give"), bonus[k - 1]);
}

TEST(IniFiles, EnemiesHaveHealthAndContactDamage)
{
    // A boss's contact damage is one fixed value, above the 15 that the families below may reach
    // at most.
    for (int b = 1; b <= 5; ++b) {
        EXPECT_GE(Value("DATA/Enemy/Enemy.ini", Numbered("BOSS_", b), "have"), 300);
        EXPECT_LE(Value("DATA/Enemy/Enemy.ini", Numbered("BOSS_", b), "have"), 600);
        EXPECT_EQ(Value("DATA/Enemy/Enemy.ini", Numbered("BOSS_", b), "take"), 20);
    }
    // Each prefix comes with the number of its sections, numbered from 1 without gaps; together
    // they make 52 sections. A family that grows needs its count raised here, or its new sections
    // go unchecked.
    const std::pair<const char*, int> families[] = {
        {"EN_BUG_EARTH_", 4}, {"EN_SPIDER_EARTH_", 4}, {"EN_VODOMER_", 4}, {"EN_WATER_BUG_", 4}, {"EN_CATERPILLAR_", 6},
        {"EN_SNAIL_", 6},     {"EN_STREKOZOID_", 4},   {"EN_FLY_BUG_", 4}, {"EN_FLYTRAP_", 4},   {"EN_MUSHROOM_", 10},
        {"EN_ROSYANKA_", 2},
    };
    for (auto [prefix, count] : families)
        for (int i = 1; i <= count; ++i) {
            std::string s = Numbered(prefix, i);
            EXPECT_GE(Value("DATA/Enemy/Enemy.ini", s, "have"), 15) << s;
            EXPECT_LE(Value("DATA/Enemy/Enemy.ini", s, "have"), 40) << s;
            EXPECT_GE(Value("DATA/Enemy/Enemy.ini", s, "take"), 5) << s;
            EXPECT_LE(Value("DATA/Enemy/Enemy.ini", s, "take"), 15) << s;
        }
    for (int i = 1; i <= 6; ++i)
        EXPECT_EQ(Value("DATA/Enemy/Enemy.ini", Numbered("EN_SNAIL_", i), "eat"), 10);
    // Strictly more than 1, because a flower type without a section of its own reads 1 for both
    // values and must not pass here.
    for (int f = 1; f <= 11; ++f) {
        EXPECT_GT(Value("DATA/Enemy/Enemy.ini", Numbered("EN_FLOWER_", f), "give"), 1);
        EXPECT_GT(Value("DATA/Enemy/Enemy.ini", Numbered("EN_FLOWER_", f), "have"), 1);
    }
}

TEST(IniFiles, LevelTargetsRise)
{
    // Starting from 0 also demands that the first target is positive. Equal neighbours fail, as
    // the comparison is strict.
    int previous = 0;
    for (int n = 1; n <= 10; ++n) {
        int collect = Value("DATA/LevelData/level.ini", Numbered("LEVEL_", n), "collect");
        EXPECT_GT(collect, previous) << "LEVEL_" << n;
        previous = collect;
    }
    EXPECT_GT(Value("DATA/LevelData/level.ini", "TOTAL_HONEY", "collect"), 0);
    // The update totals are a sequence of their own, so the level targets must not carry over into
    // it.
    previous = 0;
    for (int w = 1; w <= 4; ++w) {
        // The number stands between two fixed pieces of the section name, so the name is joined
        // here.
        int total = Value("DATA/LevelData/level.ini", "UPDATE_" + Numbered("", w) + "_TOTAL", "collect");
        EXPECT_GT(total, previous) << "UPDATE_" << w;
        previous = total;
    }
}
