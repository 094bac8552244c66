#pragma once
// The repair droids: when the bee's energy runs out a droid (if one is left) circles it and
// rebuilds its energy step by step to the limit its armour allows; meanwhile it loses no honey.
#include "platform/mathx/Matrix.h"

extern float RepairDroidAngle; // radians
extern mathx::Matrix RepairDroidMatrices[2];

// The energy a repair restores by armour level 0..3; other levels count as the nearest.
int RepairLimitOf(int armourLevel);
// With the energy below 1: a droid starts the repair, or, with none left, the bee crashes.
void CheckEnergy();
// One frame of a running repair.
void RepairFrame();
