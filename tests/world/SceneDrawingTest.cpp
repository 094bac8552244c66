// What the scene drawing draws of the cells' objects, counted in draw calls on the real
// device: every environment object of an active processor, only the active enemy-layer
// objects and their visible parts, and in the shadow pass only the opaque ones.
#include "engine/Graphics.h"
#include "engine/Mesh.h"
#include "harness/GameHarness.h"
#include "harness/MeshFiles.h"
#include "world/GameProcessor.h"
#include "world/LevelMeshList.h"
#include "world/SceneDrawing.h"
#include "world/objects/EnemyObject.h"
#include "world/objects/EnvObject.h"

#include <gtest/gtest.h>

namespace {

class SceneDrawingTest : public ::testing::Test {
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

        GameProcessor& p = GameProcessors[0];
        p.active = 1;
        p.envCount = 1;
        p.envObjects = new EnvObject*[1]{new EnvObject()};
        p.envObjects[0]->Setup(5, 0, 0, 50, 0, 0, 0, 5);
        p.enemyCount = 1;
        p.enemyObjects = new EnemyObject*[1]{new EnemyObject()};
        enemy = p.enemyObjects[0];
        enemy->Setup(4, 1, 0, 0, 60, 0, 0, 0, 400);
        enemy->active = 1;
        for (int i = 0; i < 4; ++i)
            enemy->parts[i].visible = 1;
    }
    void TearDown() override
    {
        GameProcessors[0].DestoryGameProcessor();
        mesh.Release();
        LevelMeshes = nullptr;
        LevelMeshCount = 0;
        game.Finish();
    }
    template <class Draw>
    static uint64_t DrawsOf(Draw draw)
    {
        uint64_t before = Device->DrawCounters().draws;
        draw();
        return Device->DrawCounters().draws - before;
    }

    harness::GameHarness game;
    Mesh mesh;
    Mesh* meshes[1] = {&mesh};
    EnemyObject* enemy = nullptr;
};

TEST_F(SceneDrawingTest, EveryVisiblePartOfAnActiveObjectInColourOnlyOpaqueOnesForShadows)
{
    EXPECT_EQ(DrawsOf([] { DrawCellObjects(1); }), 4u);
    EXPECT_EQ(DrawsOf([] { DrawCellObjects(0); }), 1u); // kinds 1, 2 and 3 cast no shadow
    enemy->parts[0].visible = 0;
    enemy->parts[2].visible = 0;
    EXPECT_EQ(DrawsOf([] { DrawCellObjects(1); }), 2u);
    EXPECT_EQ(DrawsOf([] { DrawCellObjects(0); }), 0u);
}

TEST_F(SceneDrawingTest, AnObjectOutOfItsWindowIsDrawnInNeitherPass)
{
    enemy->active = 0;
    EXPECT_EQ(DrawsOf([] { DrawCellObjects(1); }), 0u);
    EXPECT_EQ(DrawsOf([] { DrawCellObjects(0); }), 0u);
}

TEST_F(SceneDrawingTest, EnvironmentObjectsAreDrawnWhetherOrNotTheyUpdate)
{
    ASSERT_EQ(GameProcessors[0].envObjects[0]->active, 0);
    EXPECT_EQ(DrawsOf([] { DrawCellMeshes(); }), 5u);
    GameProcessors[0].envObjects[0]->active = 1;
    EXPECT_EQ(DrawsOf([] { DrawCellMeshes(); }), 5u);
    GameProcessors[0].active = 0; // a processor that holds no cell draws nothing
    EXPECT_EQ(DrawsOf([] { DrawCellMeshes(); }), 0u);
    EXPECT_EQ(DrawsOf([] { DrawCellObjects(1); }), 0u);
    GameProcessors[0].active = 1;
}

} // namespace
