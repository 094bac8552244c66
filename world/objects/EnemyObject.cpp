/*
 * Drives an object from Setup through a per-frame Update to Release. Update runs the hit tests
 * before the state's operation, so a hit that sets EnemyDying is followed by Die in the same
 * frame. Hits reach a kind through the virtual Damage and TouchPlayer, and the health, alive and
 * state values they leave steer what follows. The free functions at the end aim and turn an object
 * through its targetHeading, step and angularVelocity.
 */
#include "world/objects/EnemyObject.h"

#include "app/Timer.h"
#include "engine/LightManager.h"
#include "engine/PointInBox.h"
#include "engine/ScrollPosition.h"
#include "platform/system/IniFile.h"
#include "sound/SoundManager.h"
#include "world/IniValue.h"
#include "world/Player.h"
#include "world/PlayerState.h"
#include "world/SaturatingMath.h"
#include "world/SpheresIntersect.h"
#include "world/effects/ShadowSprites.h"
#include "world/effects/ShotSystem.h"
#include "world/objects/PlacementMatrix.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

using mathx::Vector3;

namespace {

char EnemyIniBuffer[1024]; // shared by every kind's reads

// A part's translated box holds x and z (inclusive); its height is never tested.
bool InPartBoxXZ(const EnemyObject& o, const EnemyObjectPart& part, float x, float z)
{
    return x >= o.position.x + part.boxLow.x && x <= o.position.x + part.boxHigh.x &&
           z >= o.position.z + part.boxLow.z && z <= o.position.z + part.boxHigh.z;
}

bool InBoundsXZ(const EnemyObject& o, float x, float z)
{
    return x >= o.boundsLow.x && x <= o.boundsHigh.x && z >= o.boundsLow.z && z <= o.boundsHigh.z;
}

Vector3 PartCentre(const EnemyObject& o, const EnemyObjectPart& part)
{
    return mathx::Vec3Add(o.position, part.centre);
}

} // namespace

EnemyObject::EnemyObject() = default;
EnemyObject::~EnemyObject() = default;

int EnemyObject::Init() { return 1; }
int EnemyObject::Wait() { return 1; }
int EnemyObject::Prepare() { return 1; }
int EnemyObject::Act() { return 1; }
int EnemyObject::Die() { return 1; }
int EnemyObject::Sleep() { return 1; }
int EnemyObject::Notify(int) { return 1; }

// A part out of range is ignored. Health 0 still counts as standing, since parts come off only
// below 0: a part with 10 survives 10 points and goes with the next one.
int EnemyObject::Damage(int part, int amount)
{
    if (part >= 0 && part < partCount)
        parts[part].health = SaturatingSubtract(parts[part].health, amount);
    return 1;
}

int EnemyObject::TouchPlayer(int part, int)
{
    if (part < 0 || part >= partCount)
        return 1;
    // The alive test lets the body start dying only once. Any other part is lost on its own and
    // leaves the state alone. Unlike a shot, this path counts no kill.
    if (part == 0 && parts[0].alive == 1) {
        parts[0].alive = 0;
        state = EnemyDying;
        ClearBehaviour();
        SoundManager::PlaySound(SfxBeeToBadMush);
    }
    EnemyObjectPart& p = parts[part];
    Player::LoseHoney(p.take);
    p.health = -1;
    p.visible = 0;
    p.alive = 0;
    p.worldPosition = PartCentre(*this, p);
    return 1;
}

int EnemyObject::GoPrepare()
{
    state = EnemyPreparing;
    return 1;
}

int EnemyObject::GoAct()
{
    state = EnemyActing;
    return 1;
}

int EnemyObject::GoSleep()
{
    state = EnemyBeaten;
    return 1;
}

// Zero also marks a first call: Flower::Die looks for step 0 and Flyer::RiseAndTurn for phase 0. A
// caller that wants a timer or step of its own sets it after this call.
void EnemyObject::ClearBehaviour()
{
    phase = subPhase = step = counter = 0;
    timer = travelLeft = targetHeading = moveTimer = 0.0f;
}

