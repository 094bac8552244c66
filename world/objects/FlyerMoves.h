#pragma once
// What every winged flyer does, as free functions over the object and its wings, so that the
// flying insects and the winged bosses put the same bodies in their slots: the set-down on
// the ground, the wake-up, the rise to the hover height with the turn back to heading 0, the
// timed turn to aim at the bee, the sideways dart, the flight away and the wing beat.
#include "world/objects/EnemyObject.h"

// The four fields a winged flyer adds after the base fields.
struct FlyerWings {
    mathx::Matrix leftWingMatrix{};  // RotationZ(wingAngle): part 1's swing
    mathx::Matrix rightWingMatrix{}; // RotationZ(-wingAngle): part 2's, its mirror
    float wingAngle = 0;             // radians
    float wingRate = 0;              // radians per second
};

// How far the wings swing: past +-turnAt the angle is set to +-setTo and the rate to
// -+rate. Insects and bosses beat fast and evenly; butterflies slowly and a little wider.
struct WingBeat {
    float turnAt;
    float setTo;
    float rate;
};
constexpr WingBeat FastWings{.turnAt = 0.3f, .setTo = 0.3f, .rate = 45.0f};
constexpr WingBeat ButterflyWings{.turnAt = 0.3f, .setTo = 0.4f, .rate = 10.0f};

namespace Flyer {

constexpr float RiseSpeed = 20.0f;
constexpr float ReturnTurnRate = 3.0f; // radians per second back to heading 0
constexpr float AimTurnRate = 2.5f;
constexpr float ActivationReach = 300.0f;
constexpr float DartReach = 250.0f; // darts start only this close ahead of the view
constexpr float FirstVolleyTimer = 1.2f;

// The zone a flyer placed at its hover height must reach before its first volley: x within
// -100 .. 100 of the world (not of the view), y -1 .. 100, z ScrollPosition.z - 50 .. + 250.
bool InFirstVolleyZone(const mathx::Vector3& p);

// A flyer placed below its hover height stands on the ground: its part 0's box bottom 0.5
// above the placement. The world matrix and the first liftedParts parts' matrices follow; the
// box does not.
void SetOnGround(EnemyObject& o, float hover, int liftedParts);

// State 1: placed at exactly its hover height, a flyer goes straight to Act, drifting at
// directDrift in z and waiting for its first volley zone (phase 1, step 0), wings at 10 rad/s;
// otherwise it waits for the activation window, then rises (state 2) with its wings at
// wakeWingRate.
void Wait(EnemyObject& o, FlyerWings& w, float hover, float directDrift, float wakeWingRate);

// The rise to the hover height at 20 per second and the turn back to heading 0 at 3 radians
// per second; once both are done, state 3 with the behaviour cleared, no motion, the volley
// timer at 1.2 and velocity z = zAfterRise. The rise's first frame plays wingSound (-1 none).
// The world and the three parts' matrices are rebuilt from the pose (no Integrate); the
// wing beat is the caller's.
void RiseAndTurn(EnemyObject& o, float hover, float zAfterRise, int wingSound);

// The yaw from the object towards the bee (HeadingTo), plus a half turn when the bee is
// farther along z (faceBee). With the bee straight above or below, the heading as it is.
float AimAt(const EnemyObject& o, int faceBee);

// Starts the turn towards targetHeading: step 1 and -2.5 rad/s when it lies below the
// heading, else step 2 and +2.5; phase 1 and velocity z 0.
void StartAim(EnemyObject& o);

// True on the first frame the heading has passed targetHeading in the turn's direction.
bool AimReached(const EnemyObject& o);

// The sideways dart at speed towards a random point within 60 of ScrollPosition.x, lasting
// 1/15 s per unit of distance to it (so it overshoots), started when subPhase is 0 and the
// flyer is less than 250 ahead of the view; sound -1 plays none. A finished dart leaves
// subPhase 2 (endless: 0, the next dart at once).
void Dart(EnemyObject& o, float speed, int sound, bool endless);

// The first frame of the flight away: Notify(10), the sound, one more NumSleepEnemy, no more
// collisions, the three parts shown and not alive, up at 100 and sideways at the given speed.
void StartFlightAway(EnemyObject& o, int sound, float sidewaysSpeed);

// Integrate, then every part matrix = world, then the wing beat: the closing step of a
// flyer's Act and Die.
void Glide(EnemyObject& o, FlyerWings& w, const WingBeat& beat);

// The wing beat, and parts 1 and 2 drawn with their swings over world.
void BeatWings(EnemyObject& o, FlyerWings& w, const WingBeat& beat);

} // namespace Flyer
