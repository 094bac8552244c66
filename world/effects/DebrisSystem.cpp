/*
 * Throws pieces from a fixed pool and moves, turns and draws them until they expire. Spawn fills
 * free records with random values, Update advances each used record by one frame and rebuilds its
 * world matrix, and Draw reads only that matrix and the subset. The used flag is the link between
 * them: clearing it ends a piece and frees its slot for the next Spawn. Init loads the mesh that
 * Draw needs.
 */
#include "world/effects/DebrisSystem.h"

#include "app/Timer.h"
#include "engine/Graphics.h"
#include "engine/Mesh.h"
#include "engine/TextureSlot.h"
#include "platform/system/Random.h"

using mathx::Vector3;

DebrisRecord DebrisSystem::records[DebrisCapacity];

namespace {

TextureSlot DebrisTexture;
Mesh DebrisMesh;

constexpr int SubsetsPerKind = 10;
constexpr int SubsetsDrawnFrom = 12;
constexpr float Gravity = 0.98f;
constexpr float SpinPerDirection = 5.0f;

mathx::Matrix PieceWorld(const DebrisRecord& d)
{
    // Rotations first and translation last, so a piece tumbles about its own origin wherever it
    // flies.
    mathx::Matrix m = mathx::Multiply(mathx::RotationX(d.angles.x), mathx::RotationY(d.angles.y));
    m = mathx::Multiply(m, mathx::RotationZ(d.angles.z));
    return mathx::Multiply(m, mathx::Translation(d.position.x, d.position.y, d.position.z));
}

} // namespace

int DebrisSystem::Init()
{
    DebrisTexture.Load("DATA/SFX/Debris.dds");
    DebrisMesh.Load("DATA/SFX/Debris.X");
    for (DebrisRecord& d : records) {
        d = DebrisRecord{};
        d.world = mathx::Identity();
    }
    return 1;
}

int DebrisSystem::Destroy()
{
    DebrisTexture.Release();
    DebrisMesh.Release();
    for (DebrisRecord& d : records)
        d.used = 0;
    return 1;
}

int DebrisSystem::Spawn(float x, float y, float z, int kind, int count, float speedScale)
{
    int wanted = count > 1 ? count : 1;
    int thrown = 0;
    for (int slot = 0; slot < DebrisCapacity && thrown < wanted; ++slot) {
        DebrisRecord& d = records[slot];
        if (d.used)
            continue;
        d.used = 1;
        d.subset = SubsetsPerKind * kind + plat::Rand() % SubsetsDrawnFrom;
        d.position = {x, y, z};
        // Always upward, sideways either way, mostly forward.
        float dx = static_cast<float>(plat::Rand() % 201 - 100);
        float dy = static_cast<float>(plat::Rand() % 71 + 30);
        float dz = static_cast<float>(plat::Rand() % 151 - 50);
        d.direction = mathx::Vec3Normalize({dx, dy, dz});
        // 0.4 to 1.36 seconds, in steps of 0.04.
        d.lifetime = 0.4f + 0.04f * static_cast<float>(plat::Rand() % 25);
        d.speed = static_cast<float>(100 + plat::Rand() % 150) * speedScale;
        // Speed reaches zero just as the lifetime ends: 100 units per second over 0.4 seconds
        // gives a deceleration of 250.
        d.deceleration = d.speed / d.lifetime;
        d.spin = mathx::Vec3Scale(d.direction, SpinPerDirection);
        d.angles = {};
        d.world = PieceWorld(d);
        ++thrown;
    }
    return 1;
}

int DebrisSystem::Update()
{
    for (DebrisRecord& d : records) {
        if (!d.used)
            continue;
        // Slowed before the step is taken, so the piece moves at this frame's reduced speed.
        d.speed -= d.deceleration * FrameSeconds;
        float step = d.speed * FrameSeconds;
        d.direction.y -= Gravity * FrameSeconds;
        // Not normalised again: the downward bend grows with the remaining speed.
        d.position = mathx::Vec3Add(d.position, mathx::Vec3Scale(d.direction, step));
        d.angles = mathx::Vec3Add(d.angles, mathx::Vec3Scale(d.spin, FrameSeconds));
        d.world = PieceWorld(d);
        d.lifetime -= FrameSeconds;
        // Both run out at nearly the same moment and rounding decides which is first; testing
        // speed as well keeps a piece from flying backwards.
        if (d.lifetime < 0.0f || d.speed < 0.0f)
            d.used = 0;
    }
    return 1;
}

int DebrisSystem::Draw(int withTexture)
{
    if (!Device)
        return 1;
    if (withTexture)
        DebrisTexture.Set();
    DebrisMesh.SetStreams();
    for (const DebrisRecord& d : records) {
        if (!d.used)
            continue;
        Device->SetTransform(gfx::TransformType::World, d.world);
        DebrisMesh.DrawSubset(d.subset);
    }
    return 1;
}
