/*
 * Launches a broken object's loose parts and moves them until they reach the ground. The launch,
 * by Burst or by a caller's own code, must first fill each piece's world position, velocity, pose
 * and pose rate; Fall then advances them once per frame. A return of 0 from Fall tells the caller
 * that every piece is at rest.
 */
#include "world/objects/ThrownPieces.h"

#include "app/Timer.h"
#include "platform/system/Random.h"
#include "world/effects/ShadowSprites.h"
#include "world/objects/PlacementMatrix.h"

#include <algorithm>

using mathx::Vector3;

namespace ThrownPieces {

int First(const EnemyObject& o) { return std::clamp(o.hittableCount, 0, o.partCount); }

void Burst(EnemyObject& o)
{
    if (o.partCount < 1)
        return;
    const Vector3 c0 = o.parts[0].centre;
    const Vector3 at{o.world.m[3][0], o.world.m[3][1], o.world.m[3][2]};
    for (int j = First(o); j < o.partCount; ++j) {
        EnemyObjectPart& piece = o.parts[j];
        piece.visible = 1;
        // k runs from 0.1 to 0.845, so pieces farther from part 0's centre fly faster and one at
        // the centre just drops.
        float k = static_cast<float>(plat::Rand() % 150) * 0.005f + 0.1f;
        piece.debrisVelocity = mathx::Vec3Scale(mathx::Vec3Subtract(piece.centre, c0), k);
        piece.debrisVelocity.z *= 1.5f;
        piece.worldPosition = mathx::Vec3Add(piece.centre, at);
        piece.pose = o.rotation;
        float s = plat::Rand() % 2 == 1 ? 1.0f : -1.0f;
        piece.poseRate = mathx::Vec3Scale(piece.debrisVelocity, 0.5f * s);
    }
}

int Fall(EnemyObject& o, float gravity, bool shadows)
{
    const float dt = FrameSeconds;
    int moved = 0;
    for (int j = First(o); j < o.partCount; ++j) {
        EnemyObjectPart& piece = o.parts[j];
        if (!(piece.worldPosition.y > 0.0f))
            continue; // it has landed, or started on the ground
        // Counted before the move, so a piece landing in this step still counts and 0 comes one
        // call later at the earliest.
        ++moved;
        piece.debrisVelocity.y -= dt * gravity;
        piece.worldPosition = mathx::Vec3Add(piece.worldPosition, mathx::Vec3Scale(piece.debrisVelocity, dt));
        // Happens once per piece: below the ground, the test above skips it from the next call on.
        if (shadows && piece.worldPosition.y < 0.0f)
            piece.shadowSlot = ShadowSprites::Add(piece.worldPosition.x, piece.worldPosition.y, piece.worldPosition.z,
                                                  plat::Rand() % 16, piece.radius);
        piece.pose = mathx::Vec3Add(piece.pose, mathx::Vec3Scale(piece.poseRate, dt));
        // Moving the centre to the origin first makes the piece tumble about itself and puts its
        // centre exactly at worldPosition.
        piece.world = mathx::Multiply(mathx::Translation(-piece.centre.x, -piece.centre.y, -piece.centre.z),
                                      PlacementMatrix(piece.pose, piece.worldPosition));
    }
    return moved;
}

} // namespace ThrownPieces
