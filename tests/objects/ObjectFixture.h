#pragma once
// The enemy fixture with the probe kind, under the name the probe's tests knew it by.
#include "enemies/EnemyFixture.h"

class ObjectFixture : public EnemyFixture {
protected:
    static int Shoot(V at, int type = ShotMainGun01) { return ShootAt(at, type); }
    static PartShape Cube(V centre = {0, 10, 0}, float half = 10.0f) { return shapes::Cube(centre, half); }
};
