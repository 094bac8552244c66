/*
 * Drives walking creatures through waiting, waking, fighting, the death fall and sleep. In a
 * fighting frame TurnAndFire and Strafe only set speeds, timers and the swing flag, and PoseStep
 * then turns these into motion and part matrices, so it has to run last. The turn uses phase and
 * timer, the sidestep subPhase and moveTimer, which lets both run at once. They share swingOn, so
 * whichever ends first stills the legs.
 */
#include "world/objects/WalkerMoves.h"

#include "app/Timer.h"
#include "sound/SoundManager.h"
#include "engine/ScrollPosition.h"
#include "world/LevelStatistics.h"
#include "world/Player.h"
#include "world/effects/BonusSistem.h"
#include "world/objects/PlacementMatrix.h"
#include "world/objects/ZzzSleep.h"

#include <cmath>

namespace {

constexpr int WalkerParts = 3; // the body and two legs
constexpr int WalkerHealth = 20;
constexpr float TurnRate = 2.5f;
constexpr float SwingLimit = 0.3f;
constexpr float SwingReverse = 45.0f;
constexpr float FallAcceleration = 300.0f;
constexpr float SpinAcceleration = 5.0f;
constexpr float Pi = 3.14159265f;

} // namespace

namespace Walker {

int Init(EnemyObject& o, const WalkerKind& kind)
{
    o.ShowInsectParts(WalkerParts, WalkerHealth);
    char section[48];
    o.ReadBodySection(kind.section, kind.firstSectionType, kind.sectionCount, section);
    if (kind.raisedBox == 1)
        o.boundsHigh.y += 40.0f;
    o.collisionMode = kind.collisionMode;
    return 1;
}

int Wait(EnemyObject& o, WalkerLegs& legs, float lowestY)
{
    if (!InsideActivationWindow(o.position, ActivationReach, lowestY))
        return 1;
    o.state = EnemyPreparing;
    legs.swingAngle = 0.0f;
    // A gentle first swing: 0.3 radians at 10 per second take 0.03 s, after which PoseStep
    // reverses at 45.
    legs.swingRate = 10.0f;
    return 1;
}

void Wake(EnemyObject& o, WalkerLegs& legs)
{
    o.state = EnemyActing;
    legs.swingOn = 0;
    o.ClearBehaviour();
    o.velocity = {};
    o.angularVelocity = {};
    o.timer = TurnPeriod - 0.3f; // the first turn comes 0.3 s after waking
}

int Prepare(EnemyObject& o, WalkerLegs& legs)
{
    // Wake clears the speeds and sets the acting state, so this pose is the only preparing frame
    // and Act takes over next.
    Wake(o, legs);
    PoseStep(o, legs, 0, legs.swingOn);
    return 1;
}

int TurnAndFire(EnemyObject& o, WalkerLegs& legs, const WalkerTurn& turn)
{
    if (o.phase == 0) {
        o.timer += FrameSeconds;
        if (!(o.timer > TurnPeriod))
            return WalkerTurnNone;
        // Reset before the gate test, so a walker that fails it is tested again only after another
        // full period.
        o.timer = 0.0f;
        if (!(o.position.z > ScrollPosition.z + turn.gate))
            return WalkerTurnNone; // too close to the view: it never turns again
        o.phase = 1;
        o.targetHeading = HeadingTo(o.position.x, o.position.z, PlayerPosition.x, PlayerPosition.z, o.rotation.y);
        // The heading is that of the +z axis while the face looks along -z; half a turn more
        // brings the face round to a bee at greater z.
        if (turn.faceBee == 1 && PlayerPosition.z > o.position.z)
            o.targetHeading += Pi;
        if (turn.turnSound >= 0)
            SoundManager::PlaySound(turn.turnSound);
        legs.swingOn = 1;
        StartSteppedTurn(o, TurnRate);
        return WalkerTurnStarted;
    }
    if (o.phase == 1) {
        // Tested before this frame's motion, never snapped: the volley leaves along the yaw
        // reached in the previous frame.
        bool past = SteppedTurnPassed(o);
        if (!past)
            return WalkerTurnNone;
        o.angularVelocity.y = 0.0f;
        o.phase = 0;
        // Cuts short a sidestep under way: Strafe, called next in the same frame, picks a new
        // direction and duration from the bee's present x.
        o.subPhase = 0;
        // Runs before this frame's PoseStep, so the muzzles still have the previous frame's pose.
        o.FireFromAttachPoints(4, turn.shotType);
        SoundManager::PlaySound(turn.fireSound);
        legs.swingOn = 0;
        return WalkerTurnFired;
    }
    return WalkerTurnNone;
}

void Strafe(EnemyObject& o, WalkerLegs& legs, float speed, int legsAtStrafe)
{
    if (o.subPhase == 0) {
        float dx = PlayerPosition.x - o.position.x;
        o.velocity.x = dx < 0.0f ? -speed : speed;
        // The time depends on distance, not speed: a dx of 20 gives 0.5 s, in which a walker at
        // speed 65 covers 32.5 and passes the bee's old x. Only a speed of 40 would just reach it.
        o.moveTimer = std::fabs(dx) * 0.025f;
        o.subPhase = 1;
        if (legsAtStrafe == 1) {
            legs.swingOn = 1;
            SoundManager::PlaySound(SfxBugsLegs);
        }
    } else if (o.subPhase == 1) {
        o.moveTimer -= FrameSeconds;
        if (o.moveTimer < 0.0f) {
            o.velocity.x = 0.0f;
            legs.swingOn = 0;
            o.subPhase = 0; // the next frame sets off toward where the bee is then
        }
    }
}

void PoseStep(EnemyObject& o, WalkerLegs& legs, int integrate, int swing)
{
    if (integrate == 1)
        o.Integrate();
    else
        o.world = PlacementMatrix(o.rotation, o.position);
    const int n = o.HittableParts();
    // Every hittable part first takes the body's matrix; the two legs are overwritten below, once
    // their angle is known.
    for (int j = 0; j < n; ++j)
        o.parts[j].world = o.world;
    if (swing == 1) {
        legs.swingAngle += legs.swingRate * FrameSeconds;
        // The sign of the rate is tested too, so a leg set back to its limit leaves it on the next
        // step. At 60 frames per second a step of 45 / 60 = 0.75 exceeds the whole range of 0.6,
        // so the legs flip from limit to limit each frame.
        if (legs.swingRate > 0.0f && legs.swingAngle > SwingLimit) {
            legs.swingAngle = SwingLimit;
            legs.swingRate = -SwingReverse;
        } else if (legs.swingRate <= 0.0f && legs.swingAngle < -SwingLimit) {
            legs.swingAngle = -SwingLimit;
            legs.swingRate = SwingReverse;
        }
    }
    // Row vectors: each leg turns about the object's own origin, the two in opposite senses.
    legs.legSwingA = mathx::RotationY(legs.swingAngle);
    legs.legSwingB = mathx::RotationY(-legs.swingAngle);
    if (o.partCount > 1)
        o.parts[1].world = mathx::Multiply(legs.legSwingA, o.world);
    if (o.partCount > 2)
        o.parts[2].world = mathx::Multiply(legs.legSwingB, o.world);
}

int Act(EnemyObject& o, WalkerLegs& legs, const WalkerKind& kind)
{
    TurnAndFire(o, legs, kind.turn);
    if (kind.strafeSpeed > 0.0f)
        Strafe(o, legs, kind.strafeSpeed, kind.legsAtStrafe);
    // Without legsAlwaysSwing the legs follow swingOn, as the turn or sidestep has just left it.
    PoseStep(o, legs, 1, kind.legsAlwaysSwing == 1 ? 1 : legs.swingOn);
    return 1;
}

int Die(EnemyObject& o, WalkerLegs& legs, const WalkerFall& fall)
{
    const float dt = FrameSeconds;
    // Needs step to be 0 on entering this state; otherwise the jump, the sleep count and the
    // notice are skipped.
    if (o.step == 0) {
        o.Notify(NotifyDying);
        LevelStatistics.NumSleepEnemy += 1;
        o.step = 1;
        o.collisionChecks = 0;
        const int n = o.HittableParts();
        for (int j = 0; j < n; ++j) {
            o.parts[j].visible = 1; // the legs stay drawn
            o.parts[j].alive = 0;
        }
        o.velocity.y = fall.jumpSpeed;
        o.angularVelocity.z = 0.0f;
    }
    // A sidestep or a turn under way goes on while it falls.
    o.velocity.y -= FallAcceleration * dt;
    if (fall.spin == 1)
        o.angularVelocity.z += SpinAcceleration * dt;
    // The speed test keeps a walker that starts below landingHeight from landing while it still
    // rises. With a jumpSpeed of 200 it climbs for about 0.67 s, some 67 units.
    if (o.velocity.y < 0.0f && o.position.y < fall.landingHeight) {
        o.velocity.y = 0.0f;
        o.angularVelocity = {};
        o.timer = 1.5f; // the first ZZZ comes on the first frame of the sleep
        o.state = EnemyBeaten;
        // The bonus height comes from part 0's box, not from the y where the body landed; an
        // object without parts drops it at 5.
        float top = o.partCount >= 1 ? o.parts[0].boxHigh.y : 0.0f;
        BonusSistem::Drop(BonusCartridges, o.position.x, top + 5.0f, o.position.z);
    }
    // With swing at 0 the legs keep the angle they had and only tumble along with the body.
    PoseStep(o, legs, 1, 0);
    return 1;
}

int Sleep(EnemyObject& o) { return SleepWithZzz(o, 0.0f, 2.5f); }

} // namespace Walker
