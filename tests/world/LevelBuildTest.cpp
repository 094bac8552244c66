/*
 * Builds a level's meshes and textures from files written by the test, with the game harness
 * running. The mesh list is filled first, then the texture list is made from the names in the
 * meshes' materials, and each subset ends up with an index into that list.
 */
#include "engine/Mesh.h"
#include "engine/TextureSlot.h"
#include "harness/GameHarness.h"
#include "harness/LogText.h"
#include "harness/MeshFiles.h"
#include "world/LevelMeshList.h"
#include "world/LevelTextureList.h"
#include "world/PlayerState.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// With a device and real mesh files: the subsets of two meshes end up pointing at one shared
// list of textures, each loaded once.
TEST(LevelBuild, MeshSubsetsPointIntoTheSharedTextureList)
{
    harness::GameHarness game;
    ASSERT_TRUE(game.Start());
    MeshFileData terrain = meshtest::Model(3, 0, 2); // subsets use materials 0, 1, 0
    MeshFileData shop = meshtest::Model(2, 0, 2);
    // Differs from a name in the terrain mesh by letter case only.
    std::strcpy(shop.materials[0].textureName, "DATA/TEXTURES/PART1.DDS");
    std::strcpy(shop.materials[1].textureName, "DATA/Textures/Part0"); // a beginning of a listed name
    ASSERT_TRUE(game.Dir().Write("DATA/LEVELDATA/Level_1_Forv_01.mes", meshtest::Bytes(terrain)));
    ASSERT_TRUE(game.Dir().Write("DATA/ENEMY/Shop.mes", meshtest::Bytes(shop)));

    WorkingPlayerState.level = 1;
    // Must come first: the texture names are taken from the loaded meshes.
    LevelMeshList::FillLevelMeshList();
    LevelTextureList::LoadLevelTexturelList();

    ASSERT_EQ(LevelMeshes[0]->subsetCount, 3);
    EXPECT_NE(LevelMeshes[0]->vertexBuffer, nullptr);
    EXPECT_EQ(LevelMeshes[0]->materialIndices, (std::vector<int>{0, 1, 0}));
    // PART1 matches texture 1 and the shortened Part0 matches texture 0, so the shop's two subsets
    // give 1, 0.
    EXPECT_EQ(LevelMeshes[99]->materialIndices, (std::vector<int>{1, 0}));
    EXPECT_EQ(LevelMeshes[99]->typeId, 1001);
    EXPECT_EQ(LevelMeshes[99]->layerGroup, 2);
    EXPECT_EQ(LevelTextureList::count, 2);
    std::string log = game.Log();
    EXPECT_EQ(harness::Occurrences(log, "Textures/Part0.dds\n"), 1u) << log;
    EXPECT_EQ(harness::Occurrences(log, "Textures/Part1.dds\n"), 1u) << log;
    EXPECT_EQ(harness::Occurrences(log, "PART1.DDS\n"), 0u) << log;

    // Freed in the reverse order of loading.
    LevelTextureList::DeleteLevelTexturelList();
    LevelMeshList::DeleteLevelMeshList();
    EXPECT_EQ(LevelTextures, nullptr);
    EXPECT_EQ(LevelMeshes, nullptr);
    EXPECT_EQ(game.Finish(), 0);
}

} // namespace
