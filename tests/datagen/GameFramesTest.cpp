// The set through the game's device: every picture loads into a texture slot, and level cells
// and models drawn with the game camera, lights and render presets show as a player sees them
// (set ORVANEL_CAPTURE_DIR to keep the frames as PNG files).
#include "GeneratedSet.h"

#include "engine/Camera.h"
#include "engine/Font.h"
#include "engine/Graphics.h"
#include "engine/LightManager.h"
#include "engine/Mesh.h"
#include "engine/RenderPresets.h"
#include "engine/TextureSlot.h"
#include "harness/GameHarness.h"
#include "harness/ScreenFrame.h"
#include "world/CellManager.h"
#include "world/LevelMeshTables.h"
#include "world/LevelRecords.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>

using namespace datagentest;

namespace {

class GameFrames : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(game.Start());
        LightManager::Init();
    }
    void TearDown() override
    {
        for (auto& [name, mesh] : meshes)
            mesh->Release();
        for (auto& [name, slot] : slots)
            slot->Release();
        ScrollPosition = {};
    }

    Mesh& MeshOf(const std::string& name)
    {
        auto& m = meshes[name];
        if (!m) {
            m = std::make_unique<Mesh>();
            m->Load(name.c_str());
        }
        return *m;
    }
    TextureSlot& SlotOf(const std::string& name)
    {
        auto& s = slots[name];
        if (!s) {
            s = std::make_unique<TextureSlot>();
            s->Load(name.c_str());
        }
        return *s;
    }

    // Every drawn subset with its own texture and the render preset of its kind, as in play.
    void Draw(const std::string& model, const mathx::Matrix& world, int firstHidden = 1000)
    {
        Mesh& mesh = MeshOf(model);
        Device->SetTransform(gfx::TransformType::World, world);
        Device->SetMaterial(ObjectMaterial);
        mesh.SetStreams();
        for (int s = 0; s < mesh.subsetCount - mesh.attachPointCount && s < firstHidden; ++s) {
            SetRenderPresetForKindInPlay(mesh.renderKinds[s]);
            const MeshMaterial& m = mesh.materials[static_cast<size_t>(mesh.materialIndices[s])];
            SlotOf(m.textureName).Set();
            mesh.DrawSubset(s);
        }
        SetRenderPresetOpaque();
    }

    void Begin(float x, float z)
    {
        ScrollPosition = {x, 0, z};
        Camera::SetCamera(CameraGame);
        Camera::Update();
        Device->Clear(gfx::ClearTarget | gfx::ClearZBuffer, 0xFF000000, 1.0f, 0);
        Device->BeginScene();
        Camera::ApplySceneTransforms();
        for (gfx::StageState filter : {gfx::StageState::MinFilter, gfx::StageState::MagFilter, gfx::StageState::MipFilter})
            Device->SetTextureStageState(0, filter, gfx::FilterLinear);
        SetRenderPresetOpaque();
    }

    // The frame, kept as a PNG when asked for.
    std::vector<uint8_t> End(const std::string& capture, int& w, int& h)
    {
        Device->EndScene();
        std::vector<uint8_t> rgba;
        EXPECT_TRUE(Device->ReadFrame(rgba, w, h));
        if (const char* dir = std::getenv("ORVANEL_CAPTURE_DIR"))
            game.CaptureFrame(std::string(dir) + "/" + capture);
        return rgba;
    }

    harness::GameHarness game{harness::DataSet::Generated};
    std::map<std::string, std::unique_ptr<Mesh>> meshes;
    std::map<std::string, std::unique_ptr<TextureSlot>> slots;
};

mathx::Matrix Placement(const float p[3], const float r[3])
{
    using namespace mathx;
    return Multiply(Multiply(Multiply(RotationX(r[0]), RotationY(r[1])), RotationZ(r[2])), Translation(p[0], p[1], p[2]));
}

int ErrorPixels(const std::vector<uint8_t>& rgba)
{
    int n = 0;
    for (size_t i = 0; i + 3 < rgba.size(); i += 4)
        n += rgba[i] > 240 && rgba[i + 1] < 20 && rgba[i + 2] > 240; // the error texture's magenta
    return n;
}

} // namespace

TEST_F(GameFrames, EveryPictureLoadsIntoATextureSlot)
{
    int pictures = 0;
    for (const std::string& f : Files()) {
        std::string ext = f.substr(f.rfind('.') + 1);
        if (ext != "dds" && ext != "jpg" && ext != "png")
            continue;
        TextureSlot slot;
        EXPECT_EQ(slot.Load(f.c_str()), 1) << f;
        EXPECT_NE(slot.Texture(), nullptr) << f;
        slot.Release();
        ++pictures;
    }
    EXPECT_GT(pictures, 80);
    EXPECT_EQ(game.Log().find("Error load texture"), std::string::npos);
}

