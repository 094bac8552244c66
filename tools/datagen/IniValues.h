#pragma once
// The playable values the INI files carry; the level layout reads the flowers' honey from
// here so that every level offers more than its target.
#include <string>
#include <vector>

namespace datagen {

struct ShotValues {
    std::string section;
    int speed, damage;
};
struct EnemyValues {
    std::string section;
    int have;
    int take = -1; // -1: key not written
    int give = -1;
    int eat = -1;
};

const std::vector<ShotValues>& ShotTable();
const std::vector<EnemyValues>& EnemyTable();
int BonusGive(int kind);            // 1..4
int FlowerGive(int flower);         // flower 1..11 (type id - 302)
int FlowerCapacity(int flower);
int LevelTarget(int level);         // 1..10
int TotalHoneyTarget();
int WeaponUnlockTotal(int weapon);  // 1..4

// A section name with a two-digit number: Numbered("LEVEL_", 3) is "LEVEL_03".
std::string Numbered(const char* prefix, int n);

} // namespace datagen