// The clamp needs a partCount of 0 or more, which Setup and Release keep. A hittableCount of 5
// with 3 parts gives 3.
int EnemyObject::HittableParts() const { return std::clamp(hittableCount, 0, partCount); }

int EnemyObject::Setup(int partCount_, int attachCount_, float x, float y, float z, float rotX, float rotY,
                       float rotZ, int typeId_)
{
    partCount = std::max(partCount_, 0);
    state = EnemyNew;
    collisionMode = CollisionBox;
    active = 0;
    collisionChecks = 0;
    // Earlier arrays are not freed here, so a reused object needs Release first. The parentheses
    // zero each part, so its box, radius and centre stay 0 until they are filled in.
    parts = new EnemyObjectPart[partCount]();
    typeId = typeId_;
    attachCount = std::max(attachCount_, 0);
    attachPoints = attachCount >= 1 ? new AttachPoint[attachCount]() : nullptr;
    position = {x, y, z};
    rotation = {rotX, rotY, rotZ};
    world = PlacementMatrix(rotation, position);
    gaugeBaseMatrix = mathx::Identity();
    gaugeMatrix = mathx::Identity();
    velocity = {};
    angularVelocity = {};
    for (int i = 0; i < partCount; ++i) {
        EnemyObjectPart& p = parts[i];
        p.worldPosition = position;
        p.visible = 0;
        p.shadowSlot = NoShadow;
        p.health = 10;
        p.alive = 0;
        p.pose = rotation;
        p.debrisVelocity = {};
        p.poseRate = {};
        p.world = world;
    }
    ClearBehaviour();
    return 1;
}

int EnemyObject::Update()
{
    if (collisionChecks == 1)
        CheckCollisions();
    switch (state) {
    // The first update only switches the tests on. They run above the switch, so hits count from
    // the second update.
    case EnemyNew:
        active = 1;
        collisionChecks = 1;
        state = EnemyWaiting;
        break;
    case EnemyWaiting: Wait(); break;
    case EnemyPreparing: Prepare(); break;
    case EnemyActing: Act(); break;
    case EnemyDying: Die(); break;
    case EnemyBeaten: Sleep(); break;
    default: break;
    }
    return 1;
}

// The object's bounds are tested before its parts. In sphere mode that test leaves height to the
// spheres; in box mode height is tested only there. The first living part hit, in index order,
// takes the shot.
void EnemyObject::ShotAgainstParts(int slot)
{
    const Vector3 shot = ShotSystem::records[slot].position;
    if (collisionMode == CollisionSphere) {
        if (!InBoundsXZ(*this, shot.x, shot.z))
            return;
    } else if (collisionMode == CollisionBox) {
        if (!PointInBox(boundsLow.x, boundsLow.y, boundsLow.z, boundsHigh.x, boundsHigh.y, boundsHigh.z, shot.x,
                        shot.y, shot.z))
            return;
    } else {
        return;
    }
    const int hittable = HittableParts();
    for (int j = 0; j < hittable; ++j) {
        EnemyObjectPart& p = parts[j];
        if (p.alive != 1)
            continue;
        bool hit;
        if (collisionMode == CollisionSphere) {
            Vector3 c = PartCentre(*this, p);
            hit = SpheresIntersect(c.x, c.y, c.z, p.radius, shot.x, shot.y, shot.z, 1.0f) == 1;
        } else {
            hit = InPartBoxXZ(*this, p, shot.x, shot.z);
        }
        if (!hit)
            continue;
        int amount = ShotSystem::Hit(slot, typeId);
        // Damage is virtual and its effect is read back from p.health, so a kind that leaves
        // health alone keeps its part and still uses up the shot.
        Damage(j, amount);
        if (p.health < 0) {
            // Must come before alive is cleared below, or losing the body would neither start the
            // dying nor count a kill.
            if (j == 0 && parts[0].alive == 1) {
                state = EnemyDying;
                ClearBehaviour();
                WorkingPlayerState.kills = SaturatingAdd(WorkingPlayerState.kills, 1);
                WorkingPlayerState.countersChanged = 1;
            }
            p.visible = 0;
            p.alive = 0;
            p.worldPosition = PartCentre(*this, p);
            LightManager::AddLight(p.worldPosition.x, p.worldPosition.y, p.worldPosition.z, 0, p.radius * 5.0f,
                                   4.0f);
            Notify(NotifyPartShotOff);
        }
        return; // the shot is spent, whether or not the part survived
    }
}

