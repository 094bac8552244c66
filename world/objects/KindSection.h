#pragma once
// A kind's numbered section of "DATA/Enemy/Enemy.ini" ("EN_FLYTRAP_01", ...): "have" into
// part 0's health, "take" into its take, 1 for a missing file, section or key.
#include "world/objects/EnemyObject.h"

// number counts from 1; an object without parts reads nothing.
void ReadKindSection(EnemyObject& o, const char* prefix, int number);
