#include "world/objects/Props.h"

#include "app/Timer.h"
#include "engine/LightManager.h"
#include "engine/ScrollPosition.h"
#include "platform/system/Random.h"
#include "world/effects/BonusSistem.h"
#include "world/effects/DebrisSystem.h"
#include "world/effects/ShadowSprites.h"
#include "world/objects/PlacementMatrix.h"
#include "world/objects/ThrownPieces.h"

#include <cmath>

using mathx::Vector3;

namespace {

constexpr float BreakableReach = 300.0f;
constexpr float MovingReach = 350.0f; // falling, crossing and drifting props
constexpr int NotifyingBreakable = 372; // the one breakable prop that announces itself
constexpr float CrossingOffset = 250.0f;
constexpr float CrossingSpeed = 25.0f;
constexpr float CrossingBand = 100.0f; // the load follows the carrier only this near the view's x
constexpr float SmallPropTop = 14.0f;

bool Has(const EnemyObject& o, int part) { return part >= 0 && part < o.partCount; }

void Show(EnemyObject& o, int part, int visible, int alive, int health, int take)
{
    if (!Has(o, part))
        return;
    EnemyObjectPart& p = o.parts[part];
    p.visible = visible;
    p.alive = alive;
    p.health = health;
    p.take = take;
}

Vector3 TranslationOf(const mathx::Matrix& m) { return {m.m[3][0], m.m[3][1], m.m[3][2]}; }

// How a break-apart throws its pieces.
struct BreakStyle {
    int dropsBonus;  // a random bonus at the start
    int firstHidden; // hittable parts from this one up are hidden
    int sideways;    // 1: pieces keep the object's x speed and rise only an eighth as fast
    int kRange;      // k = (rand() mod kRange) x 0.01 + kBase
    float kBase;
    float spin;
    float gravity;
    int moveAtOnce;   // the pieces move on the first call too
    int carrierDrifts; // part 0 drifts on with the object's x speed
};

constexpr BreakStyle Breaking{0, 0, 0, 150, 0.3f, 0.3f, 15.0f, 0, 0};
constexpr BreakStyle Shattering{1, 1, 1, 300, 0.5f, 0.15f, 25.0f, 1, 1};

void DriftCarrier(EnemyObject& o)
{
    if (Has(o, 0))
        o.parts[0].world.m[3][0] += FrameSeconds * o.velocity.x;
}

// The break-apart: the first call hides what breaks and launches every piece from where it
// sits; each call lets the pieces fall, each landing piece leaving a blob shadow, until all
// lie still.
void BreakApart(EnemyObject& o, const BreakStyle& style, const Vector3& piecesFrom)
{
    const int first = ThrownPieces::First(o);
    bool move = true;
    if (o.step == 0) {
        o.Notify(NotifyDying);
        if (style.dropsBonus)
            BonusSistem::DropRandom(o.position.x, o.position.y, o.position.z);
        o.step = 1;
        o.collisionChecks = 0;
        for (int j = style.firstHidden; j < first; ++j) {
            o.parts[j].visible = 0;
            o.parts[j].alive = 0;
        }
        const Vector3 c0 = Has(o, 0) ? o.parts[0].centre : Vector3{};
        for (int j = first; j < o.partCount; ++j) {
            EnemyObjectPart& piece = o.parts[j];
            piece.visible = 1;
            float k = static_cast<float>(plat::Rand() % style.kRange) * 0.01f + style.kBase;
            Vector3 off = mathx::Vec3Subtract(piece.centre, c0);
            piece.debrisVelocity = style.sideways ? Vector3{off.x + o.velocity.x, off.y * k * 0.125f, off.z * k}
                                                  : mathx::Vec3Scale(off, k);
            piece.worldPosition = mathx::Vec3Add(piece.centre, piecesFrom);
            piece.pose = o.rotation;
            float s = static_cast<float>(plat::Rand() % 2 - 1); // tumbling backward, or not at all
            piece.poseRate = mathx::Vec3Scale(piece.debrisVelocity, style.spin * s);
        }
        move = style.moveAtOnce == 1;
    }
    if (move && ThrownPieces::Fall(o, style.gravity, true) == 0)
        o.state = EnemyBeaten;
    if (style.carrierDrifts)
        DriftCarrier(o);
}

} // namespace