// The bounds test uses the bee's centre, so a bee whose radius merely reaches in from outside
// touches nothing. Unlike a shot, one pass can touch several parts.
void EnemyObject::BeeAgainstParts()
{
    if (!InBoundsXZ(*this, PlayerPosition.x, PlayerPosition.z))
        return;
    const int hittable = HittableParts();
    switch (collisionMode) {
    case CollisionBox:
        for (int j = 0; j < hittable; ++j)
            if (parts[j].alive == 1 && InPartBoxXZ(*this, parts[j], PlayerPosition.x, PlayerPosition.z))
                TouchPlayer(j, 1);
        break;
    case CollisionSphere:
        for (int j = 0; j < hittable; ++j) {
            const EnemyObjectPart& p = parts[j];
            if (p.alive != 1)
                continue;
            Vector3 c = PartCentre(*this, p);
            if (SpheresIntersect(c.x, c.y, c.z, p.radius, PlayerPosition.x, PlayerPosition.y, PlayerPosition.z,
                                 PlayerRadius) == 1)
                TouchPlayer(j, 1);
        }
        break;
    // In EnemyPreparing, Update's switch calls Prepare again in the same frame unless this call
    // changed the state, so a trigger kind's Prepare must stand two calls.
    case CollisionTrigger:
        if (state != EnemyBeaten)
            Prepare();
        break;
    default: break;
    }
}

// Shots go first, so a part shot off in this frame is no longer alive when the bee is tested and
// costs it no honey.
int EnemyObject::CheckCollisions()
{
    for (int slot = 0; slot < PlayerShotSlots; ++slot)
        if (ShotSystem::records[slot].used == 1)
            ShotAgainstParts(slot);
    BeeAgainstParts();
    return 1;
}

int EnemyObject::ReleaseShadows()
{
    for (int i = 0; i < partCount; ++i) {
        if (parts[i].shadowSlot == NoShadow)
            continue;
        ShadowSprites::Remove(parts[i].shadowSlot);
        parts[i].shadowSlot = NoShadow;
    }
    return 1;
}

int EnemyObject::FireFromAttachPoints(int key, int shotType)
{
    for (int i = 0; i < attachCount; ++i) {
        const AttachPoint& a = attachPoints[i];
        if (a.key != key)
            continue;
        // The muzzle is local, so world must already match the current pose.
        Vector3 muzzle = mathx::Vec3TransformCoord({a.x, a.y, a.z}, world);
        ShotSystem::Fire(ShotSideEnemy, shotType, muzzle, rotation); // a full side refuses silently
    }
    return 1;
}

int EnemyObject::Release()
{
    // A cell is dropped while objects in its last stretch are still inside the update window,
    // so a shadow may still be held here.
    ReleaseShadows();
    delete[] parts;
    parts = nullptr;
    partCount = 0; // no parts left to walk: a second Release finds nothing
    delete[] attachPoints;
    attachPoints = nullptr;
    attachCount = 0;
    return 1;
}

// The bounds are absolute and need the same step as the position, or the hit tests would fall
// behind: velocity.z -30 over 0.02 seconds moves all three by -0.6. The part boxes are local and
// follow by themselves. World comes last, built from the new pose.
int EnemyObject::Integrate()
{
    Vector3 d = mathx::Vec3Scale(velocity, FrameSeconds);
    position = mathx::Vec3Add(position, d);
    boundsLow = mathx::Vec3Add(boundsLow, d);
    boundsHigh = mathx::Vec3Add(boundsHigh, d);
    rotation = mathx::Vec3Add(rotation, mathx::Vec3Scale(angularVelocity, FrameSeconds));
    world = PlacementMatrix(rotation, position);
    return 1;
}