TEST_F(GameFrames, LevelCellsSeenFromTheGameCamera)
{
    struct Shot {
        int level, cell;
    };
    // The start, a fork's corridor, the shop's row and the boss arena, in different terrain sets.
    for (const Shot& shot : {Shot{1, 12}, Shot{3, 32}, Shot{5, 122}, Shot{7, 177}, Shot{9, 202}}) {
        SCOPED_TRACE("level " + std::to_string(shot.level) + " cell " + std::to_string(shot.cell));
        std::string env = Read("DATA/LevelData/EnvLevData_" + Two(shot.level) + ".dat");
        std::string enemy = Read("DATA/Enemy/EneLevData_" + Two(shot.level) + ".dat");
        ASSERT_EQ(env.size(), sizeof(EnvCellRecord) * CellTotal);
        ASSERT_EQ(enemy.size(), sizeof(EnemyCellRecord) * CellTotal);
        const auto* envCells = reinterpret_cast<const EnvCellRecord*>(env.data());
        const auto* enemyCells = reinterpret_cast<const EnemyCellRecord*>(enemy.data());
        const LevelMeshTable& table = BuiltInLevelMeshDefs[shot.level - 1];
        auto modelOf = [&](int type) -> std::string {
            for (const LevelMeshDef& row : table)
                if (row.typeId == type)
                    return row.path;
            return table[0].path; // a type no row holds shows the first piece, as in the game
        };
        float x = -800.0f + 400.0f * static_cast<float>(shot.cell % 5), z = 400.0f * static_cast<float>(shot.cell / 5);
        Begin(x, z);
        for (int c : {shot.cell, shot.cell + 5}) {
            for (const EnvEntry& e : envCells[c].entries)
                if (e.used == 1)
                    Draw(modelOf(e.typeId), Placement(e.position, e.rotation));
            for (const EnemyEntry& e : enemyCells[c].entries) {
                if (e.used != 1)
                    continue;
                // Flyers placed below their hover height stand on the ground until they rise.
                float at[3] = {e.position[0], e.position[1], e.position[2]};
                int t = e.typeId;
                if ((t >= 472 && t <= 511) || t == 993 || t == 995)
                    at[1] += 0.5f - MeshOf(modelOf(t)).subsetBounds[0].lowY;
                // Plants show head and stem until they burst.
                Draw(modelOf(t), Placement(at, e.rotation), t >= 325 && t <= 338 ? 2 : 1000);
            }
        }
        Draw("DATA/Player/Bee_01.X", mathx::Translation(x, 25, z + 55));
        int w = 0, h = 0;
        std::vector<uint8_t> f = End("cell_" + Two(shot.level) + "_" + std::to_string(shot.cell) + ".png", w, h);
        ASSERT_GT(w, 0);
        EXPECT_EQ(ErrorPixels(f), 0);
        // The ground fills the frame (the play frame never clears colour): no black left.
        int black = 0;
        for (size_t i = 0; i + 3 < f.size(); i += 4)
            black += f[i] < 4 && f[i + 1] < 4 && f[i + 2] < 4;
        EXPECT_LT(black, w * h / 200);
        // The bee shows yellow near the bottom middle.
        int yellow = 0;
        for (int py = h * 3 / 5; py < h; ++py)
            for (int px = w * 2 / 5; px < w * 3 / 5; ++px) {
                const uint8_t* p = &f[(static_cast<size_t>(py) * w + px) * 4];
                yellow += p[0] > 150 && p[1] > 100 && p[2] < 80;
            }
        EXPECT_GT(yellow, 50);
    }
}

TEST_F(GameFrames, TextThroughTheGamesFont)
{
    // The menu's way: screen transforms, the glyph texture, blending by the texture's alpha.
    harness::BeginScreenFrame(0xFF203040);
    for (gfx::StageState filter : {gfx::StageState::MinFilter, gfx::StageState::MagFilter, gfx::StageState::MipFilter})
        Device->SetTextureStageState(0, filter, gfx::FilterLinear);
    SlotOf("DATA/sistem/FontTop.dds").Set();
    Font small, large;
    small.Init(16);
    large.Init(42);
    large.DrawText(0, 150, 0x00FFCB05, "PLAY  OPTIONS  SCORES", FontAlignCentre);
    small.DrawText(0, 50, 0x00FFFFFF, "Welcome, little bee! Honey: 1234 / 5678", FontAlignCentre);
    large.DrawText(0, -50, 0x008DC53F, "abcdefghijklm", FontAlignCentre);
    large.DrawText(0, -150, 0x00FFFFFF, "ABC xyz 0123 :Il", FontAlignCentre);
    int w = 0, h = 0;
    std::vector<uint8_t> f = End("font.png", w, h);
    small.Release();
    large.Release();
    // The amber line shows amber ink where the text is.
    int amber = 0;
    for (int py = h / 2 - h * 150 / 600 - h * 42 / 600; py < h / 2 - h * 150 / 600; ++py)
        for (int px = 0; px < w; ++px) {
            const uint8_t* p = &f[(static_cast<size_t>(py) * w + px) * 4];
            amber += p[0] > 200 && p[1] > 150 && p[2] < 80;
        }
    EXPECT_GT(amber, 200);
}