namespace Prop {

int Sleep(EnemyObject& o)
{
    DriftCarrier(o);
    return 1;
}

} // namespace Prop

// ---- BreakableProp

int BreakableProp::Init()
{
    for (int j = 0; j < 2; ++j)
        Show(*this, j, 1, 0, Has(*this, j) ? parts[j].health : 0, 0);
    int health = 10, take = 0;
    hittableCount = 2;
    if (typeId >= 371 && typeId <= 382) {
        health = 61;
        take = 40;
    } else if (typeId >= 385 && typeId <= 396) {
        hittableCount = 1; // part 1 is then the first piece
        health = 61;
        take = 40;
    } else if (typeId >= 399 && typeId <= 406) {
        hittableCount = 1;
        health = 61;
        take = 50;
    }
    Show(*this, 0, 1, 1, health, take);
    collisionMode = CollisionBox;
    return 1;
}

int BreakableProp::Wait()
{
    if (typeId == NotifyingBreakable)
        state = EnemyActing;
    return 1; // the others wait here until broken
}

int BreakableProp::Act()
{
    if (phase == 0 && InsideActivationWindow(position, BreakableReach)) {
        phase = 1;
        Notify(NotifyIntoPlay);
    }
    return 1;
}

int BreakableProp::Die()
{
    BreakApart(*this, Breaking, TranslationOf(world));
    return 1;
}

// ---- SmallBreakableProp

int SmallBreakableProp::Init()
{
    hittableCount = 1;
    collisionMode = typeId == 435 ? CollisionSphere : CollisionBox;
    int health = typeId == 424 || typeId == 437 ? 10 : 11;
    Show(*this, 0, 1, 1, health, typeId == 435 ? 90 : 0);
    return 1;
}

int SmallBreakableProp::Wait()
{
    boundsHigh.y = SmallPropTop;
    if (Has(*this, 0))
        parts[0].boxHigh.y = SmallPropTop;
    state = EnemyActing; // Act does nothing: it waits to be broken
    return 1;
}

int SmallBreakableProp::Die()
{
    if (typeId >= 425 && typeId <= 434) {
        Notify(NotifyDying);
        collisionChecks = 0;
        if (Has(*this, 0)) {
            EnemyObjectPart& p = parts[0];
            p.shadowSlot = ShadowSprites::Add(p.worldPosition.x, 0.0f, p.worldPosition.z, plat::Rand() % 16, p.radius);
        }
        if (typeId >= 429)
            BonusSistem::DropMixed(position.x, position.y, position.z);
    } else if (typeId == 435) {
        Notify(NotifyPartShotOff);
        collisionChecks = 0;
    }
    for (int j = ThrownPieces::First(*this); j < partCount; ++j)
        parts[j].visible = 1; // the broken model
    if (Has(*this, 0)) {
        parts[0].visible = 0;
        parts[0].alive = 0;
    }
    state = EnemyBeaten;
    return 1;
}

// ---- FallingProp

int FallingProp::Init()
{
    hittableCount = 3;
    collisionMode = CollisionBox;
    struct Hanging {
        int health, take;
    };
    Hanging h{31, 0};
    switch (typeId) {
    case 546: case 548: h = {41, 20}; break;
    case 547: h = {61, 30}; break;
    case 549: h = {151, 20}; break;
    case 550: h = {191, 20}; break;
    case 551: h = {231, 20}; break;
    default: break;
    }
    Show(*this, 0, 1, 0, 10, 0); // the base, never hit
    Show(*this, 1, 1, 0, h.health, h.take); // alive only low in its fall
    Show(*this, 2, 1, 1, 31, 0); // the holder
    return 1;
}

int FallingProp::Wait()
{
    if (InsideActivationWindow(position, MovingReach)) {
        state = EnemyActing;
        phase = 0;
    }
    return 1;
}

int FallingProp::Act()
{
    if (partCount < 3)
        return 1; // a model without a holder and a hanging part: nothing to fall
    EnemyObjectPart& hanging = parts[1];
    if (phase == 0) {
        if (parts[2].visible == 0) { // the holder was shot off or touched
            phase = 1;
            timer = 0;
        }
    } else if (phase == 1) {
        timer += FrameSeconds * 20.0f; // faster by 20 every second
        float drop = FrameSeconds * timer;
        hanging.world.m[3][1] -= drop;
        hanging.centre.y -= drop;
        if (hanging.centre.y < 15.0f)
            hanging.alive = 1;
        if (hanging.centre.y < 3.5f) {
            hanging.alive = 0;
            state = EnemyDying;
            Vector3 at = mathx::Vec3Add(position, hanging.centre);
            DebrisSystem::Spawn(at.x, at.y, at.z, 0, 6, 0.5f);
            LightManager::AddLight(at.x, at.y, at.z, 0, hanging.radius * 5.0f, 4.0f);
        }
    }
    if (hanging.visible == 0)
        state = EnemyDying;
    return 1;
}

