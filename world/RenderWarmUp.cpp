#include "world/RenderWarmUp.h"

#include "engine/Camera.h"
#include "engine/ColoredVertex.h"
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
#include <chrono>
#include <utility>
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

// Every state a run of the given presets can leave behind, from the current one.
template <class Presets>
std::vector<PresetState> StatesReached(int presetCount, Presets apply)
{
    std::set<PresetState> seen{Read()};
    std::vector<PresetState> open(seen.begin(), seen.end());
    while (!open.empty()) {
        PresetState s = open.back();
        open.pop_back();
        for (int preset = 0; preset < presetCount; ++preset) {
            Write(s);
            apply(preset);
            PresetState next = Read();
            if (seen.insert(next).second)
                open.push_back(next);
        }
    }
    return {seen.begin(), seen.end()};
}

// Every state a run of play presets can leave behind, from the scene's own.
std::vector<PresetState> ReachableStates()
{
    return StatesReached(5, [](int kind) { SetRenderPresetForKindInPlay(kind); });
}

// The same for every preset there is, and the shadow pass's depth switched off.
std::vector<PresetState> AllPresetStates()
{
    return StatesReached(9, [](int preset) {
        switch (preset) {
        case 5: SetRenderPresetOpaqueUnlit(); break;
        case 6: SetRenderPresetMultiplyDepthTest(); break;
        case 7:
            Device->SetRenderState(RenderState::ZEnable, 0);
            Device->SetRenderState(RenderState::ZWriteEnable, 0);
            break;
        case 8: Device->SetRenderState(RenderState::Lighting, 0); break;
        default: SetRenderPresetForKindInPlay(preset); break; // the play presets, 0 to 4
        }
    });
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

// The scene's states as the play frame sets them before its draws.
void SetSceneStates()
{
    Camera::ApplySceneTransforms();
    SetRenderPresetOpaque();
    Device->SetRenderState(RenderState::SpecularEnable, 1);
    Device->SetTextureStageState(0, gfx::StageState::MipFilter, gfx::FilterLinear);
    Device->SetTextureStageState(0, gfx::StageState::MinFilter, gfx::FilterLinear);
    Device->SetTextureStageState(0, gfx::StageState::MagFilter, gfx::FilterLinear);
    Device->SetMaterial(TerrainMaterial);
}

// What the device holds that the warming ahead of play changes, put back afterwards: the
// intro and the menu set only what they use.
class SavedDeviceStates {
public:
    SavedDeviceStates()
    {
        for (uint32_t i = 0; i < gfx::MaxLights; ++i) {
            Device->GetLight(i, lights_[i]);
            on_[i] = Device->GetLightEnable(i);
        }
        Device->GetMaterial(material_);
        for (int i = 0; i < 3; ++i)
            Device->GetTransform(Transforms[i], transforms_[i]);
        for (int i = 0; i < 3; ++i)
            filters_[i] = Device->GetTextureStageState(0, Filters[i]);
        presets_ = Read();
        specular_ = Device->GetRenderState(RenderState::SpecularEnable);
        ambient_ = Device->GetRenderState(RenderState::Ambient);
    }
    ~SavedDeviceStates()
    {
        for (uint32_t i = 0; i < gfx::MaxLights; ++i) {
            Device->SetLight(i, lights_[i]);
            Device->LightEnable(i, on_[i]);
        }
        Device->SetMaterial(material_);
        for (int i = 0; i < 3; ++i)
            Device->SetTransform(Transforms[i], transforms_[i]);
        for (int i = 0; i < 3; ++i)
            Device->SetTextureStageState(0, Filters[i], filters_[i]);
        Write(presets_);
        Device->SetRenderState(RenderState::SpecularEnable, specular_);
        Device->SetRenderState(RenderState::Ambient, ambient_);
    }
    SavedDeviceStates(const SavedDeviceStates&) = delete;
    SavedDeviceStates& operator=(const SavedDeviceStates&) = delete;

private:
    static constexpr gfx::TransformType Transforms[3] = {gfx::TransformType::World, gfx::TransformType::View,
                                                         gfx::TransformType::Projection};
    static constexpr gfx::StageState Filters[3] = {gfx::StageState::MinFilter, gfx::StageState::MagFilter,
                                                   gfx::StageState::MipFilter};
    gfx::Light lights_[gfx::MaxLights];
    bool on_[gfx::MaxLights] = {};
    gfx::Material material_;
    mathx::Matrix transforms_[3];
    uint32_t filters_[3] = {};
    PresetState presets_{};
    uint32_t specular_ = 0, ambient_ = 0;
};

} // namespace

