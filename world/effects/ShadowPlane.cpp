/*
 * Renders the casters' silhouettes into a texture, then lays that texture over the ground around
 * the view. RenderShadowTexture has to run before Draw in a frame, and it puts the caller's render
 * target back before it returns. The texture pointer doubles as the availability flag: while it is
 * null both steps skip the silhouettes, but the blob shadows are still uploaded and drawn.
 */
#include "world/effects/ShadowPlane.h"

#include "app/LogFile.h"
#include "engine/Camera.h"
#include "engine/Graphics.h"
#include "engine/Mesh.h"
#include "engine/TextureSlot.h"
#include "engine/ScrollPosition.h"
#include "world/Player.h"
#include "world/SceneDrawing.h"
#include "world/effects/DebrisSystem.h"
#include "world/effects/ShadowSprites.h"
#include "world/effects/ShotSystem.h"

gfx::Texture* ShadowPlane::shadowTexture = nullptr;

namespace {

TextureSlot GroundTexture;
Mesh GroundMesh;

constexpr uint32_t OpaqueBlack = 0xFF000000;
// A device that keeps refusing the target is reported once, not at every rebuild.
bool refusalLogged = false;

// The four passes of the ground, offset a little to soften the shadows' edges.
const float GroundOffsets[4][2] = {{-0.25f, -0.25f}, {-0.25f, 0.5f}, {0.5f, 0.5f}, {0.5f, -0.5f}};

} // namespace

int ShadowPlane::Init()
{
    GroundTexture.Load("DATA/LevelData/ShPlane.dds");
    GroundMesh.Load("DATA/LevelData/ShPlane.X");
    // An existing texture is kept, so a repeated Init does not create a second one.
    if (Device && !shadowTexture) {
        if (Device->CreateTexture(ShadowTextureSize, ShadowTextureSize, 1, gfx::UsageRenderTarget,
                                  gfx::Format::A8R8G8B8, gfx::Pool::Default, &shadowTexture) == gfx::Ok) {
            // A success rearms the report, so a later refusal is logged again.
            refusalLogged = false;
        } else {
            shadowTexture = nullptr;
            if (!refusalLogged)
                LogFile::WriteError("Error create shadow texture", "512 x 512 refused, no shadows of the casters");
            refusalLogged = true;
        }
    }
    ShadowSprites::Init();
    return 1;
}

int ShadowPlane::Destroy()
{
    if (shadowTexture) {
        // Released and cleared together: Init creates a new target only when the pointer is null.
        shadowTexture->Release();
        shadowTexture = nullptr;
    }
    GroundTexture.Release();
    GroundMesh.Release();
    ShadowSprites::Destroy();
    return 1;
}

int ShadowPlane::RenderShadowTexture()
{
    // Before the early return, because the blob shadows are needed even without a render target.
    ShadowSprites::Upload();
    if (!Device || !shadowTexture)
        return 1;
    gfx::Surface* savedColour = nullptr;
    gfx::Surface* savedDepth = nullptr;
    gfx::Surface* target = nullptr;
    // The surfaces fetched here carry references, which are given back after the old target is
    // restored.
    Device->GetRenderTarget(&savedColour);
    Device->GetDepthStencilSurface(&savedDepth);
    Device->GetSurfaceLevel(shadowTexture, 0, &target);
    // No depth surface is bound, hence the depth test is off below. The casters share one grey, so
    // their order does not matter.
    Device->SetRenderTarget(target, nullptr);

    // Updates the shadow view before its transforms are applied below.
    Camera::UpdateShadowView();
    Device->Clear(gfx::ClearTarget, OpaqueBlack, 1.0f, 0);
    Device->BeginScene();
    Device->SetRenderState(gfx::RenderState::ZEnable, 0);
    Device->SetRenderState(gfx::RenderState::ZWriteEnable, 0);
    Camera::ApplyShadowTransforms();
    // The casters set no texture of their own: they all draw in the plane's grey.
    GroundTexture.Set();
    // The argument 0 asks for geometry only; a caster that set its own texture would replace the
    // grey for those drawn after it.
    Player::Render(0);
    DrawCellObjects(0);
    ShotSystem::DrawMissiles(0);
    DebrisSystem::Draw(0);
    Device->EndScene();

    Device->SetRenderTarget(savedColour, savedDepth);
    for (gfx::Surface* s : {target, savedColour, savedDepth})
        if (s)
            s->Release();
    // The scene that follows expects depth testing and writing on.
    Device->SetRenderState(gfx::RenderState::ZEnable, 1);
    Device->SetRenderState(gfx::RenderState::ZWriteEnable, 1);
    return 1;
}

int ShadowPlane::Draw()
{
    if (!Device)
        return 1;
    if (shadowTexture) {
        Device->SetTexture(0, shadowTexture);
        for (const float* offset : GroundOffsets) {
            // The mesh moves with the scroll position, so it stays around the view.
            Device->SetTransform(gfx::TransformType::World,
                                 mathx::Translation(ScrollPosition.x + offset[0], ScrollPosition.y,
                                                    ScrollPosition.z + offset[1]));
            GroundMesh.Draw();
        }
    }
    ShadowSprites::Draw();
    return 1;
}