int EnemyObject::ReadEnemyIni(const char* section, const char* key)
{
    plat::ReadProfileString("DATA/Enemy/Enemy.ini", section, key, "1", EnemyIniBuffer, sizeof EnemyIniBuffer);
    // Converted at once, because the next read overwrites the shared buffer.
    return IniAmount(EnemyIniBuffer);
}

bool EnemyObject::ReadBodySection(const char* prefix, int firstType, int count, char (&section)[48])
{
    section[0] = '\0';
    // With firstType 100 and count 8, type 104 gives 5 and a name ending in 05; types 99 and 108
    // give 0 and 9 and are refused with the name left empty.
    const int number = typeId - firstType + 1;
    if (partCount < 1 || number < 1 || number > count)
        return false;
    std::snprintf(section, sizeof section, "%s%02d", prefix, number);
    parts[0].health = ReadEnemyIni(section, "have");
    parts[0].take = ReadEnemyIni(section, "take");
    return true;
}

void EnemyObject::ShowInsectParts(int hittable, int health)
{
    hittableCount = hittable;
    const int n = HittableParts();
    for (int j = 0; j < n; ++j) {
        EnemyObjectPart& p = parts[j];
        p.health = health;
        p.visible = 1;
        p.alive = j == 0 ? 1 : 0; // only the body can be shot or touched
        p.take = 0;
    }
}

float Dist3(float x1, float y1, float z1, float x2, float y2, float z2)
{
    float dx = x1 - x2, dy = y1 - y2, dz = z1 - z2;
    return std::sqrt(std::fabs(dx * dx + dy * dy + dz * dz));
}

// The quotient cannot tell opposite directions apart: offsets (1, 1) and (-1, -1) both give 0.785,
// which is why a caller adds the half turn.
float HeadingTo(float x, float z, float px, float pz, float unchanged)
{
    float dx = px - x, dz = pz - z;
    if (dz == 0.0f) {
        if (dx == 0.0f)
            return unchanged;
        return dx > 0.0f ? 1.57079633f : -1.57079633f;
    }
    return std::atan(dx / dz);
}

// Needs targetHeading set first. The difference is not wrapped, so a turn from 3.0 to -3.0 goes
// down through 6.0 radians.
void StartTurnToTarget(EnemyObject& o, float rate)
{
    float d = o.targetHeading - o.rotation.y;
    if (d > 0.0f)
        o.angularVelocity.y = rate;
    else if (d < 0.0f)
        o.angularVelocity.y = -rate;
    else
        o.angularVelocity.y = 0.0f;
}

// Moves the yaw itself, so Integrate in the same frame would apply the rate twice. The yaw stops
// slightly past the target, and neither it nor the rate is reset here.
bool TurnToTarget(EnemyObject& o)
{
    const float w = o.angularVelocity.y;
    if (w > 0.0f) {
        o.rotation.y += w * FrameSeconds;
        return o.rotation.y > o.targetHeading;
    }
    if (w < 0.0f) {
        o.rotation.y += w * FrameSeconds;
        return o.rotation.y < o.targetHeading;
    }
    return true;
}

void StartSteppedTurn(EnemyObject& o, float rate)
{
    if (o.targetHeading < o.rotation.y) {
        o.step = 1;
        o.angularVelocity.y = -rate;
    } else {
        o.step = 2;
        o.angularVelocity.y = rate;
    }
}

// Only compares; the yaw has to be moved elsewhere, as Integrate does. A step other than 1 or 2
// answers false.
bool SteppedTurnPassed(const EnemyObject& o)
{
    return (o.step == 1 && o.rotation.y < o.targetHeading) || (o.step == 2 && o.rotation.y > o.targetHeading);
}

bool InsideActivationWindow(const Vector3& p, float reach, float lowestY)
{
    return p.x >= ScrollPosition.x - 120.0f && p.x <= ScrollPosition.x + 120.0f && p.y >= lowestY && p.y <= 100.0f &&
           p.z >= ScrollPosition.z - 50.0f && p.z <= ScrollPosition.z + reach;
}
