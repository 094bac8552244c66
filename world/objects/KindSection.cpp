/*
 * Fills part 0's health and take from the one ini section that prefix and number name together.
 */
#include "world/objects/KindSection.h"

#include <cstdio>

void ReadKindSection(EnemyObject& o, const char* prefix, int number)
{
    if (o.partCount < 1)
        return;
    char section[48];
    // Padded to two digits: "EN_FLYTRAP_" with 1 gives "EN_FLYTRAP_01".
    std::snprintf(section, sizeof section, "%s%02d", prefix, number);
    o.parts[0].health = EnemyObject::ReadEnemyIni(section, "have");
    o.parts[0].take = EnemyObject::ReadEnemyIni(section, "take");
}
