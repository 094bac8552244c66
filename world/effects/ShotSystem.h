#pragma once
// The one pool of every projectile in play, the bee's and the enemies': eight weapon types
// read from "DATA/Player/Shot.ini", a fixed pool of 96 shots that fly straight until they
// leave the space around the view or hit something, and their hit effects. Hit tests are the
// targets' own: the enemy layer tests the bee's shots, the bee tests the enemies'.
#include "platform/mathx/Matrix.h"

class Mesh;
class TextureSlot;

// Weapon types, each a section of Shot.ini and a subset of the shot meshes.
enum ShotType : int {
    ShotMainGun01 = 0,    // the bee's main gun and weapon 1
    ShotSecondGun01 = 1,  // weapon 2
    ShotSecondGun02 = 2,  // weapon 3, the burst
    ShotSecondGun03 = 3,  // weapon 4
    ShotEnemyStrecozoid = 4,
    ShotEnemyGun02 = 5,
    ShotEnemyGun03 = 6,
    ShotEnemyGun04 = 7,
    ShotTypeCount = 8,
};

enum ShotSide : int {
    ShotSidePlayer = 0, // slots 0..63
    ShotSideEnemy = 1,  // slots 64..95
};

constexpr int ShotSlotCount = 96;
constexpr int PlayerShotSlots = 64;
// The target type a hit on the bee reports; the flowers are 303..322.
constexpr int ShotTargetBee = 302;

struct ShotRecord {
    int used; // 1 live, 0 free
    int type; // weapon type, also the subset drawn
    mathx::Vector3 velocity;
    mathx::Vector3 position;
    mathx::Matrix world; // yaw x translation
    mathx::Matrix yaw;
    mathx::Matrix translation;
};

class ShotSystem {
public:
    static int Init();
    static int Destroy();
    // The slot taken, or -1 for a side other than 0 and 1 or a side with no free slot.
    // Only rotation.y, the heading, is used: a shot never rises or falls.
    static int Fire(int side, int type, mathx::Vector3 position, mathx::Vector3 rotation);
    static int Update();
    static int DrawMissiles(int withTexture);
    static int DrawPlasma();
    // Ends the shot with its hit effect and sound; the damage of its type. targetType is the
    // type id of what was hit, ShotTargetBee for the bee.
    static int Hit(int slot, int targetType);

    static float speed[ShotTypeCount];
    static int damage[ShotTypeCount];
    static ShotRecord records[ShotSlotCount];
    static TextureSlot missileTexture;
    static Mesh missileMesh;
    static Mesh plasmaMesh;
};
