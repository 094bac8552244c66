#pragma once
// The sleep of a beaten insect: a rising ZZZ sprite over it every 1.5 s, with the snore heard
// once in the object's life.
#include "world/objects/EnemyObject.h"

// One frame of the sleep; the ZZZ rises from the object's position raised by rise.
int SleepWithZzz(EnemyObject& o, float rise, float scale);
