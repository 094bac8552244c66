/*
 * Runs the crash from the first frame to the failure page. CrashFrame scatters the pieces once,
 * while Player::crashStarted is 0, and lets them fall on the frames after that; Player::modeTimer
 * ends it. Both fields must be 0 when the crash mode begins. DrawCrashPieces uses the matrices
 * that PlacePiece leaves in CrashPieces.
 */
#include "world/PlayerCrash.h"

#include "app/AppState.h"
#include "app/Timer.h"
#include "engine/Graphics.h"
#include "engine/LightManager.h"
#include "engine/Mesh.h"
#include "platform/system/Random.h"
#include "world/CellManager.h"
#include "world/Player.h"
#include "world/PlayerModels.h"
#include "world/ScreenFlags.h"
#include "world/effects/DebrisSystem.h"
#include "world/effects/ShadowSprites.h"

#include <cstddef>

using mathx::Vector3;

CrashPiece CrashPieces[CrashPieceCount];

namespace {

constexpr float CrashGravity = 15.0f;

void PlacePiece(CrashPiece& p)
{
    // The vertices lie around the piece's centre in model space, so the centre goes to the origin
    // first; otherwise the piece would swing about the model's origin instead of tumbling about
    // itself.
    mathx::Matrix m = mathx::Multiply(mathx::Translation(-p.centre.x, -p.centre.y, -p.centre.z),
                                      mathx::RotationX(p.rotation.x));
    m = mathx::Multiply(m, mathx::RotationY(p.rotation.y));
    m = mathx::Multiply(m, mathx::RotationZ(p.rotation.z));
    p.world = mathx::Multiply(m, mathx::Translation(p.position.x, p.position.y, p.position.z));
}

void Scatter()
{
    ScrollSpeed = 0.0f;
    Player::crashStarted = 1;
    Player::bodyMatrix = mathx::Identity();
    for (int k = 0; k < CrashPieceCount; ++k) {
        CrashPiece& p = CrashPieces[k];
        Vector3 c = SubsetCentre(BeeDebrisMesh, k);
        float r = static_cast<size_t>(k) < BeeDebrisMesh.subsetBounds.size()
                      ? BeeDebrisMesh.subsetBounds[static_cast<size_t>(k)].radius
                      : 0.0f;
        // From 0.5 to 3.49. The velocity is the centre times this, so outer pieces fly faster: a
        // centre 2 units out leaves at 1 to 6.98 units per second.
        float f = static_cast<float>(plat::Rand() % 300) * 0.01f + 0.5f;
        p.velocity = mathx::Vec3Scale(c, f);
        p.position = mathx::Vec3Add(PlayerPosition, c);
        p.centre = c;
        p.rotation = {0.0f, 0.0f, 0.0f};
        // Backward or not at all.
        p.angularVelocity = mathx::Vec3Scale(p.velocity, 0.3f * static_cast<float>(plat::Rand() % 2 - 1));
        p.radius = r;
        PlacePiece(p); // drawn where the bee was until it moves
    }
    DebrisSystem::Spawn(PlayerPosition.x, PlayerPosition.y, PlayerPosition.z, 0, 6, 0.5f);
    LightManager::FlashPlayerLight(PlayerPosition.x, PlayerPosition.y, PlayerPosition.z, 0,
                                   5.0f * BeeDebrisMesh.bounds.radius, 4.0f);
}

// A piece stops where it goes below the ground and leaves its blob shadow there.
void Fall(CrashPiece& p)
{
    // A landed piece is skipped from the next frame on, so it leaves its shadow just once. It
    // rests where its last step took it, slightly below 0.
    if (!(p.position.y > 0.0f))
        return;
    float dt = FrameSeconds;
    // Speed before position: with 0.1 s and an upward speed of 2, the speed becomes 0.5 and the
    // piece rises 0.05.
    p.velocity.y -= CrashGravity * dt;
    p.position = mathx::Vec3Add(p.position, mathx::Vec3Scale(p.velocity, dt));
    if (p.position.y < 0.0f)
        ShadowSprites::Add(p.position.x, p.position.y, p.position.z, plat::Rand() % 16, p.radius);
    p.rotation = mathx::Vec3Add(p.rotation, mathx::Vec3Scale(p.angularVelocity, dt));
    PlacePiece(p);
}

} // namespace

void CrashFrame()
{
    Player::modeTimer += FrameSeconds;
    if (Player::crashStarted == 0) {
        Scatter();
    } else {
        for (CrashPiece& p : CrashPieces)
            Fall(p);
    }
    if (Player::modeTimer > CrashSeconds) {
        AppState = AppStateId::DestroyLevel;
        MenuPage = MenuPageFailure;
    }
}

void DrawCrashPieces()
{
    BeeDebrisMesh.SetStreams();
    for (int k = 0; k < CrashPieceCount; ++k) {
        Device->SetTransform(gfx::TransformType::World, CrashPieces[k].world);
        BeeDebrisMesh.DrawSubset(k);
    }
}
