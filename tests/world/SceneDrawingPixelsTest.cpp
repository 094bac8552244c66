// The scene drawing by its pixels: in play the frame is never cleared to a colour, so what the
// meshes do not cover keeps what was there; and a subset of render kind 2 is blended with its
// texture's alpha over what lies behind it, where the alpha-tested kind 1 covers it whole.
#include "harness/MeshFiles.h"

#include "engine/Camera.h"
#include "engine/Graphics.h"
#include "engine/Mesh.h"
#include "engine/TextureSlot.h"
#include "harness/DdsPicture.h"
#include "harness/GameHarness.h"
#include "world/CellGrid.h"
#include "world/GameProcessor.h"
#include "world/LevelMeshList.h"
#include "world/LevelRecords.h"
#include "world/LevelTextureList.h"
#include "world/SceneDrawing.h"
#include "world/objects/EnemyObject.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

constexpr uint32_t Magenta = 0xFFFF00FF;

bool NearRgb(const uint8_t* p, int r, int g, int b, int tolerance = 12)
{
    return std::abs(p[0] - r) <= tolerance && std::abs(p[1] - g) <= tolerance && std::abs(p[2] - b) <= tolerance;
}

TEST(SceneDrawingPixels, APlayFrameKeepsWhatItsMeshesDoNotCover)
{
    ASSERT_TRUE(harness::GeneratedDataAvailable());
    harness::GameHarness game(harness::DataSet::Generated);
    // Level 2 without its terrain: only the objects, the bee and the display are drawn.
    const std::string env = "DATA/LevelData/EnvLevData_02.dat";
    std::filesystem::remove(game.Dir().PathOf(env));
    ASSERT_TRUE(game.Dir().Write(env, std::string(sizeof(EnvCellRecord) * CellTotal, '\0')));
    ASSERT_TRUE(game.Start());
    ASSERT_TRUE(game.StartLevel(2));
    game.QuietOverlays();
    game.RunFrames(3);

    ASSERT_EQ(Device->Clear(gfx::ClearTarget, Magenta, 1.0f, 0), gfx::Ok);
    game.RunFrames(1);
    std::vector<uint8_t> f;
    int w = 0, h = 0;
    ASSERT_TRUE(game.ReadFrame(f, w, h));
    int kept = 0;
    for (size_t i = 0; i + 3 < f.size(); i += 4)
        kept += NearRgb(&f[i], 255, 0, 255);
    EXPECT_GT(kept, w * h / 4) << "the play frame cleared the colour it does not draw over";
}

class SceneDrawingBlend : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(game.Start());
        // Subsets 0..4 of render kinds 0, 1, 2, 3, 0; the last one is an attach point.
        ASSERT_TRUE(game.Dir().Write("DATA/Probe.mes", meshtest::Bytes(meshtest::Model(5, 1, 4))));
        mesh.Load("DATA/Probe.X");
        ASSERT_EQ(mesh.subsetCount, 5);
        LevelMeshes = meshes;
        LevelMeshCount = 1;
        // White at half coverage.
        ASSERT_TRUE(game.Dir().Write("DATA/Half.dds", harness::ArgbDds(2, 2, std::vector<uint32_t>(4, 0x80FFFFFFu))));
        half.Load("DATA/Half.dds");
        LevelTextures = textures;
        LevelTextureList::count = 1;

        GameProcessor& p = GameProcessors[0];
        p.active = 1;
        p.enemyCount = 1;
        p.enemyObjects = new EnemyObject*[1]{new EnemyObject()};
        EnemyObject& o = *p.enemyObjects[0];
        o.Setup(4, 1, 0, 0, 0, 0, 0, 0, 400);
        o.active = 1;
        // Subset s spans x 2s .. 2s + 1: 100 pixels to a unit, the row of squares centred.
        const mathx::Matrix world =
            mathx::Multiply(mathx::Scaling(100, 100, 1), mathx::Translation(-350, -50, 0.5f));
        for (int j = 0; j < o.partCount; ++j) {
            o.parts[j].world = world;
            o.parts[j].texture = 0;
        }
        o.parts[1].visible = 1; // kind 1, alpha tested
        o.parts[2].visible = 1; // kind 2, blended
    }
    void TearDown() override
    {
        GameProcessors[0].DestoryGameProcessor();
        LevelTextures = nullptr;
        LevelTextureList::count = 0;
        half.Release();
        mesh.Release();
        LevelMeshes = nullptr;
        LevelMeshCount = 0;
        game.Finish();
    }

    harness::GameHarness game;
    Mesh mesh;
    Mesh* meshes[1] = {&mesh};
    TextureSlot half;
    TextureSlot* textures[1] = {&half};
};

TEST_F(SceneDrawingBlend, AKindTwoSubsetIsBlendedWithItsTexturesAlpha)
{
    Device->Clear(gfx::ClearTarget | gfx::ClearZBuffer, 0xFF000000, 1.0f, 0);
    Device->BeginScene();
    Camera::ApplyScreenTransforms();
    Device->SetRenderState(gfx::RenderState::ZEnable, 0);
    DrawCellObjects(1);
    Device->EndScene();
    std::vector<uint8_t> f;
    int w = 0, h = 0;
    ASSERT_TRUE(Device->ReadFrame(f, w, h));
    // The middles of subsets 1 and 2, from the top-left corner.
    auto at = [&](float x, float y) { return &f[(static_cast<size_t>(h / 2 - y) * w + (w / 2 + x)) * 4]; };
    const uint8_t* tested = at(-350 + 100 * 2.5f, 0);
    const uint8_t* blended = at(-350 + 100 * 4.5f, 0);
    EXPECT_TRUE(NearRgb(tested, 255, 255, 255)) << int(tested[0]) << " " << int(tested[1]) << " " << int(tested[2]);
    EXPECT_TRUE(NearRgb(blended, 128, 128, 128)) << int(blended[0]) << " " << int(blended[1]) << " " << int(blended[2]);
}

} // namespace
