#pragma once
// The four insects that stand on the corridor's ground: the beetle, the spider, the water
// strider and the water beetle that waits under the surface and rises as the view reaches it.
// Once awake each turns to the bee every 1.5 s and fires; all but the beetle also sidestep
// toward the bee's x. Shot or touched on the body, it jumps, falls back, drops a cartridge
// bonus and sleeps with a ZZZ until its cell is dropped. The four share one pattern and differ
// only in the values of their kind.
#include "sound/SoundManager.h"
#include "world/effects/ShotSystem.h"
#include "world/objects/EnemyObject.h"
#include "world/objects/WalkerMoves.h"

inline constexpr WalkerKind BugEarthKind{
    .section = "EN_BUG_EARTH_", .firstSectionType = 486, .sectionCount = 4,
    .collisionMode = CollisionSphere, .raisedBox = 0,
    .turn = {.gate = 70, .turnSound = SfxBugsLegs, .shotType = ShotEnemyGun02, .fireSound = SfxEnemyGun02, .faceBee = 1},
    .strafeSpeed = 0, .legsAtStrafe = 0, .legsAlwaysSwing = 0,
    .fall = {.jumpSpeed = 200, .spin = 1, .landingHeight = 15},
};
inline constexpr WalkerKind SpiderEarthKind{
    .section = "EN_SPIDER_EARTH_", .firstSectionType = 502, .sectionCount = 4,
    .collisionMode = CollisionBox, .raisedBox = 1,
    .turn = {.gate = 40, .turnSound = -1, .shotType = ShotEnemyGun03, .fireSound = SfxEnemyGun03, .faceBee = 1},
    .strafeSpeed = 50, .legsAtStrafe = 1, .legsAlwaysSwing = 0,
    .fall = {.jumpSpeed = 200, .spin = 1, .landingHeight = 15},
};
inline constexpr WalkerKind VodomerKind{
    .section = "EN_VODOMER_", .firstSectionType = 524, .sectionCount = 4,
    .collisionMode = CollisionBox, .raisedBox = 1,
    .turn = {.gate = 40, .turnSound = SfxWaterBugsLegs, .shotType = ShotEnemyGun03, .fireSound = SfxEnemyGun03,
             .faceBee = 1},
    .strafeSpeed = 50, .legsAtStrafe = 0, .legsAlwaysSwing = 0,
    .fall = {.jumpSpeed = 100, .spin = 0, .landingHeight = -5},
};
inline constexpr WalkerKind WaterBugKind{
    .section = "EN_WATER_BUG_", .firstSectionType = 350, .sectionCount = 4,
    .collisionMode = CollisionBox, .raisedBox = 1,
    .turn = {.gate = 40, .turnSound = -1, .shotType = ShotEnemyGun03, .fireSound = SfxEnemyGun03, .faceBee = 1},
    .strafeSpeed = 20, .legsAtStrafe = 0, .legsAlwaysSwing = 1,
    .fall = {.jumpSpeed = 150, .spin = 1, .landingHeight = -5},
};

template <const WalkerKind& Kind>
class WalkingInsect : public EnemyObject, public WalkerLegs {
public:
    int Init() override { return Walker::Init(*this, Kind); }
    int Wait() override { return Walker::Wait(*this, *this); }
    int Prepare() override { return Walker::Prepare(*this, *this); }
    int Act() override { return Walker::Act(*this, *this, Kind); }
    int Die() override { return Walker::Die(*this, *this, Kind.fall); }
    int Sleep() override { return Walker::Sleep(*this); }
};

class BugEarth : public WalkingInsect<BugEarthKind> {};
class SpiderEarth : public WalkingInsect<SpiderEarthKind> {};
class Vodomer : public WalkingInsect<VodomerKind> {};

class WaterBug : public WalkingInsect<WaterBugKind> {
public:
    static constexpr float SubmergedHeight = -10.0f;
    int Init() override;    // drawn under the surface until it rises
    int Wait() override;    // wakes from y -20, so the submerged beetle qualifies
    int Prepare() override; // rises at 10 units per second to the surface
};
