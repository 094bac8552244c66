/*
 * Supplies the numbers for the INI files, from fixed tables and from linear formulas for flowers
 * and levels. ShotTable and EnemyTable build their rows on the first call and return a reference
 * to that one static copy. EnemyTable takes its flower rows from FlowerGive and FlowerCapacity,
 * and TotalHoneyTarget sums LevelTarget, so changing a formula changes those results too.
 */
#include "tools/datagen/IniValues.h"

#include <cstdio>

namespace datagen {

std::string Numbered(const char* prefix, int n)
{
    char buf[64];
    // Pads to at least two digits; a result longer than 63 characters would be cut to fit.
    std::snprintf(buf, sizeof buf, "%s%02d", prefix, n);
    return buf;
}

const std::vector<ShotValues>& ShotTable()
{
    // The bee's shots fly ahead; the enemies' need a negative speed to come towards the bee.
    static const std::vector<ShotValues> t = {
        {"PL_MAIN_GUN_01", 300, 10},       {"PL_SECOND_GUN_01", 320, 8}, {"PL_SECOND_GUN_02", 350, 6},
        {"PL_SECOND_GUN_03", 260, 20},     {"ENEMY_GUN_STRECOZOID", -120, 4}, {"ENEMY_GUN_02", -100, 5},
        {"ENEMY_GUN_03", -90, 6},          {"ENEMY_GUN_04", -140, 8},
    };
    return t;
}

int BonusGive(int kind)
{
    // Entry 0 only fills the slot below kind 1. The index is not checked, so kind must stay within
    // 0..4.
    static const int give[5] = {0, 5, 10, 20, 25};
    return give[kind];
}

int FlowerGive(int flower) { return 6 + flower; }

int FlowerCapacity(int flower) { return 30 + 3 * flower; }

int LevelTarget(int level) { return 70 + 10 * level; }

int TotalHoneyTarget()
{
    // Targets run from 80 to 170, which makes the total 1250.
    int sum = 0;
    for (int n = 1; n <= 10; ++n)
        sum += LevelTarget(n);
    return sum;
}

int WeaponUnlockTotal(int weapon)
{
    static const int totals[5] = {0, 60, 200, 450, 750};
    return totals[weapon];
}

const std::vector<EnemyValues>& EnemyTable()
{
    static const std::vector<EnemyValues> t = [] {
        std::vector<EnemyValues> v;
        for (int b = 1; b <= 5; ++b)
            v.push_back({Numbered("BOSS_", b), 225 + 75 * b, 20});
        // Member 1 gets the base values and each later one a step more: EN_BUG_EARTH_04 has 15 + 5
        // * 3 = 30 and takes 5 + 3 = 8.
        auto family = [&](const char* prefix, int count, int have, int haveStep, int take) {
            for (int i = 1; i <= count; ++i)
                v.push_back({Numbered(prefix, i), have + haveStep * (i - 1), take + (i - 1)});
        };
        family("EN_BUG_EARTH_", 4, 15, 5, 5);
        family("EN_SPIDER_EARTH_", 4, 20, 5, 8);
        family("EN_VODOMER_", 4, 15, 5, 6);
        family("EN_WATER_BUG_", 4, 20, 5, 7);
        family("EN_CATERPILLAR_", 6, 20, 4, 6);
        // The -1 holds the place of give, so that 10 lands in eat.
        for (int i = 1; i <= 6; ++i)
            v.push_back({Numbered("EN_SNAIL_", i), 15 + 5 * (i - 1), 5 + (i - 1), -1, 10});
        family("EN_STREKOZOID_", 4, 15, 5, 8);
        family("EN_FLY_BUG_", 4, 20, 5, 10);
        family("EN_FLYTRAP_", 4, 30, 3, 10);
        family("EN_MUSHROOM_", 10, 20, 2, 6);
        family("EN_ROSYANKA_", 2, 25, 5, 12);
        for (int f = 1; f <= 11; ++f)
            v.push_back({Numbered("EN_FLOWER_", f), FlowerCapacity(f), -1, FlowerGive(f)});
        return v;
    }();
    return t;
}

} // namespace datagen
