#include "world/objects/SpiderBoss.h"

#include "app/Timer.h"
#include "sound/SoundManager.h"
#include "world/effects/ShotSystem.h"
#include "world/objects/BossRules.h"

namespace {

// The turn to the bee: the legs' sound as it starts, no half turn (the spider faces -z, and
// the bee is in front of it), a shot of ENEMY_GUN_04 from every key-4 muzzle at its end.
constexpr WalkerTurn SpiderBossTurn{
    .gate = Boss02::TurnGate, .turnSound = SfxBugsLegs, .shotType = ShotEnemyGun04, .fireSound = SfxEnemyGun04, .faceBee = 0};

constexpr float JumpSpeed = 200.0f;
constexpr float FallAcceleration = 300.0f;
constexpr float SpinAcceleration = 5.0f;
constexpr float LandingHeight = 15.0f;

} // namespace

int Boss02::Init()
{
    fullHealth = BossRules::Init(*this, "BOSS_02", 3, CollisionBox, 40.0f);
    return 1;
}

int Boss02::Wait() { return Walker::Wait(*this, *this); }

int Boss02::Prepare() { return Walker::Prepare(*this, *this); }

int Boss02::Act()
{
    BossRules::ShowHealth(*this, fullHealth);
    if (Walker::TurnAndFire(*this, *this, SpiderBossTurn) == WalkerTurnStarted)
        velocity.z = 0.0f;
    Walker::Strafe(*this, *this, StrafeSpeed, 1);
    Walker::PoseStep(*this, *this, 1, swingOn);
    BossRules::KeepInUpdateWindow(*this);
    return 1;
}

int Boss02::Die()
{
    const float dt = FrameSeconds;
    if (step == 0) {
        BossRules::ShowBeaten(*this, fullHealth);
        Notify(NotifyDying);
        step = 1;
        collisionChecks = 0;
        for (int j = 0; j < HittableParts(); ++j) {
            parts[j].visible = 1;
            parts[j].alive = 0;
        }
        velocity.y = JumpSpeed;
        angularVelocity.z = 0.0f;
    }
    // A sidestep under way goes on until the landing.
    velocity.y -= FallAcceleration * dt;
    angularVelocity.z += SpinAcceleration * dt;
    if (velocity.y < 0.0f && position.y < LandingHeight) {
        velocity.y = 0.0f;
        angularVelocity = {};
        timer = 1.5f; // the first ZZZ comes on the first frame of the sleep
        state = EnemyBeaten;
    }
    Walker::PoseStep(*this, *this, 1, 0);
    BossRules::KeepInUpdateWindow(*this);
    return 1;
}

int Boss02::Sleep()
{
    BossRules::ReleaseScroll();
    return Walker::Sleep(*this);
}
