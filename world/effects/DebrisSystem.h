#pragma once
// Small tumbling pieces thrown when something breaks (the bee's crash, a shattering prop):
// they fly up and outward, slow down, bend downward and vanish within one and a half
// seconds. A fixed pool of 32 pieces of one debris mesh, created with the level.
#include "platform/mathx/Matrix.h"

constexpr int DebrisCapacity = 32;

struct DebrisRecord {
    int used;
    int subset;
    float lifetime; // seconds left
    float speed;    // units per second along the direction
    float deceleration;
    mathx::Vector3 direction; // unit at the throw, then bent down by gravity
    mathx::Vector3 spin;      // radians per second about x, y, z
    mathx::Vector3 angles;
    mathx::Vector3 position;
    mathx::Matrix world;
};

class DebrisSystem {
public:
    static DebrisRecord records[DebrisCapacity];

    static int Init();
    static int Destroy();
    // Throws count pieces (at least one) of debris kind `kind` from (x, y, z), taking free
    // records in slot order; with fewer free, fewer fly and nothing is replaced.
    static int Spawn(float x, float y, float z, int kind, int count, float speedScale);
    static int Update();
    // withTexture 0: the shadow pass, geometry only.
    static int Draw(int withTexture);
};
