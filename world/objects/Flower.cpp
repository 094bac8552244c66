#include "world/objects/Flower.h"

#include "app/Timer.h"
#include "platform/system/Random.h"
#include "sound/SoundManager.h"
#include "world/LevelStatistics.h"
#include "world/PlayerState.h"
#include "world/SaturatingMath.h"
#include "world/effects/BonusSistem.h"
#include "world/effects/ParticleSystem.h"
#include "world/objects/PlacementMatrix.h"

#include <cstdio>

using mathx::Vector3;

namespace {

constexpr int FlowerHittableParts = 2;
constexpr float HeadRadius = 10.0f;
constexpr int HeadHealth = 51; // never lowered: a shot cannot take a flower's head off
constexpr float PetalGravity = 4.0f;
constexpr float SparklePeriod = 0.16f;
constexpr float DegreeStep = 0.01754386f; // 1/57 rad: the random heading's unit

Vector3 Translation(const mathx::Matrix& m) { return {m.m[3][0], m.m[3][1], m.m[3][2]}; }

} // namespace

int Flower::Init()
{
    hittableCount = FlowerHittableParts;
    if (partCount >= 1) {
        openTexture = parts[partCount >= 2 ? 1 : 0].texture;
        for (int j = 0; j < partCount; ++j) {
            parts[j].visible = 1;
            parts[j].alive = 0;
            parts[j].texture = parts[0].texture;
        }
        parts[0].alive = 1;
        parts[0].radius = HeadRadius;
        parts[0].health = HeadHealth;
    }
    debrisGravity = PetalGravity;
    gaugeIndex = 0;
    hasNectar = 1;

    // 303..313 are "EN_FLOWER_01".."EN_FLOWER_11"; the ids beyond follow the same numbering,
    // so a data set that places them can give them sections, and without one they read 1.
    if (IsFlowerType(typeId)) {
        char section[32];
        std::snprintf(section, sizeof section, "EN_FLOWER_%02d", typeId - (FirstFlowerType - 1));
        honeyGive = static_cast<float>(ReadEnemyIni(section, "give"));
        honeyCapacity = static_cast<float>(ReadEnemyIni(section, "have"));
    }
    if (!(honeyCapacity > 0.0f))
        honeyCapacity = 1.0f; // a capacity of 0 or less would leave the fill undefined
    pollinationCounted = 0;
    honey = honeyCapacity * 0.5f;
    honeyFill = honey / honeyCapacity;
    LevelStatistics.NumHoney = TruncateToInt(static_cast<float>(LevelStatistics.NumHoney) + honeyGive);

    gaugeOffset = BonusSistem::pillOffset[gaugeIndex];
    collisionMode = CollisionSphere;
    gaugeBaseMatrix = mathx::Identity();
    gaugeMatrix = mathx::Identity();

    // Whatever way the placement turned it, each flower gets a heading of its own.
    rotation.y = static_cast<float>(plat::Rand() % 360) * DegreeStep;
    world = PlacementMatrix(rotation, position);
    velocity = {};
    angularVelocity = {};
    for (int j = 0; j < partCount; ++j)
        parts[j].world = world;
    return 1;
}

void Flower::PlaceGaugeFill()
{
    mathx::Matrix m = gaugeBaseMatrix;
    m.m[3][0] -= gaugeOffset;
    gaugeMatrix = mathx::Multiply(mathx::Scaling(honeyFill, 1.0f, 1.0f), m);
}

int Flower::Wait()
{
    // Five above the top of the box (the flower's own height counted once more) and five on.
    Vector3 at = Translation(world);
    gaugeBaseMatrix = mathx::Translation(at.x, boundsHigh.y + at.y + 5.0f, at.z + 5.0f);
    PlaceGaugeFill();
    timer = 0.0f;
    state = EnemyActing;
    return 1;
}

