/*
 * Runs three kinds of plant whose head, part 0, costs the bee honey when touched. Each Init shares
 * one setup and then lets a numbered section replace the head's health and take. A touch counts
 * only while the head is alive and clears that flag, so one plant charges once. Dying is a shared
 * two-stage burst, driven by step, that ends when no piece is still falling.
 */
#include "world/objects/HarmfulPlants.h"

#include "app/Timer.h"
#include "sound/SoundManager.h"
#include "world/LevelStatistics.h"
#include "world/PlayerState.h"
#include "world/ScreenFlags.h"
#include "world/effects/BonusSistem.h"
#include "world/effects/ParticleSystem.h"
#include "world/objects/KindSection.h"
#include "world/objects/ThrownPieces.h"

namespace {

constexpr int DefaultHealth = 100;
constexpr int DefaultTake = 20;
constexpr float BurstGravity = 16.0f;
constexpr float MouthFrameSeconds = 0.05f;
constexpr int FirstMouthFrame = 2;
constexpr int ClosedMouthFrame = 4;
constexpr int StandingBadMushroom = 332; // stings but keeps standing

// Must stay in step with the five entries of BonusOfType, which Prepare indexes by typeId - 325.
bool HarmlessMushroom(int typeId) { return typeId >= 325 && typeId <= 329; }

// What all three plants share at Init: the head and the stem shown, the head alive with the
// kind's defaults, the sphere test.
void SetUpPlant(EnemyObject& o, int hittable)
{
    // Callers read their section after this, since the defaults here would overwrite its health
    // and take.
    o.hittableCount = hittable;
    o.collisionMode = CollisionSphere;
    o.debrisGravity = BurstGravity;
    for (int j = 0; j < o.partCount && j < 2; ++j) {
        o.parts[j].visible = 1;
        o.parts[j].take = 0;
    }
    if (o.partCount < 1)
        return;
    o.parts[0].alive = 1;
    o.parts[0].health = DefaultHealth;
    o.parts[0].take = DefaultTake;
}

void HeadHitEffects(EnemyObject& o)
{
    EnemyObjectPart& head = o.parts[0];
    head.worldPosition = mathx::Vec3Add(o.position, head.centre);
    ParticleSystem::EmitEffect(EffectEnemyHit, head.worldPosition, 6.0f);
    ParticleSystem::EmitEffect(EffectBurstPurple, head.worldPosition, 0.5f);
}

// The alive flag doubles as the once-only latch: each TouchPlayer clears it, so later contacts
// return early.
bool LiveHead(const EnemyObject& o, int part) { return part == 0 && o.partCount > 0 && o.parts[0].alive == 1; }

} // namespace

namespace Plant {

void TakeHoney(const EnemyObject& o)
{
    HutFlashActive = 1;
    // With 12 honey left and a take of 20 the sum is -8, which the clamp below turns into 0.
    WorkingPlayerState.levelHoney -= static_cast<float>(o.parts[0].take);
    if (WorkingPlayerState.levelHoney < 0.0f)
        WorkingPlayerState.levelHoney = 0.0f;
    WorkingPlayerState.countersChanged = 1;
}

int Die(EnemyObject& o)
{
    // Step 0 is the single launching call, so the sound and the count happen once; the pieces
    // start to fall on the next call.
    if (o.step == 0) {
        SoundManager::PlaySound(SfxBadMushDestroy);
        LevelStatistics.NumDeadMushroom += 1;
        o.collisionChecks = 0;
        o.step = 1;
        if (o.partCount > 0) {
            o.parts[0].visible = 0;
            o.parts[0].alive = 0;
        }
        ThrownPieces::Burst(o);
        return 1;
    }
    if (ThrownPieces::Fall(o, o.debrisGravity, false) == 0)
        o.state = EnemyBeaten; // the stem stays standing among its pieces
    return 1;
}

} // namespace Plant

