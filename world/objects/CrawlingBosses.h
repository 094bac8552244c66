#pragma once
// The two crawling bosses, the giant snail of levels 1 and 2 and the giant caterpillar of
// levels 7 and 8. Each walks a patrol leg across the corridor, stops, turns to the bee, swells
// and fires a volley while the bee is in front, shrinks, and after four shots walks the next
// leg the other way; the caterpillar also fires from its mouth while it walks. Beaten, the
// body shrinks, a cartridge bonus may drop, and the boss sleeps while the scrolling moves on.
#include "platform/mathx/Matrix.h"
#include "sound/SoundManager.h"
#include "world/effects/ShotSystem.h"
#include "world/objects/EnemyObject.h"

// Everything by which the two crawling bosses differ.
struct SlugBossKind {
    const char* section;
    float widenBounds;    // the world box widened on both sides in x
    float coreHalfWidth;  // part 0's hit box in x and z: -this .. +this
    float patrolX;        // the legs end near -patrolX and +patrolX, by turns
    float walkSpeed;      // units per second
    float legPulseRate;   // part 1's z-pulse rate as a leg starts
    float turnPulseRate;  // the pulse's reversal rate while planning and turning
    int fireWhileWalking; // 1: aimed shots from the key-3 muzzles every 0.5 s of walking
    int volleyShot;       // from every key-4 muzzle when swollen
    int volleySound;
};

// The fields a crawling boss adds after the base fields.
struct SlugBossBody {
    float fullHealth = 0;            // part 0's health after Init: the bar's 100 %
    float fireTimer = 0;             // seconds since the last shot while walking
    mathx::Vector3 patrolTarget{};   // where the current leg walks to
    EnemyObjectPart missingBody{};   // stands in for part 1 when a mesh has none
};

// The values of EnemyObject::subPhase in a crawling boss's Act.
enum SlugBossStep : int {
    SlugAiming = 0,
    SlugWalking = 1,
    SlugTurning = 2,
    SlugSwelling = 3,
    SlugShrinking = 4,
};

namespace SlugBoss {

constexpr float TurnRate = 0.9f;        // radians per second, counted twice while turning
constexpr float ActivationReach = 320.0f;
constexpr float LegShortfall = 25.0f;   // a leg ends this far short of its target
constexpr float SwollenHeight = 1.25f;  // part 1's y scale that fires the volley
constexpr int ShotsPerLeg = 3;          // a new leg once more than this have left

int Init(EnemyObject& o, SlugBossBody& b, const SlugBossKind& kind);
int Wait(EnemyObject& o, SlugBossBody& b);
int Prepare(EnemyObject& o, SlugBossBody& b, const SlugBossKind& kind);
int Act(EnemyObject& o, SlugBossBody& b, const SlugBossKind& kind);
int Die(EnemyObject& o, SlugBossBody& b);
int Sleep(EnemyObject& o);

} // namespace SlugBoss

inline constexpr SlugBossKind Boss01Kind{
    .section = "BOSS_01", .widenBounds = 5, .coreHalfWidth = 10, .patrolX = 80, .walkSpeed = 60,
    .legPulseRate = 2, .turnPulseRate = 2, .fireWhileWalking = 0,
    .volleyShot = ShotEnemyGun04, .volleySound = SfxEnemyGun04,
};
inline constexpr SlugBossKind Boss04Kind{
    .section = "BOSS_04", .widenBounds = 0, .coreHalfWidth = 5, .patrolX = 100, .walkSpeed = 40,
    .legPulseRate = 4, .turnPulseRate = 1, .fireWhileWalking = 1,
    .volleyShot = ShotEnemyGun03, .volleySound = SfxEnemyGun03,
};

template <const SlugBossKind& Kind>
class CrawlingBoss : public EnemyObject, public SlugBossBody {
public:
    int Init() override { return SlugBoss::Init(*this, *this, Kind); }
    int Wait() override { return SlugBoss::Wait(*this, *this); }
    int Prepare() override { return SlugBoss::Prepare(*this, *this, Kind); }
    int Act() override { return SlugBoss::Act(*this, *this, Kind); }
    int Die() override { return SlugBoss::Die(*this, *this); }
    int Sleep() override { return SlugBoss::Sleep(*this); }
};

class Boss01 : public CrawlingBoss<Boss01Kind> {};
class Boss04 : public CrawlingBoss<Boss04Kind> {};