namespace {

// The combinations met ahead of play, worked through a slice at a time, and the stand-ins
// they are drawn with, kept until the last is met.
struct Combination {
    uint32_t fvf, stride;
    gfx::Texture* texture;
    PresetState state;
};

struct AheadWarming {
    bool listed = false, done = false;
    std::vector<Combination> todo;
    size_t next = 0;
    std::vector<gfx::Texture*> textures;
    gfx::VertexBuffer* vertices = nullptr;
    gfx::IndexBuffer* indices = nullptr;

    // Stand-ins for the level's textures: the renderer's code depends on how a texture is
    // stored (every file format arrives as 32-bit texels, with or without alpha, with its
    // mip chain), never on which texture it is. A stand-in of each vertex format: the
    // warming triangle is the device's own.
    bool Make()
    {
        for (gfx::Format format : {gfx::Format::A8R8G8B8, gfx::Format::X8R8G8B8}) {
            gfx::Texture* t = nullptr;
            if (Device->CreateTexture(16, 16, 0, gfx::UsageNone, format, gfx::Pool::Managed, &t) == gfx::Ok)
                textures.push_back(t);
        }
        Device->CreateVertexBuffer(3 * sizeof(MeshVertex), gfx::UsageWriteOnly, gfx::FvfMeshVertex,
                                   gfx::Pool::Managed, &vertices);
        Device->CreateIndexBuffer(3 * sizeof(uint16_t), gfx::UsageWriteOnly, gfx::Pool::Managed, &indices);
        void* data = nullptr;
        if (!vertices || !indices || indices->Lock(0, 0, &data, 0) != gfx::Ok)
            return false;
        const uint16_t corner[3] = {0, 1, 2};
        std::copy(corner, corner + 3, static_cast<uint16_t*>(data));
        indices->Unlock();
        return true;
    }

    // The level meshes' format under every state the play presets can leave, then the other
    // parts of the frame (the shadow pass, the ground, the effects, the heads-up display):
    // their vertex formats under every preset there is.
    void List()
    {
        SetSceneStates();
        const PresetState scene = Read();
        const std::vector<PresetState> reachable = ReachableStates();
        for (gfx::Texture* t : textures)
            for (const PresetState& state : reachable)
                todo.push_back({gfx::FvfMeshVertex, sizeof(MeshVertex), t, state});
        Write(scene);
        const std::vector<PresetState> all = AllPresetStates();
        const std::pair<uint32_t, uint32_t> formats[] = {{ColoredVertexFormat, sizeof(ColoredVertex)},
                                                          {gfx::FvfTexturedVertex, 20}};
        for (auto [fvf, stride] : formats)
            for (gfx::Texture* t : textures)
                for (const PresetState& state : all)
                    todo.push_back({fvf, stride, t, state});
    }

    void Release()
    {
        Device->SetTexture(0, nullptr);
        Device->SetStreamSource(0, nullptr, 0);
        Device->SetIndices(nullptr, 0);
        for (gfx::Texture* t : textures)
            t->Release();
        textures.clear();
        if (vertices)
            vertices->Release();
        if (indices)
            indices->Release();
        vertices = nullptr;
        indices = nullptr;
        todo.clear();
        done = true;
    }
} Ahead;

} // namespace

bool WarmPlayRenderStatesAhead(double budgetMs)
{
    if (!Device || Ahead.done)
        return true;
    const auto start = std::chrono::steady_clock::now();
    SavedDeviceStates saved;
    // The level's lights, as its build sets them.
    LightManager::Init();
    if (!Ahead.listed) {
        Ahead.listed = true;
        if (!Ahead.Make()) {
            Ahead.Release();
            return true;
        }
        Ahead.List();
    }
    Device->WarmStates(true);
    SetSceneStates();
    Device->SetIndices(Ahead.indices, 0);
    while (Ahead.next < Ahead.todo.size()) {
        const Combination& c = Ahead.todo[Ahead.next++];
        Device->SetVertexFormat(c.fvf);
        Device->SetStreamSource(0, Ahead.vertices, c.stride);
        Device->SetTexture(0, c.texture);
        Write(c.state);
        Device->DrawIndexedPrimitive(gfx::PrimitiveType::TriangleList, 0, 3, 0, 1);
        if (budgetMs > 0 &&
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() >= budgetMs)
            break;
    }
    Device->WarmStates(false);
    Device->SetTexture(0, nullptr);
    Device->SetStreamSource(0, nullptr, 0);
    Device->SetIndices(nullptr, 0);
    if (Ahead.next >= Ahead.todo.size())
        Ahead.Release();
    return Ahead.done;
}

void StopRenderWarmUp()
{
    if (Device && Ahead.listed && !Ahead.done)
        Ahead.Release();
    Ahead = AheadWarming{};
}

int WarmLevelRenderStates()
{
    if (!Device)
        return 0;
    // Every draw from here on becomes a small real triangle in its own states.
    Device->WarmStates(true);

    SetSceneStates();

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
