#include "world/objects/WingedBosses.h"

#include "app/Timer.h"
#include "engine/ScrollPosition.h"
#include "platform/system/Random.h"
#include "sound/SoundManager.h"
#include "world/effects/ShotSystem.h"
#include "world/objects/BossRules.h"

namespace {

constexpr float Hover = 40.0f;
constexpr float TurnPeriod = 1.5f;
constexpr float BurstSpacing = 0.25f;
constexpr int BurstsPerTurn = 3;
constexpr float BurstSlowdown = 0.2f; // the turn slows this much with every burst

// Everything by which the two winged bosses differ outside their volleys.
struct WingedBossKind {
    const char* section;
    float turnGate;       // it turns only while its z is beyond ScrollPosition.z + this
    int faceBee;          // 1: a half turn more when the bee is farther along
    float flightSpeed;    // the sideways flight
    float driftAfterRise; // velocity z on entering Act
};

constexpr WingedBossKind Dragonfly{"BOSS_03", 70.0f, 0, 50.0f, 0.0f};
constexpr WingedBossKind GiantFly{"BOSS_05", 40.0f, 1, 45.0f, -10.0f};

float InitWinged(EnemyObject& o, const WingedBossKind& kind)
{
    float full = BossRules::Init(o, kind.section, 3, CollisionSphere, 20.0f);
    // Only the body and the left wing are lifted: the right wing is drawn where the boss was
    // placed until its first wing beat.
    Flyer::SetOnGround(o, Hover, 2);
    return full;
}

int PrepareWinged(EnemyObject& o, FlyerWings& wings, const WingedBossKind& kind)
{
    Flyer::RiseAndTurn(o, Hover, kind.driftAfterRise, -1);
    Flyer::BeatWings(o, wings, FastWings);
    BossRules::KeepInUpdateWindow(o);
    return 1;
}

// The clock to the next turn and the turn itself; true on the frames its heading is passed,
// when the kind's own volley follows.
bool TurnToBee(EnemyObject& o, const WingedBossKind& kind)
{
    if (o.phase == 0) {
        o.timer += FrameSeconds;
        if (o.timer > TurnPeriod) {
            o.timer = 0.0f;
            if (o.position.z > ScrollPosition.z + kind.turnGate) {
                o.targetHeading = Flyer::AimAt(o, kind.faceBee);
                Flyer::StartAim(o);
            }
        }
        return false;
    }
    if (o.step == 0) { // placed at the hover height: it waits for its first volley zone
        if (Flyer::InFirstVolleyZone(o.position))
            o.phase = 0;
        return false;
    }
    return Flyer::AimReached(o);
}

// The turn is over: the clock runs again and a sideways flight is armed.
void EndTurn(EnemyObject& o)
{
    o.angularVelocity.y = 0.0f;
    o.phase = 0;
    o.subPhase = 0;
}

int FlyOn(EnemyObject& o, FlyerWings& wings, const WingedBossKind& kind)
{
    Flyer::Dart(o, kind.flightSpeed, SfxStrekozoidWings, false);
    Flyer::Glide(o, wings, FastWings);
    BossRules::KeepInUpdateWindow(o);
    return 1;
}

// Up and away, drifting sideways at rand() % 100 - awayOffset. It hands the scroll back on
// every frame and climbs no higher than the top of the update window, out of sight above the
// view, so that it stays updated until the view has passed it: beaten on the way in, before
// the boss stop has held the scroll, it still lets the scroll go when the stop comes.
int FlyAway(EnemyObject& o, FlyerWings& wings, int awayOffset)
{
    BossRules::ReleaseScroll();
    if (o.step == 0)
        Flyer::StartFlightAway(o, SfxStrekozoidWings, static_cast<float>(plat::Rand() % 100 - awayOffset));
    Flyer::Glide(o, wings, FastWings);
    BossRules::KeepOverTheView(o);
    return 1;
}

} // namespace

int Boss03::Init()
{
    fullHealth = InitWinged(*this, Dragonfly);
    return 1;
}

int Boss03::Wait()
{
    Flyer::Wait(*this, wings, Hover, 0.0f, 10.0f);
    return 1;
}

int Boss03::Prepare()
{
    BossRules::ShowHealth(*this, fullHealth);
    burstTimer = 0.0f;
    burstCount = 0;
    return PrepareWinged(*this, wings, Dragonfly);
}

int Boss03::Act()
{
    BossRules::ShowHealth(*this, fullHealth);
    if (TurnToBee(*this, Dragonfly)) {
        if (step == 1) {
            EndTurn(*this);
            FireFromAttachPoints(3, ShotEnemyGun04);
            SoundManager::PlaySound(SfxEnemyGun04);
        } else {
            // Three bursts 0.25 s apart, the first at once, while the turn slows.
            burstTimer -= FrameSeconds;
            if (burstTimer < 0.0f) {
                FireFromAttachPoints(4, ShotEnemyGun02);
                SoundManager::PlaySound(SfxEnemyGun02);
                angularVelocity.y *= BurstSlowdown;
                burstCount += 1;
                burstTimer = BurstSpacing;
            }
            if (burstCount >= BurstsPerTurn) {
                burstCount = 0;
                burstTimer = 0.0f;
                EndTurn(*this);
            }
        }
    }
    return FlyOn(*this, wings, Dragonfly);
}

int Boss03::Die() { return FlyAway(*this, wings, 50); }

int Boss05::Init()
{
    fullHealth = InitWinged(*this, GiantFly);
    volleyTimer = 0.0f;
    volleyOn = 0;
    shotCount = 0;
    return 1;
}

int Boss05::Wait()
{
    Flyer::Wait(*this, wings, Hover, velocity.z, 10.0f); // its drift is left as it is
    return 1;
}

int Boss05::Prepare()
{
    BossRules::ShowHealth(*this, fullHealth);
    return PrepareWinged(*this, wings, GiantFly);
}

int Boss05::Act()
{
    BossRules::ShowHealth(*this, fullHealth);
    if (TurnToBee(*this, GiantFly)) {
        EndTurn(*this);
        if (step == 1) {
            volleyOn = 1;
        } else {
            FireFromAttachPoints(4, ShotEnemyGun04);
            SoundManager::PlaySound(SfxEnemyGun04);
        }
    }
    // A series: four aimed volleys 0.35 s apart. The timer is not reset between series: only
    // the first series of the boss's life opens at once, every later one 0.35 s after it is
    // switched on.
    if (volleyOn == 1) {
        volleyTimer += FrameSeconds;
        if (volleyTimer > 0.0f) {
            volleyTimer = -VolleySpacing;
            Notify(NotifyBossVolley);
            BossRules::FireAimed(*this, 3, ShotEnemyGun03, SfxEnemyGun03);
            shotCount += 1;
            if (shotCount >= VolleysPerSeries) {
                volleyOn = 0;
                shotCount = 0;
            }
        }
    }
    return FlyOn(*this, wings, GiantFly);
}

int Boss05::Die()
{
    if (step == 0)
        BossRules::ShowBeaten(*this, fullHealth);
    return FlyAway(*this, wings, 100); // always toward smaller x
}
