#pragma once
// What every walker does, as free functions over the object and its legs, so that the walking
// insects and the boss built like them put the same bodies in their slots: the wake-up, the
// one-frame preparation, the turn to the bee that ends in a volley, the sidestep toward the
// bee's x, the pose step that swings the two legs, the death jump and the ZZZ sleep.
#include "world/objects/EnemyObject.h"

// The five fields a walker adds after the base fields.
struct WalkerLegs {
    mathx::Matrix legSwingA{}; // RotationY(+swingAngle): leg part 1 about the object's origin
    mathx::Matrix legSwingB{}; // RotationY(-swingAngle): leg part 2
    float swingAngle = 0;      // radians, -0.3 .. +0.3 once swinging
    float swingRate = 0;       // radians per second
    int swingOn = 0;           // 1 while the legs swing
};

// How a walker turns to the bee and fires.
struct WalkerTurn {
    float gate;        // it turns only while its z is beyond ScrollPosition.z + gate
    int turnSound;     // played as a turn starts; -1 for none
    int shotType;      // fired from every key-4 muzzle when the turn is done
    int fireSound;
    int faceBee;       // 1: a half turn more when the bee is farther along (the face is -z)
};

// The death jump: up at jumpSpeed, down at 300 per second squared, tumbling about z when
// spin is 1, until it falls below landingHeight.
struct WalkerFall {
    float jumpSpeed;
    int spin;
    float landingHeight;
};

// Everything by which the walking insects differ.
struct WalkerKind {
    const char* section; // Enemy.ini section prefix, numbered from firstSectionType
    int firstSectionType;
    int sectionCount;
    int collisionMode;
    int raisedBox;        // 1: the world box reaches 40 higher
    WalkerTurn turn;
    float strafeSpeed;    // 0: no sidestep
    int legsAtStrafe;     // 1: a sidestep swings the legs and plays Bugs_Legs
    int legsAlwaysSwing;  // 1: the legs swing on every frame of Act
    WalkerFall fall;
};

// The value TurnAndFire answers.
enum WalkerTurnEvent : int {
    WalkerTurnNone = 0,
    WalkerTurnStarted = 1,
    WalkerTurnFired = 2,
};

namespace Walker {

constexpr float TurnPeriod = 1.5f;
constexpr float ActivationReach = 300.0f;

// Parts, health, take, the section's values, the collision mode and the box.
int Init(EnemyObject& o, const WalkerKind& kind);
// The activation test (y from lowestY up to 100), then state 2 with the legs at rest.
int Wait(EnemyObject& o, WalkerLegs& legs, float lowestY = -1.0f);
// Wake, then the pose step without motion: one frame of state 2.
int Prepare(EnemyObject& o, WalkerLegs& legs);
// Into state 3 with the behaviour cleared and the first turn 0.3 s away.
void Wake(EnemyObject& o, WalkerLegs& legs);
// Every 1.5 s beyond the gate: turn to the bee at 2.5 rad/s, then fire from key 4.
int TurnAndFire(EnemyObject& o, WalkerLegs& legs, const WalkerTurn& turn);
// Sidestep toward the bee's x for |dx| x 0.025 s, then again.
void Strafe(EnemyObject& o, WalkerLegs& legs, float speed, int legsAtStrafe);
// Integrate (or only rebuild the world matrix), the parts' matrices and, when swing is 1, the legs.
void PoseStep(EnemyObject& o, WalkerLegs& legs, int integrate, int swing);
// One frame of Act: turn and fire, sidestep, pose step.
int Act(EnemyObject& o, WalkerLegs& legs, const WalkerKind& kind);
// One frame of state 4: the jump, the fall, the landing with its cartridge bonus.
int Die(EnemyObject& o, WalkerLegs& legs, const WalkerFall& fall);
// One frame of state 5: a ZZZ at the insect every 1.5 s.
int Sleep(EnemyObject& o);

} // namespace Walker
