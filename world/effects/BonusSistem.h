#pragma once
// The pick-ups that beaten enemies, mushrooms and broken props leave behind: up to 16
// spinning, bobbing models collected by flying through them. Kinds 1..3 give honey, kind 4
// cartridges, 5..13 only count. Also owns the pill mesh the flowers draw their honey gauges with.
#include "platform/mathx/Matrix.h"

constexpr int BonusCapacity = 16;
constexpr int BonusFree = -100;
constexpr int BonusGiveKinds = 4;

enum BonusKind : int {
    BonusHoneySmall = 1,
    BonusHoneyMedium = 2,
    BonusHoneyLarge = 3,
    BonusCartridges = 4,
    BonusLastKind = 13,
};

struct BonusRecord {
    int kind;        // BonusFree, otherwise 1..13
    float spin;      // about y; kept when the slot is reused
    float bobSpeed;  // units per second
    float bobHeight; // above the base position; the random drops keep it when the slot is reused
    mathx::Matrix world;
    mathx::Vector3 position; // base position, the one the bee must touch
    mathx::Matrix translation;
};

class BonusSistem {
public:
    static BonusRecord records[BonusCapacity];
    static float spinStep;
    static int give[BonusGiveKinds + 1]; // by kind; 0 unused
    static float pillOffset[2];

    static int Init();
    static int Destroy();
    // 1 when placed, or when a cartridge bonus was refused because no weapon is selected;
    // 0 when the chance or a full pool left it out.
    static int Drop(int kind, float x, float y, float z);
    static int DropRandom(float x, float y, float z);
    static int DropMixed(float x, float y, float z);
    static int Update();
    static int Draw();
    // Pill subset 2 x gauge + part, in the current world transform.
    static int DrawPill(int gauge, int part);
    static void Collect(int kind);
};