int Flytrap::Init()
{
    SetUpPlant(*this, 5);
    // Types 338 to 341 read sections 1 to 4; any other type keeps the defaults.
    if (typeId >= 338 && typeId <= 341)
        ReadKindSection(*this, "EN_FLYTRAP_", typeId - 337);
    mouthFrame = FirstMouthFrame;
    biting = 0;
    mouthTimer = 0;
    return 1;
}

int Flytrap::TouchPlayer(int part, int)
{
    if (!LiveHead(*this, part))
        return 1;
    biting = 1;
    parts[0].visible = 0;
    // A model with fewer parts simply shows no mouth; the honey is taken all the same.
    if (FirstMouthFrame < partCount)
        parts[FirstMouthFrame].visible = 1;
    parts[0].alive = 0;
    Plant::TakeHoney(*this);
    SoundManager::PlaySound(SfxBeeToBadMush);
    HeadHitEffects(*this);
    return 1; // it stays standing with its mouth shut
}

int Flytrap::Act()
{
    if (biting != 1)
        return 1;
    mouthTimer += FrameSeconds;
    // The bite shows part 2, then 3, then 4, each step after a little over 0.05 s. Reaching 4 ends
    // the bite and leaves that part visible. Resetting the timer to 0 allows at most one step per
    // call, even after a long frame.
    if (mouthTimer > MouthFrameSeconds) {
        mouthFrame += 1;
        mouthTimer = 0;
        if (mouthFrame < partCount)
            parts[mouthFrame].visible = 1;
        if (mouthFrame - 1 < partCount)
            parts[mouthFrame - 1].visible = 0;
        if (mouthFrame >= ClosedMouthFrame)
            biting = 0;
    }
    return 1;
}

int Flytrap::Die() { return Plant::Die(*this); }

int Mushroom::Init()
{
    SetUpPlant(*this, 2);
    if (typeId >= 325 && typeId <= 334)
        ReadKindSection(*this, "EN_MUSHROOM_", typeId - 324);
    // Comes after the shared setup, which marks the head alive.
    if (HarmlessMushroom(typeId) && partCount > 0)
        parts[0].alive = 0; // never hit, never touched, never burst
    return 1;
}

int Mushroom::Prepare()
{
    if (HarmlessMushroom(typeId) && partCount > 0) {
        // Type 327 takes entry 2, the medium honey. The state change below makes this a single
        // drop.
        static constexpr int BonusOfType[5] = {BonusCartridges, BonusCartridges, BonusHoneyMedium, BonusHoneyLarge,
                                               BonusHoneySmall};
        // The height is the cap's own top plus 5, whatever the mushroom stands on.
        BonusSistem::Drop(BonusOfType[typeId - 325], position.x, parts[0].boxHigh.y + 5.0f, position.z);
    }
    state = EnemyActing;
    return 1;
}

int Mushroom::TouchPlayer(int part, int)
{
    if (!LiveHead(*this, part))
        return 1;
    SoundManager::PlaySound(SfxBeeToBadMush);
    // Type 332 keeps its state, so only the sound of the burst is heard; its head still goes dead
    // and cannot sting again.
    if (typeId == StandingBadMushroom)
        SoundManager::PlaySound(SfxBadMushDestroy);
    else
        state = EnemyDying; // bursts in this frame's Die
    ClearBehaviour();
    Plant::TakeHoney(*this);
    parts[0].alive = 0;
    HeadHitEffects(*this);
    return 1;
}

int Mushroom::Die() { return Plant::Die(*this); }

int Rosyanka::Init()
{
    SetUpPlant(*this, 2);
    if (typeId == 344 || typeId == 345)
        ReadKindSection(*this, "EN_ROSYANKA_", typeId - 343);
    return 1;
}

int Rosyanka::TouchPlayer(int part, int)
{
    if (!LiveHead(*this, part))
        return 1;
    // The state is not set to dying here, so the plant stays standing with its head visible but no
    // longer alive.
    ClearBehaviour();
    Plant::TakeHoney(*this);
    parts[0].alive = 0;
    SoundManager::PlaySound(SfxBeeToBadMush);
    HeadHitEffects(*this);
    return 1;
}

int Rosyanka::Die() { return Plant::Die(*this); }