int FallingProp::Die()
{
    Vector3 from = Has(*this, 1) ? TranslationOf(parts[1].world) : TranslationOf(world);
    BreakApart(*this, Shattering, from);
    return 1;
}

int FallingProp::Sleep() { return Prop::Sleep(*this); }

// ---- CrossingProp

int CrossingProp::Init()
{
    hittableCount = 2;
    collisionMode = CollisionBox;
    struct Load {
        int health, take;
    };
    static constexpr Load Loads[8] = {{31, 40}, {71, 40}, {111, 50}, {151, 70}, {191, 90}, {231, 30}, {20, 0}, {20, 0}};
    Load load = typeId >= 456 && typeId <= 463 ? Loads[typeId - 456] : Load{20, 0};
    Show(*this, 0, 1, 0, 10, 0); // the carrier, never hit
    Show(*this, 1, 1, 1, load.health, load.take);
    return 1;
}

int CrossingProp::Wait()
{
    if (phase == 0) {
        phase = 1;
        float d = rotation.y == 0.0f ? 1.0f : -1.0f;
        world = PlacementMatrix(rotation, {position.x + CrossingOffset * d, position.y, position.z});
        boundsLow.x += CrossingOffset * d;
        boundsHigh.x += CrossingOffset * d;
        velocity.x = -CrossingSpeed * d;
        // Drawn where it waits, off to the side, not where it was placed.
        for (int j = 0; j < 2 && j < partCount; ++j)
            parts[j].world = world;
    }
    if (InsideActivationWindow(position, MovingReach)) {
        state = EnemyActing;
        phase = 0;
        Notify(NotifyIntoPlay);
    }
    return 1;
}

int CrossingProp::Act()
{
    float dx = FrameSeconds * velocity.x;
    boundsLow.x += dx;
    boundsHigh.x += dx;
    world.m[3][0] += dx;
    float x = world.m[3][0];
    if (x > ScrollPosition.x - CrossingBand && x < ScrollPosition.x + CrossingBand)
        position.x = x; // the load's hit box follows only near the middle of the view
    for (int j = 0; j < 2 && j < partCount; ++j)
        parts[j].world = world;
    if (Has(*this, 1) && parts[1].visible == 0)
        state = EnemyDying;
    return 1;
}

int CrossingProp::Die()
{
    BreakApart(*this, Shattering, TranslationOf(world));
    return 1;
}

int CrossingProp::Sleep() { return Prop::Sleep(*this); }

// ---- DriftingProp

int DriftingProp::Init()
{
    hittableCount = 1;
    collisionMode = CollisionBox;
    Show(*this, 0, 1, 0, 10, 0);
    boundsHigh.y = 0.1f; // below every shot: never hit
    world = PlacementMatrix(rotation, position);
    return 1;
}

int DriftingProp::Wait()
{
    if (InsideActivationWindow(position, MovingReach)) {
        phase = 0;
        state = EnemyPreparing;
    }
    return 1;
}

int DriftingProp::Prepare()
{
    if (typeId >= 518 && typeId <= 521) { // leaves turn slowly and drift on a circle
        angularVelocity.y = 0.1f;
        velocity = mathx::Vec3Scale({std::sin(rotation.y), 0.0f, std::cos(rotation.y)}, 2.0f);
    } else if (typeId == 514) { // the ladybug walks straight on
        velocity = mathx::Vec3Scale({std::sin(rotation.y), 0.0f, std::cos(rotation.y)}, 10.0f);
    }
    Integrate();
    if (Has(*this, 0))
        parts[0].world = world;
    return 1;
}

// ---- StaticProp

int StaticProp::Init()
{
    hittableCount = 1;
    collisionMode = CollisionBox;
    Show(*this, 0, 1, 0, 10, 0);
    return 1;
}
