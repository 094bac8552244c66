#include "world/RenderWarmUp.h"

#include "engine/Camera.h"
#include "engine/Graphics.h"
#include "engine/LightManager.h"
#include "engine/Mesh.h"
#include "engine/RenderPresets.h"
#include "engine/ScrollPosition.h"
#include "engine/TextureSlot.h"
#include "world/LevelMeshList.h"
#include "world/LevelTextureList.h"
#include "world/SceneDrawing.h"

#include <algorithm>
#include <array>
#include <set>
#include <vector>

using gfx::RenderState;

namespace {

// The states the play presets set; every other state stays as the scene set it.
constexpr std::array<RenderState, 9> PresetStates = {
    RenderState::CullMode,        RenderState::AlphaBlendEnable, RenderState::ZEnable,
    RenderState::ZWriteEnable,    RenderState::Lighting,         RenderState::AlphaTestEnable,
    RenderState::AlphaFunc,       RenderState::SrcBlend,         RenderState::DestBlend,
};
using PresetState = std::array<uint32_t, PresetStates.size()>;

PresetState Read()
{
    PresetState s{};
    for (size_t i = 0; i < PresetStates.size(); ++i)
        s[i] = Device->GetRenderState(PresetStates[i]);
    return s;
}

void Write(const PresetState& s)
{
    for (size_t i = 0; i < PresetStates.size(); ++i)
        Device->SetRenderState(PresetStates[i], s[i]);
}

// Every state a run of play presets can leave behind, from the scene's own.
std::vector<PresetState> ReachableStates()
{
    std::set<PresetState> seen{Read()};
    std::vector<PresetState> open(seen.begin(), seen.end());
    while (!open.empty()) {
        PresetState s = open.back();
        open.pop_back();
        for (int kind = 0; kind <= 4; ++kind) {
            Write(s);
            SetRenderPresetForKindInPlay(kind);
            PresetState next = Read();
            if (seen.insert(next).second)
                open.push_back(next);
        }
    }
    return {seen.begin(), seen.end()};
}

struct Sample {
    Mesh* mesh;
    int subset;
    int texture;
};

// One face of one subset per texture: the renderer's code depends on the texture's format,
// never on which texture of that format it is, but the cost of a few more is small.
std::vector<Sample> Samples()
{
    std::vector<Sample> samples;
    std::set<int> textures;
    for (int r = 0; r < LevelMeshCount && LevelMeshes; ++r) {
        Mesh* mesh = LevelMeshes[r];
        if (!mesh)
            continue;
        for (int s = 0; s < mesh->subsetCount && static_cast<size_t>(s) < mesh->materialIndices.size(); ++s) {
            const MeshSubset& subset = mesh->subsets[static_cast<size_t>(s)];
            int texture = mesh->materialIndices[static_cast<size_t>(s)];
            if (subset.faceCount > 0 && textures.insert(texture).second)
                samples.push_back({mesh, s, texture});
        }
    }
    return samples;
}

} // namespace

int WarmLevelRenderStates()
{
    if (!Device)
        return 0;
    // A whole frame first, unseen, for what the other parts of the frame draw in their states.
    DrawGameScene();
    // The scene's states, as the play frame sets them before its draws.
    Camera::Update();
    Camera::ApplySceneTransforms();
    SetRenderPresetOpaque();
    Device->SetRenderState(RenderState::SpecularEnable, 1);
    Device->SetTextureStageState(0, gfx::StageState::MipFilter, gfx::FilterLinear);
    Device->SetTextureStageState(0, gfx::StageState::MinFilter, gfx::FilterLinear);
    Device->SetTextureStageState(0, gfx::StageState::MagFilter, gfx::FilterLinear);
    Device->SetMaterial(TerrainMaterial);
    // A few pixels of each face in front of the camera: a triangle that covers nothing is
    // dropped before the renderer builds all it needs. The first play frame draws over them.
    Device->SetTransform(gfx::TransformType::World,
                         mathx::Multiply(mathx::Scaling(0.02f, 0.02f, 0.02f),
                                         mathx::Translation(ScrollPosition.x, ScrollPosition.y + 20.0f,
                                                            ScrollPosition.z + 100.0f)));

    std::vector<PresetState> states = ReachableStates();
    std::vector<Sample> samples = Samples();
    int tried = 0;
    for (const Sample& sample : samples) {
        sample.mesh->SetStreams();
        if (sample.texture >= 0 && sample.texture < LevelTextureList::count)
            LevelTextures[sample.texture]->Set();
        const MeshSubset& subset = sample.mesh->subsets[static_cast<size_t>(sample.subset)];
        for (const PresetState& state : states) {
            Write(state);
            Device->DrawIndexedPrimitive(gfx::PrimitiveType::TriangleList, subset.firstVertex, subset.vertexCount,
                                         subset.firstFace * 3, 1);
            ++tried;
        }
    }
    SetRenderPresetOpaque();
    return tried;
}
