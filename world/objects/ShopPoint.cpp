/*
 * Init sets up the parts and the trigger collision, Wait passes straight to EnemyActing without a
 * distance test, and Act turns the sign until Prepare opens the shop and ends the object's active
 * life.
 */
#include "world/objects/ShopPoint.h"

#include "app/Timer.h"
#include "world/ScreenFlags.h"

namespace {

constexpr int kBase = 0;
constexpr int kSign = 1;
constexpr float kTop = 12.0f;       // the trigger's box reaches this high
constexpr float kTurnRate = 0.3f;   // radians per second

} // namespace

int ShopPoint::Init()
{
    hittableCount = 2;
    if (partCount > kBase) {
        parts[kBase].health = 10;
        parts[kBase].visible = 1;
        parts[kBase].alive = 1;
    }
    // A model without a sign has nothing to turn or hide.
    if (partCount > kSign)
        parts[kSign].visible = 1;
    collisionMode = CollisionTrigger;
    active = 1;
    return 1;
}

int ShopPoint::Wait()
{
    // The object's bounds and part 0's box are raised together so that both reach the same height.
    boundsHigh.y = kTop;
    if (partCount > kBase)
        parts[kBase].boxHigh.y = kTop;
    state = EnemyActing;
    active = 1;
    return 1;
}

int ShopPoint::Act()
{
    // Scaled by frame time, a full turn takes about 21 s (6.28 / 0.3) at any frame rate.
    rotation.y += FrameSeconds * kTurnRate;
    // Rotation comes before translation, so the sign spins about its own axis instead of circling
    // the world origin.
    if (partCount > kSign)
        parts[kSign].world =
            mathx::Multiply(mathx::RotationY(rotation.y), mathx::Translation(position.x, position.y, position.z));
    return 1;
}

int ShopPoint::Prepare()
{
    OverlayState = OverlayOpenShop;
    state = EnemyBeaten;
    Notify(NotifyIntoPlay);
    if (partCount > kSign)
        parts[kSign].visible = 0;
    return 1;
}

int ShopPoint::Die() { return GoSleep(); }
