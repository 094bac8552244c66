#include "world/RenderWarmUp.h"

#include "engine/Camera.h"
#include "engine/Graphics.h"
#include "engine/LightManager.h"
#include "engine/Mesh.h"
#include "engine/RenderPresets.h"
#include "engine/TextureSlot.h"
#include "world/LevelMeshList.h"
#include "world/LevelTextureList.h"
#include "world/SceneDrawing.h"
#include "world/effects/BonusSistem.h"
#include "world/effects/DebrisSystem.h"
#include "world/effects/ShotSystem.h"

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

// The pools that draw only what is alive, each given one live record while the frame is drawn
// for warming, and put back exactly as they were afterwards: a warming draw is the device's
// own triangle, so the record's contents never show.
class LiveRecords {
public:
    LiveRecords()
    {
        std::copy(std::begin(ShotSystem::records), std::end(ShotSystem::records), shots_);
        std::copy(std::begin(DebrisSystem::records), std::end(DebrisSystem::records), debris_);
        std::copy(std::begin(BonusSistem::records), std::end(BonusSistem::records), bonuses_);
        ShotRecord& playerShot = ShotSystem::records[0];
        ShotRecord& enemyShot = ShotSystem::records[PlayerShotSlots];
        playerShot.used = enemyShot.used = 1;
        playerShot.type = ShotMainGun01;
        enemyShot.type = ShotEnemyStrecozoid;
        DebrisSystem::records[0].used = 1;
        DebrisSystem::records[0].subset = 0;
        BonusSistem::records[0].kind = 1;
    }
    ~LiveRecords()
    {
        std::copy(std::begin(shots_), std::end(shots_), ShotSystem::records);
        std::copy(std::begin(debris_), std::end(debris_), DebrisSystem::records);
        std::copy(std::begin(bonuses_), std::end(bonuses_), BonusSistem::records);
    }
    LiveRecords(const LiveRecords&) = delete;
    LiveRecords& operator=(const LiveRecords&) = delete;

private:
    ShotRecord shots_[ShotSlotCount];
    DebrisRecord debris_[DebrisCapacity];
    BonusRecord bonuses_[BonusCapacity];
};

} // namespace

int WarmLevelRenderStates()
{
    if (!Device)
        return 0;
    // Every draw from here on becomes a small real triangle in its own states.
    Device->WarmStates(true);

    // The scene's states, as the play frame sets them before its draws.
    Camera::ApplySceneTransforms();
    SetRenderPresetOpaque();
    Device->SetRenderState(RenderState::SpecularEnable, 1);
    Device->SetTextureStageState(0, gfx::StageState::MipFilter, gfx::FilterLinear);
    Device->SetTextureStageState(0, gfx::StageState::MinFilter, gfx::FilterLinear);
    Device->SetTextureStageState(0, gfx::StageState::MagFilter, gfx::FilterLinear);
    Device->SetMaterial(TerrainMaterial);

    std::vector<PresetState> states = ReachableStates();
    std::vector<Sample> samples = Samples();
    int tried = 0;
    for (const Sample& sample : samples) {
        sample.mesh->SetStreams();
        if (sample.texture >= 0 && sample.texture < LevelTextureList::count)
            LevelTextures[sample.texture]->Set();
        for (const PresetState& state : states) {
            Write(state);
            sample.mesh->DrawSubset(sample.subset);
            ++tried;
        }
    }
    // Then whole frames, for what the other parts of the frame draw in their states. A frame
    // begins with what the last one left (the shadow pass binds no texture of its own), so
    // the second begins as every play frame will.
    {
        LiveRecords live;
        DrawGameScene();
        DrawGameScene();
    }
    Device->WarmStates(false);
    return tried;
}
