/*
 * Owns the bee's meshes and textures and draws the bee, its crash pieces and the repair droids.
 * LoadPlayerMeshes must run before anything reads the subset bounds or PlayerRadius. Render draws
 * the opaque body and weapons first, then the blended wings, then the pieces or droids. In mode 0
 * it sends geometry and matrices alone, leaving textures and render states to the caller.
 */
#include "world/PlayerModels.h"

#include "engine/Graphics.h"
#include "engine/Mesh.h"
#include "engine/TextureSlot.h"
#include "world/Player.h"
#include "world/PlayerCrash.h"
#include "world/PlayerState.h"
#include "world/RepairDroids.h"

using gfx::RenderState;

Mesh BeeMesh;
Mesh ArmingMesh;
Mesh RepairDroidMesh;
Mesh BeeDebrisMesh;
TextureSlot BeeTexture;
TextureSlot WingsTexture;
TextureSlot IonTexture;
TextureSlot ArmingTexture;

mathx::Vector3 SubsetCentre(const Mesh& mesh, int subset)
{
    if (subset < 0 || static_cast<size_t>(subset) >= mesh.subsetBounds.size())
        return {0.0f, 0.0f, 0.0f};
    const MeshBounds& b = mesh.subsetBounds[static_cast<size_t>(subset)];
    return {b.centreX, b.centreY, b.centreZ};
}

// The two variants share their files. A variant nothing in the game writes is flown as the
// first, so a damaged record still shows a bee.
int Player::LoadPlayerMeshes()
{
    WingsTexture.Load("DATA/Player/wings_01.dds");
    BeeTexture.Load("DATA/Player/Bee_01.dds");
    IonTexture.Load("DATA/Player/A_Ion.dds");
    BeeMesh.Load("DATA/Player/Bee_01.X");
    BeeDebrisMesh.Load("DATA/Player/Player_Debr_01.X");
    RepairDroidMesh.Load("DATA/Player/Player_Rep_01.X");
    ArmingMesh.Load("DATA/Player/Bee_Arming_01.X");
    ArmingTexture.Load("DATA/Player/Bee_Arming_01.dds");
    // Taken from the loaded mesh, so it has to follow BeeMesh.Load; the hit tests use it.
    PlayerRadius = BeeMesh.bounds.radius;
    return 1;
}

int Player::ReleasePlayerMeshes()
{
    WingsTexture.Release();
    BeeTexture.Release();
    IonTexture.Release();
    ArmingTexture.Release();
    BeeMesh.Release();
    BeeDebrisMesh.Release();
    RepairDroidMesh.Release();
    ArmingMesh.Release();
    return 1;
}

namespace {

void SetOpaqueLit()
{
    Device->SetRenderState(RenderState::CullMode, gfx::CullCounterClockwise);
    Device->SetRenderState(RenderState::AlphaBlendEnable, 0);
    Device->SetRenderState(RenderState::ZEnable, 1);
    Device->SetRenderState(RenderState::ZWriteEnable, 1);
    Device->SetRenderState(RenderState::Lighting, 1);
}

// Draws from the streams already bound, so the caller calls SetStreams on the same mesh first.
void DrawWith(Mesh& mesh, int subset, const mathx::Matrix& world)
{
    Device->SetTransform(gfx::TransformType::World, world);
    mesh.DrawSubset(subset);
}

void DrawBee(int mode)
{
    BeeMesh.SetStreams();
    Device->SetTransform(gfx::TransformType::World, Player::bodyMatrix);
    if (mode == 1) {
        SetOpaqueLit();
        BeeTexture.Set();
    }
    BeeMesh.DrawSubset(BeeBodySubset);
    if (mode == 1)
        ArmingTexture.Set();
    // The mount and weapon have no matrix of their own: they use the body's, still set from above,
    // and so must be drawn before the wings replace it.
    ArmingMesh.SetStreams();
    ArmingMesh.DrawSubset(0);
    int weapon = WorkingPlayerState.selectedWeapon;
    // Subset 0 is the mount, so the weapon number is also its subset. The range test skips 0, no
    // weapon, and keeps a bad number from reaching DrawSubset.
    if (mode == 1 && weapon >= 1 && weapon <= 4)
        ArmingMesh.DrawSubset(weapon);
    // ArmingMesh has bound its own streams, so the bee's are needed again for the wings.
    BeeMesh.SetStreams();
    // The wings come after the opaque parts because blending mixes them with what is already on
    // the screen.
    if (mode == 1) {
        Device->SetRenderState(RenderState::AlphaBlendEnable, 1);
        Device->SetRenderState(RenderState::SrcBlend, gfx::BlendSrcAlpha);
        Device->SetRenderState(RenderState::DestBlend, gfx::BlendInvSrcAlpha);
        WingsTexture.Set();
    }
    DrawWith(BeeMesh, BeeLeftWingSubset, Player::leftWingMatrix);
    DrawWith(BeeMesh, BeeRightWingSubset, Player::rightWingMatrix);
    if (mode == 1)
        Device->SetRenderState(RenderState::AlphaBlendEnable, 0);
}

void DrawRepairDroids()
{
    IonTexture.Set();
    Device->SetRenderState(RenderState::AlphaTestEnable, 0);
    // The droids' light is added to the picture, so they are tested against the depth buffer but
    // leave no depth that would hide things drawn later.
    Device->SetRenderState(RenderState::ZWriteEnable, 0);
    Device->SetRenderState(RenderState::AlphaBlendEnable, 1);
    Device->SetRenderState(RenderState::Lighting, 0);
    Device->SetRenderState(RenderState::CullMode, gfx::CullNone);
    Device->SetRenderState(RenderState::SrcBlend, gfx::BlendOne);
    Device->SetRenderState(RenderState::DestBlend, gfx::BlendOne);
    if (PlayerMode != PlayerCrash) {
        RepairDroidMesh.SetStreams();
        DrawWith(RepairDroidMesh, 0, RepairDroidMatrices[0]);
        DrawWith(RepairDroidMesh, 1, RepairDroidMatrices[1]);
    }
    // Puts culling, blending, depth writes and lighting back for whatever is drawn next.
    SetOpaqueLit();
}

} // namespace

int Player::Render(int mode)
{
    if (!Device)
        return 1;
    // The whole bee stays where it broke down and its pieces fly out of it, both in the scene
    // and among the shadow casters; the droids are hidden (below).
    DrawBee(mode);
    // crashStarted becomes 1 in the frame that places the pieces, so their matrices are not used
    // before they are set.
    if (PlayerMode == PlayerCrash && crashStarted == 1) {
        if (mode == 1) {
            SetOpaqueLit();
            // The wings' texture is still bound after DrawBee, and the pieces need the body's.
            BeeTexture.Set();
        }
        DrawCrashPieces();
    }
    if (mode == 1 && repairing == 1)
        DrawRepairDroids();
    return 1;
}
