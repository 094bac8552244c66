#include "world/objects/CrawlingBosses.h"

#include "app/Timer.h"
#include "world/Player.h"
#include "world/effects/BonusSistem.h"
#include "world/objects/BossRules.h"
#include "world/objects/CrawlerMoves.h"
#include "world/objects/ZzzSleep.h"

#include <cmath>

namespace {

constexpr float Pi = 3.14159265f;
constexpr float ActPulseRate = 1.0f;
constexpr float SwellRate = 2.0f;  // part 1's y scale per second while swelling
constexpr float ShrinkRate = 1.0f;
constexpr float WalkingFirePeriod = 0.5f;
constexpr float DyingShrinkRate = 3.0f;
constexpr float SleepingScale = 0.7f;
constexpr float FirstLegTarget = 50.0f; // so that the first leg goes to -patrolX

// Part 1, the body that pulses and swells; a mesh without one gets a stand-in that is never
// drawn, so the cycle runs the same.
EnemyObjectPart& BodyPart(EnemyObject& o, EnemyObjectPart& missing)
{
    return o.partCount > 1 ? o.parts[1] : missing;
}

// The heading to (px, pz), with the half turn when the point lies at smaller z (the model
// faces +z); straight above or below, the heading as it is, with no correction.
float HeadingWithHalfTurn(const EnemyObject& o, float px, float pz, bool wrapNegative)
{
    if (px == o.position.x && pz == o.position.z)
        return o.rotation.y;
    float h = HeadingTo(o.position.x, o.position.z, px, pz, o.rotation.y);
    if (wrapNegative && h < 0.0f)
        h += 2.0f * Pi;
    if (o.position.z > pz)
        h += Pi;
    return h;
}

// The turn toward targetHeading starts at 0.9 rad/s by the sign of the difference.
void StartTurn(EnemyObject& o)
{
    o.timer = o.targetHeading - o.rotation.y;
    StartTurnToTarget(o, SlugBoss::TurnRate);
}

void StartLeg(EnemyObject& o, SlugBossBody& b, const SlugBossKind& kind, EnemyObjectPart& body)
{
    o.state = EnemyActing;
    o.angularVelocity.y = 0.0f;
    const mathx::Vector3& t = b.patrolTarget;
    float d = Dist3(t.x, t.y, t.z, o.position.x, o.position.y, o.position.z);
    o.subPhase = SlugWalking;
    o.velocity.x = d > 0.0f ? (t.x - o.position.x) * kind.walkSpeed / d : 0.0f;
    o.velocity.z = d > 0.0f ? (t.z - o.position.z) * kind.walkSpeed / d : 0.0f;
    o.travelLeft = std::fabs(d - SlugBoss::LegShortfall);
    body.poseRate.z = kind.legPulseRate;
    SoundManager::PlaySound(SfxSlugMove);
}

void PartMatrices(EnemyObject& o)
{
    if (o.partCount > 1)
        o.parts[1].world = mathx::Multiply(mathx::Scaling(o.parts[1].pose.x, o.parts[1].pose.y, o.parts[1].pose.z),
                                           o.world);
    if (o.partCount > 0)
        o.parts[0].world = o.world;
}

} // namespace

