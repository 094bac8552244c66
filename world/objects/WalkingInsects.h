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

//                                    section, first id, sections, collisions, raised box,
//                                    turn {gate, turn sound, shot, fire sound, face the bee},
//                                    strafe speed, legs at strafe, legs always, fall {jump, spin, landing}
inline constexpr WalkerKind BugEarthKind{"EN_BUG_EARTH_", 486, 4, CollisionSphere, 0,
                                         {70, SfxBugsLegs, ShotEnemyGun02, SfxEnemyGun02, 1},
                                         0, 0, 0, {200, 1, 15}};
inline constexpr WalkerKind SpiderEarthKind{"EN_SPIDER_EARTH_", 502, 4, CollisionBox, 1,
                                            {40, -1, ShotEnemyGun03, SfxEnemyGun03, 1},
                                            50, 1, 0, {200, 1, 15}};
inline constexpr WalkerKind VodomerKind{"EN_VODOMER_", 524, 4, CollisionBox, 1,
                                        {40, SfxWaterBugsLegs, ShotEnemyGun03, SfxEnemyGun03, 1},
                                        50, 0, 0, {100, 0, -5}};
inline constexpr WalkerKind WaterBugKind{"EN_WATER_BUG_", 350, 4, CollisionBox, 1,
                                         {40, -1, ShotEnemyGun03, SfxEnemyGun03, 1},
                                         20, 0, 1, {150, 1, -5}};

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