int Flower::Act()
{
    PlaceGaugeFill();
    if (honey < 0.0f) {
        state = EnemyDying;
        hasNectar = 0;
        step = 0;
    }
    // Damage caps the honey at the capacity, so a full flower meets it exactly.
    if (honey == honeyCapacity) {
        if (pollinationCounted == 0) {
            pollinationCounted = 1;
            LevelStatistics.NumPollinateFlower += 1;
        }
        timer += FrameSeconds;
        if (timer > SparklePeriod && partCount >= 1) {
            timer = 0.0f;
            Vector3 head = parts[0].worldPosition;
            float a = static_cast<float>(plat::Rand() % 7 - 3);
            float b = static_cast<float>(plat::Rand() % 7 - 3);
            ParticleSystem::EmitEffect(EffectSparkle, {head.x + a, boundsHigh.y, head.z + b}, 0.8f);
        }
    }
    return 1;
}

int Flower::Damage(int, int amount)
{
    if (hasNectar != 1) {
        collisionMode = CollisionNone; // from the next frame on, shots and the bee pass through
        return 1;
    }
    for (int j = 0; j < partCount; ++j)
        parts[j].texture = openTexture;
    honey += static_cast<float>(amount);
    if (honey > honeyCapacity)
        honey = honeyCapacity;
    // Honey a bite took below 0 stays owed: the fill, like the bite's, never drops below 0.
    honeyFill = honey > 0.0f ? honey / honeyCapacity : 0.0f;
    return 1;
}

int Flower::TouchPlayer(int, int)
{
    if (hasNectar != 1)
        return 1;
    hasNectar = 0;
    int n = TruncateToInt(honeyGive * honeyFill);
    LevelStatistics.NumCollecteHoney = SaturatingAdd(LevelStatistics.NumCollecteHoney, n);
    WorkingPlayerState.levelHoney += static_cast<float>(n);
    if (WorkingPlayerState.levelHoney > WorkingPlayerState.honeyCapacity)
        WorkingPlayerState.levelHoney = WorkingPlayerState.honeyCapacity;
    WorkingPlayerState.countersChanged = 1;
    SoundManager::PlaySound(SfxTakeHoney);
    return 1;
}

int Flower::Wither()
{
    step = 1;
    LevelStatistics.NumDeadFlower += 1;
    collisionChecks = 0;
    if (partCount >= 1)
        parts[0].alive = 0; // the stem stays standing
    SoundManager::PlaySound(SfxDestroyedFlower);
    const Vector3 at = Translation(world);
    for (int j = hittableCount; j < partCount; ++j) {
        EnemyObjectPart& petal = parts[j];
        petal.visible = 1;
        float k = static_cast<float>(plat::Rand() % 150) * 0.005f + 0.1f;
        petal.debrisVelocity = mathx::Vec3Scale(mathx::Vec3Subtract(petal.centre, parts[0].centre), k);
        petal.debrisVelocity.z *= 1.5f;
        petal.worldPosition = mathx::Vec3Add(petal.centre, at);
        petal.pose = rotation;
        float s = plat::Rand() % 2 == 1 ? 1.0f : -1.0f;
        petal.poseRate = mathx::Vec3Scale(petal.debrisVelocity, 0.5f * s);
    }
    return 1;
}

int Flower::Die()
{
    if (step == 0)
        return Wither(); // nothing moves on the first call
    const float dt = FrameSeconds;
    bool moved = false;
    for (int j = hittableCount; j < partCount; ++j) {
        EnemyObjectPart& petal = parts[j];
        if (!(petal.worldPosition.y > 0.0f))
            continue; // it came down: it stays where it lies
        moved = true;
        petal.debrisVelocity.y -= dt * debrisGravity;
        petal.worldPosition = mathx::Vec3Add(petal.worldPosition, mathx::Vec3Scale(petal.debrisVelocity, dt));
        petal.pose = mathx::Vec3Add(petal.pose, mathx::Vec3Scale(petal.poseRate, dt));
        // Tumbling about its own centre.
        mathx::Matrix m = mathx::Translation(-petal.centre.x, -petal.centre.y, -petal.centre.z);
        m = mathx::Multiply(m, PlacementMatrix(petal.pose, petal.worldPosition));
        petal.world = m;
    }
    if (!moved)
        state = EnemyBeaten;
    return 1;
}