namespace SlugBoss {

int Init(EnemyObject& o, SlugBossBody& b, const SlugBossKind& kind)
{
    b.fullHealth = BossRules::Init(o, kind.section, 2, CollisionBox, 20.0f);
    b.fireTimer = 0.0f;
    EnemyObjectPart& body = BodyPart(o, b.missingBody);
    body.poseRate.z = 0.0f;
    o.boundsLow.x -= kind.widenBounds;
    o.boundsHigh.x += kind.widenBounds;
    o.Integrate(); // nothing moves yet: only the matrix is rebuilt
    body.pose = {1.0f, 1.0f, 1.0f};
    PartMatrices(o);
    if (o.partCount > 0) {
        EnemyObjectPart& core = o.parts[0];
        core.boxLow.x = core.boxLow.z = -kind.coreHalfWidth;
        core.boxHigh.x = core.boxHigh.z = kind.coreHalfWidth;
    }
    return 1;
}

int Wait(EnemyObject& o, SlugBossBody& b)
{
    if (!InsideActivationWindow(o.position, SlugBoss::ActivationReach))
        return 1;
    o.phase = 0;
    o.state = EnemyPreparing;
    b.patrolTarget = {FirstLegTarget, o.position.y, o.position.z};
    return 1;
}

int Prepare(EnemyObject& o, SlugBossBody& b, const SlugBossKind& kind)
{
    const float dt = FrameSeconds;
    EnemyObjectPart& body = BodyPart(o, b.missingBody);
    BossRules::ShowHealth(o, b.fullHealth);
    if (o.phase == 0) {
        o.shotCount = 0;
        b.patrolTarget.x = b.patrolTarget.x < 0.0f ? kind.patrolX : -kind.patrolX;
        o.targetHeading = HeadingWithHalfTurn(o, b.patrolTarget.x, b.patrolTarget.z, true);
        StartTurn(o);
        o.phase = 1;
    } else if (TurnToTarget(o)) { // Integrate turns it as much again
        StartLeg(o, b, kind, body);
    }
    o.Integrate();
    Crawler::PulsePart(body, kind.turnPulseRate, dt);
    PartMatrices(o);
    BossRules::KeepInUpdateWindow(o);
    return 1;
}

int Act(EnemyObject& o, SlugBossBody& b, const SlugBossKind& kind)
{
    const float dt = FrameSeconds;
    EnemyObjectPart& body = BodyPart(o, b.missingBody);
    BossRules::ShowHealth(o, b.fullHealth);
    if (o.subPhase == SlugWalking) {
        if (kind.fireWhileWalking == 1) {
            b.fireTimer += dt;
            if (b.fireTimer > WalkingFirePeriod) {
                BossRules::FireAimed(o, 3, ShotEnemyGun04, SfxEnemyGun04); // whether or not the bee is in front
                b.fireTimer = 0.0f;
            }
        }
        o.travelLeft -= kind.walkSpeed * dt;
        if (o.travelLeft < 0.0f) {
            o.subPhase = SlugAiming;
            o.velocity = {};
            body.poseRate.z = 0.0f; // the pulse stops where it is
        }
    }
    if (o.subPhase == SlugAiming) {
        o.targetHeading = HeadingWithHalfTurn(o, PlayerPosition.x, PlayerPosition.z, false);
        StartTurn(o);
        o.subPhase = SlugTurning;
    }
    if (o.subPhase == SlugTurning && TurnToTarget(o)) {
        o.angularVelocity.y = 0.0f;
        o.subPhase = SlugSwelling;
    }
    if (o.subPhase == SlugSwelling) {
        body.pose.y += SwellRate * dt;
        if (body.pose.y > SwollenHeight) {
            o.subPhase = SlugShrinking;
            // The volley's aim has no half turn: it is fired only at a bee in front.
            if (PlayerPosition.z < o.position.z) {
                o.shotCount += BossRules::FireAimed(o, 4, kind.volleyShot, kind.volleySound);
                if (o.shotCount > ShotsPerLeg) {
                    o.phase = 0;
                    o.state = EnemyPreparing;
                }
            }
        }
    }
    if (o.subPhase == SlugShrinking) {
        body.pose.y -= ShrinkRate * dt;
        if (body.pose.y < 1.0f) {
            body.pose.y = 1.0f;
            o.subPhase = SlugAiming;
        }
    }
    o.Integrate();
    Crawler::PulsePart(body, ActPulseRate, dt);
    PartMatrices(o);
    BossRules::KeepInUpdateWindow(o);
    return 1;
}

int Die(EnemyObject& o, SlugBossBody& b)
{
    if (o.partCount < 1)
        return 1;
    EnemyObjectPart& body = BodyPart(o, b.missingBody);
    if (o.step == 0) {
        BossRules::ShowBeaten(o, b.fullHealth);
        o.Notify(NotifyDying);
        // At the height of the core's box top: the bonus lands within the bee's reach.
        BonusSistem::Drop(BonusCartridges, o.position.x, o.parts[0].boxHigh.y + 5.0f, o.position.z);
        o.step = 1;
        o.collisionChecks = 0;
        body.poseRate.z = -DyingShrinkRate;
        for (int j = 0; j < 2 && j < o.partCount; ++j) {
            o.parts[j].visible = 1;
            o.parts[j].alive = 0;
        }
        o.parts[0].world = o.world;
    }
    if (body.poseRate.z < 0.0f && body.pose.z > 0.5f) {
        body.pose.z += body.poseRate.z * FrameSeconds;
        if (body.pose.z <= SleepingScale) {
            body.poseRate.z = 1.0f;
            o.state = EnemyBeaten;
            o.timer = 1.0f;
        }
    }
    if (o.partCount > 1)
        o.parts[1].world = mathx::Multiply(mathx::Scaling(body.pose.x, body.pose.y, body.pose.z), o.parts[0].world);
    return 1;
}

int Sleep(EnemyObject& o)
{
    BossRules::ReleaseScroll();
    return SleepWithZzz(o, 15.0f, 2.2f);
}

} // namespace SlugBoss
