/*
 * Moves flying enemies by writing the pose, velocities and behaviour counters of an EnemyObject
 * and the wing angles kept beside it. Wait sends a flyer either straight to EnemyActing or through
 * EnemyPreparing, where RiseAndTurn lifts it and hands over. StartAim, Dart and StartFlightAway
 * only set velocities and counters; Glide then carries the motion out through Integrate, so it has
 * to run each frame for them to show.
 */
#include "world/objects/FlyerMoves.h"

#include "app/Timer.h"
#include "engine/ScrollPosition.h"
#include "platform/system/Random.h"
#include "sound/SoundManager.h"
#include "world/LevelStatistics.h"
#include "world/Player.h"
#include "world/objects/PlacementMatrix.h"

#include <cmath>

namespace Flyer {

namespace {

constexpr float Pi = 3.14159265f;
constexpr float FlightAwayClimb = 100.0f;

void PlayIf(int sound)
{
    if (sound >= 0)
        SoundManager::PlaySound(sound);
}

void PartsFollowWorld(EnemyObject& o)
{
    for (int j = 0; j < o.partCount && j < 3; ++j)
        o.parts[j].world = o.world;
}

} // namespace

bool InFirstVolleyZone(const mathx::Vector3& p)
{
    return p.x >= -100.0f && p.x <= 100.0f && p.y >= -1.0f && p.y <= 100.0f && p.z >= ScrollPosition.z - 50.0f &&
           p.z <= ScrollPosition.z + DartReach;
}

// Meant for one call per placement, as each call below hover lifts again: y 0 with boxLow.y -2
// becomes 2.5, then 5.0. Only the translation's height is written, which keeps the matrix's
// rotation.
void SetOnGround(EnemyObject& o, float hover, int liftedParts)
{
    if (!(o.position.y < hover) || o.partCount < 1)
        return;
    o.position.y = o.position.y - o.parts[0].boxLow.y + 0.5f;
    o.world.m[3][1] = o.position.y;
    for (int j = 0; j < o.partCount && j < liftedParts; ++j)
        o.parts[j].world.m[3][1] = o.position.y;
}

void Wait(EnemyObject& o, FlyerWings& w, float hover, float directDrift, float wakeWingRate)
{
    // The exact comparison picks out a flyer placed at hover height, which skips both the
    // activation test and the rise.
    if (o.position.y == hover) {
        o.state = EnemyActing;
        o.velocity.z = directDrift;
        o.timer = FirstVolleyTimer;
        o.step = 0;
        o.phase = 1;
        w.wingAngle = 0;
        w.wingRate = 10.0f;
    } else if (InsideActivationWindow(o.position, ActivationReach)) {
        o.state = EnemyPreparing;
        w.wingAngle = 0;
        w.wingRate = wakeWingRate;
    }
}

void RiseAndTurn(EnemyObject& o, float hover, float zAfterRise, int wingSound)
{
    const float dt = FrameSeconds;
    if (o.phase == 0) {
        o.phase = 3;
        if (o.rotation.y < 0.0f) {
            o.phase = 1;
            o.angularVelocity.y = ReturnTurnRate;
        } else if (o.rotation.y > 0.0f) {
            o.phase = 2;
            o.angularVelocity.y = -ReturnTurnRate;
        }
        o.velocity.y = RiseSpeed;
        PlayIf(wingSound);
    }
    // Rebuilt each frame as a mark that something still moved. The state changes on the first
    // frame in which neither the rise nor the turn sets it.
    o.subPhase = 0;
    if (o.position.y < hover) {
        o.subPhase = 1;
        o.position.y += dt * o.velocity.y; // may end a little above the hover height
    }
    if (o.phase == 1) {
        if (o.rotation.y < 0.0f) {
            o.subPhase = 1;
            o.rotation.y += dt * o.angularVelocity.y;
        } else {
            o.rotation.y = 0.0f;
            o.phase = 5;
        }
    } else if (o.phase == 2) {
        if (o.rotation.y > 0.0f) {
            o.subPhase = 1;
            o.rotation.y += dt * o.angularVelocity.y;
        } else {
            o.rotation.y = 0.0f;
            o.phase = 5;
        }
    }
    if (o.subPhase == 0) {
        o.state = EnemyActing;
        // Clearing comes first because it zeroes the timer, just as velocity is emptied before its
        // z is set.
        o.ClearBehaviour();
        o.angularVelocity = {};
        o.velocity = {};
        o.timer = FirstVolleyTimer;
        o.velocity.z = zAfterRise;
    }
    o.world = PlacementMatrix(o.rotation, o.position);
    PartsFollowWorld(o);
}

float AimAt(const EnemyObject& o, int faceBee)
{
    float heading = HeadingTo(o.position.x, o.position.z, PlayerPosition.x, PlayerPosition.z, o.rotation.y);
    // HeadingTo covers only half a circle, so a bee at greater z needs Pi added: offset (10, 10)
    // gives 0.785 + 3.142 = 3.927, while (-10, -10) stays 0.785.
    if (faceBee == 1 && PlayerPosition.z > o.position.z)
        heading += Pi;
    return heading;
}

void StartAim(EnemyObject& o)
{
    o.phase = 1;
    o.velocity.z = 0.0f;
    StartSteppedTurn(o, AimTurnRate);
}

bool AimReached(const EnemyObject& o)
{
    return SteppedTurnPassed(o);
}

void Dart(EnemyObject& o, float speed, int sound, bool endless)
{
    if (o.subPhase == 0 && o.position.z < ScrollPosition.z + DartReach) {
        int t = plat::Rand() % 120 - 60;
        o.subPhase = 1;
        // The factor is 1/15, so this is the time in seconds to the chosen x at 15 units a second,
        // whatever speed is: 30 units away gives 2 seconds, in which a speed of 30 covers 60.
        o.travelLeft = (ScrollPosition.x + static_cast<float>(t) - o.position.x) * 0.0666667f;
        if (o.travelLeft < 0.0f) {
            o.velocity.x = -speed;
            o.travelLeft = -o.travelLeft;
        } else {
            o.velocity.x = speed;
        }
        PlayIf(sound);
    }
    if (o.subPhase == 1) {
        o.travelLeft -= FrameSeconds;
        if (o.travelLeft < 0.0f) {
            o.subPhase = endless ? 0 : 2;
            o.velocity.x = 0.0f;
        }
    }
}

// Call once per flyer, since each call adds to NumSleepEnemy. Parts are shown again because a shot
// hides the body it takes off.
void StartFlightAway(EnemyObject& o, int sound, float sidewaysSpeed)
{
    o.Notify(NotifyDying);
    PlayIf(sound);
    LevelStatistics.NumSleepEnemy += 1;
    o.step = 1;
    o.collisionChecks = 0;
    for (int j = 0; j < o.partCount && j < 3; ++j) {
        o.parts[j].visible = 1;
        o.parts[j].alive = 0;
    }
    o.velocity.y = FlightAwayClimb;
    o.velocity.x = sidewaysSpeed;
}

void Glide(EnemyObject& o, FlyerWings& w, const WingBeat& beat)
{
    o.Integrate();
    // Gives the wings the plain world first; BeatWings then replaces it for parts 1 and 2.
    PartsFollowWorld(o);
    BeatWings(o, w, beat);
}

void BeatWings(EnemyObject& o, FlyerWings& w, const WingBeat& beat)
{
    w.wingAngle += FrameSeconds * w.wingRate;
    // Past turnAt the angle is put at setTo and the stroke reverses at beat.rate, so a different
    // starting wingRate lasts only for the first stroke.
    if (w.wingRate > 0.0f && w.wingAngle > beat.turnAt) {
        w.wingAngle = beat.setTo;
        w.wingRate = -beat.rate;
    } else if (w.wingRate <= 0.0f && w.wingAngle < -beat.turnAt) {
        w.wingAngle = -beat.setTo;
        w.wingRate = beat.rate;
    }
    w.leftWingMatrix = mathx::RotationZ(w.wingAngle);
    w.rightWingMatrix = mathx::RotationZ(-w.wingAngle);
    if (o.partCount > 1)
        o.parts[1].world = mathx::Multiply(w.leftWingMatrix, o.world);
    if (o.partCount > 2)
        o.parts[2].world = mathx::Multiply(w.rightWingMatrix, o.world);
}

} // namespace Flyer
