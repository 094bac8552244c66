/*
 * Draws a play frame by walking the active processors' object lists and looking up each object's
 * mesh by its model index. DrawGameScene sets the order: camera and lights, the shadow texture,
 * then environment objects, the shadow, enemy-layer objects, bonuses, the player, effects and the
 * overlay. RenderGameFrame adds the present, so the warm-up can run the same frame without showing
 * it. Without a device the public functions return 1 and draw nothing.
 */
#include "world/SceneDrawing.h"

#include "engine/Camera.h"
#include "engine/Graphics.h"
#include "engine/LightManager.h"
#include "engine/Mesh.h"
#include "engine/RenderPresets.h"
#include "engine/TextureSlot.h"
#include "screens/HutOperations.h"
#include "world/GameProcessor.h"
#include "world/LevelMeshList.h"
#include "world/LevelTextureList.h"
#include "world/Player.h"
#include "world/objects/EnemyObject.h"
#include "world/effects/BonusSistem.h"
#include "world/effects/EffectsManager.h"
#include "world/effects/ShadowPlane.h"
#include "world/objects/EnvObject.h"

using gfx::RenderState;

namespace {

constexpr int RenderKindOpaque = 0;

// Null for a missing list, an index outside 0..LevelMeshCount - 1 or an empty slot; both callers
// then skip the whole object.
Mesh* LevelMesh(int index)
{
    return LevelMeshes && index >= 0 && index < LevelMeshCount ? LevelMeshes[index] : nullptr;
}

// A subset beyond the stored kinds gives -1: with three kinds, subset 3 does. As -1 is not
// RenderKindOpaque, such a subset is left out of the shadow pass.
int RenderKind(const Mesh& mesh, int subset)
{
    return subset >= 0 && static_cast<size_t>(subset) < mesh.renderKinds.size()
               ? mesh.renderKinds[static_cast<size_t>(subset)]
               : -1;
}

void DrawSubsetWith(Mesh& mesh, int subset, const mathx::Matrix& world)
{
    Device->SetTransform(gfx::TransformType::World, world);
    mesh.DrawSubset(subset);
}

} // namespace

int DrawCellMeshes()
{
    if (!Device)
        return 1;
    for (GameProcessor& p : GameProcessors) {
        if (p.active != 1)
            continue;
        for (int i = 0; i < p.envCount; ++i) {
            EnvObject& o = *p.envObjects[i];
            Mesh* mesh = LevelMesh(o.modelIndex);
            if (!mesh)
                continue;
            // Bound once per object, since part j is subset j of this one mesh.
            mesh->SetStreams();
            for (int j = 0; j < o.partCount; ++j) {
                // Chosen anew for each part, because the subset before may have left blending or
                // depth states of another kind.
                SetRenderPresetForKindInPlay(RenderKind(*mesh, j));
                SetLevelTexture(o.parts[j].texture);
                DrawSubsetWith(*mesh, j, o.parts[j].world);
            }
        }
    }
    return 1;
}

int DrawCellObjects(int mode)
{
    if (!Device)
        return 1;
    for (GameProcessor& p : GameProcessors) {
        if (p.active != 1)
            continue;
        for (int i = 0; i < p.enemyCount; ++i) {
            EnemyObject& o = *p.enemyObjects[i];
            if (o.active != 1)
                continue;
            Mesh* mesh = LevelMesh(o.modelIndex);
            if (!mesh)
                continue;
            mesh->SetStreams();
            for (int j = 0; j < o.partCount; ++j) {
                const EnemyObjectPart& part = o.parts[j];
                if (part.visible != 1)
                    continue;
                if (mode == 1) {
                    SetRenderPresetForKindInPlay(RenderKind(*mesh, j));
                    SetLevelTexture(part.texture);
                } else if (RenderKind(*mesh, j) != RenderKindOpaque) {
                    continue; // see-through subsets cast no shadow
                }
                DrawSubsetWith(*mesh, j, part.world);
            }
            // Drawn in the colour pass only, so the gauge adds nothing to the shadow.
            if (mode == 1 && IsFlowerType(o.typeId) && o.hasNectar == 1) {
                // The flower's honey gauge: its frame, then its fill.
                Device->SetTransform(gfx::TransformType::World, o.gaugeBaseMatrix);
                BonusSistem::DrawPill(o.gaugeIndex, 0);
                Device->SetTransform(gfx::TransformType::World, o.gaugeMatrix);
                BonusSistem::DrawPill(o.gaugeIndex, 1);
            }
        }
    }
    return 1;
}

int DrawGameScene()
{
    if (!Device)
        return 1;
    Camera::Update();
    LightManager::Update();
    SetRenderPresetOpaque();
    Device->SetRenderState(RenderState::Lighting, 0);
    // The shadow texture, with its own camera and target, before the scene begins.
    ShadowPlane::RenderShadowTexture();

    // Only depth: whatever the terrain does not cover keeps the previous frame's pixels.
    Device->Clear(gfx::ClearZBuffer, 0xFF000000, 1.0f, 0);
    Device->BeginScene();
    // The shadow pass used its own camera, so the scene's transforms go to the device only after
    // it.
    Camera::ApplySceneTransforms();

    // Lighting was switched off ahead of the shadow pass; the terrain needs it on again, and the
    // depth test too.
    Device->SetRenderState(RenderState::Lighting, 1);
    Device->SetRenderState(RenderState::ZEnable, 1);
    Device->SetTextureStageState(0, gfx::StageState::MipFilter, gfx::FilterLinear);
    Device->SetTextureStageState(0, gfx::StageState::MinFilter, gfx::FilterLinear);
    Device->SetTextureStageState(0, gfx::StageState::MagFilter, gfx::FilterLinear);
    Device->SetRenderState(RenderState::SpecularEnable, 1);
    for (int i = 1; i < gfx::MaxLights; ++i)
        if (LightSlots[i].active)
            Device->LightEnable(static_cast<uint32_t>(i), true);

    Device->SetMaterial(TerrainMaterial);
    DrawCellMeshes();

    // The multiply darkens what is already drawn, so it comes after the terrain and before the
    // objects, which would otherwise be darkened as well.
    SetRenderPresetMultiply();
    ShadowPlane::Draw(); // multiplied over the terrain

    SetRenderPresetOpaque();
    Device->SetMaterial(ObjectMaterial);
    DrawCellObjects(1);

    // Bonuses are drawn unlit; lighting returns before the player.
    Device->SetRenderState(RenderState::Lighting, 0);
    BonusSistem::Draw();
    Device->SetRenderState(RenderState::Lighting, 1);
    Player::Render(1);
    EffectsManager::Draw();
    DrawOverlay(); // the heads-up display and any open in-game menu or shop

    Device->EndScene();
    return 1;
}

int RenderGameFrame()
{
    // Tested here as well, because DrawGameScene's own early return would not keep Present from
    // being called on a null device.
    if (!Device)
        return 1;
    DrawGameScene();
    Device->Present();
    return 1;
}
