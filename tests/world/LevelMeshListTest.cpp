/*
 * Checks how the level mesh list and the shared texture list are built and emptied. Some tests let
 * FillLevelMeshList build the rows for the level in WorkingPlayerState; the others put hand-made
 * meshes straight into LevelMeshes so that texture numbering can be followed exactly.
 * LoadLevelTexturelList then takes the material names of those meshes, gives them places in one
 * shared list, and rewrites materialIndices from a mesh's own material numbers to places in that
 * list. All of this lives in globals, so both lists must be emptied after each test.
 */
#include "WorldFixture.h"

#include "engine/Mesh.h"
#include "engine/TextureSlot.h"
#include "world/LevelMeshList.h"
#include "world/LevelTextureList.h"

#include <algorithm>
#include <cstring>

namespace {

class LevelMeshListTest : public WorldFixture {
protected:
    // Also releases the meshes the tests make by hand. Some tests have already emptied a list by
    // the time this runs, so both deletes must accept an empty one.
    void TearDown() override
    {
        LevelTextureList::DeleteLevelTexturelList();
        LevelMeshList::DeleteLevelMeshList();
        WorldFixture::TearDown();
    }
};

TEST_F(LevelMeshListTest, BuildsEveryRowAndMapsTypeIdsAcrossLevelBuilds)
{
    // Deleting the mesh list does not clear this map, as the 991 check below shows, so entries
    // from an earlier test could otherwise pass for ones made here.
    std::fill(std::begin(TypeToMesh), std::end(TypeToMesh), 0); // as at program start
    WorkingPlayerState.level = 2;
    EXPECT_EQ(LevelMeshList::FillLevelMeshList(), 1);
    ASSERT_EQ(LevelMeshCount, 101);
    ASSERT_NE(LevelMeshes, nullptr);
    for (int r = 0; r < 101; ++r) {
        ASSERT_NE(LevelMeshes[r], nullptr) << r;
        EXPECT_EQ(LevelMeshes[r]->layerGroup, LevelMeshDefs[r].group);
        EXPECT_EQ(LevelMeshes[r]->typeId, LevelMeshDefs[r].typeId);
    }
    EXPECT_STREQ(LevelMeshes[92]->fileName, "DATA/ENEMY/vodomer_01.mes");
    EXPECT_EQ(TypeToMesh[508], 90);
    EXPECT_EQ(TypeToMesh[524], 92);
    EXPECT_EQ(TypeToMesh[991], 100);
    EXPECT_EQ(EnvPaletteEnd, 32);
    // Equal to the row count, so the end is one past the last row, 100.
    EXPECT_EQ(EnemyPaletteEnd, 101);
    EXPECT_NE(Log().find("LoadLevelMeshDef -  OK \nFillLevelMeshList -  OK \n"), std::string::npos);
    EXPECT_NE(Log().find("LoadLevelMesh Num- - 101\nFillLevelMeshList -  OK \n"), std::string::npos);

    LevelMeshList::DeleteLevelMeshList();
    EXPECT_EQ(LevelMeshes, nullptr);
    EXPECT_EQ(LevelMeshDefs, nullptr);
    EXPECT_EQ(LevelMeshCount, 0);
    EXPECT_NE(Log().find("DeleteLevelMeshList - \nDeleteLevelMeshList -  OK \n"), std::string::npos);

    WorkingPlayerState.level = 3;
    LevelMeshList::FillLevelMeshList();
    // Types 508 and 524 trade rows 90 and 92 between the two levels, so a build has to overwrite
    // old entries. It leaves types missing from its table alone: a number found in TypeToMesh does
    // not prove that the type belongs to the present level.
    EXPECT_EQ(TypeToMesh[508], 92);
    EXPECT_EQ(TypeToMesh[524], 90);
    EXPECT_EQ(TypeToMesh[992], 100);
    EXPECT_EQ(TypeToMesh[991], 100) << "kept from level 2; the row now holds the spider boss";
    EXPECT_STREQ(LevelMeshes[0]->fileName, "DATA/LEVELDATA/Level_2_Forv_01.mes");
    EXPECT_STREQ(LevelMeshes[100]->fileName, "DATA/ENEMY/EarthSpiderBoss.mes");
}

TEST_F(LevelMeshListTest, ALevelWithoutATableBuildsNothing)
{
    // The fill still runs and logs a count of 0, and the texture list must then cope with a null
    // LevelMeshes.
    WorkingPlayerState.level = 11;
    LevelMeshList::FillLevelMeshList();
    EXPECT_EQ(LevelMeshCount, 0);
    EXPECT_EQ(LevelMeshes, nullptr);
    EXPECT_EQ(EnvPaletteEnd, 0);
    EXPECT_EQ(EnemyPaletteEnd, 0);
    EXPECT_TRUE(LogHas("LoadLevelMesh Num- - 0"));
    LevelTextureList::LoadLevelTexturelList();
    EXPECT_EQ(LevelTextureList::count, 0);
    EXPECT_EQ(LevelTextures, nullptr);
}

// Meshes as the loader leaves them: materials and each subset's material number.
Mesh* MeshWith(std::vector<const char*> textures, std::vector<int> subsetMaterials)
{
    Mesh* m = new Mesh();
    for (const char* t : textures) {
        MeshMaterial mat{};
        // The zeroed material keeps its last byte 0, so a name too long for the field is cut but
        // still terminated.
        std::strncpy(mat.textureName, t, sizeof mat.textureName - 1);
        m->materials.push_back(mat);
    }
    // One entry per subset, not per material; numbers past the material list are let through on
    // purpose for the test below.
    m->materialIndices = subsetMaterials;
    m->subsets.resize(subsetMaterials.size());
    m->subsetCount = static_cast<int>(subsetMaterials.size());
    return m;
}

TEST_F(LevelMeshListTest, TexturesAreSharedByNameLetterCaseAsideAndPrefixes)
{
    LevelMeshCount = 3;
    LevelMeshes = new Mesh*[3];
    LevelMeshes[0] = MeshWith({"DATA/T/Grass.dds", "DATA/T/leaf"}, {0, 1, 0});
    LevelMeshes[1] = MeshWith({"data/t/GRASS.DDS", "DATA/T/Leaf.dds", "DATA/T/grass"}, {1, 0, 2});
    LevelMeshes[2] = MeshWith({"DATA/T/Bark.dds"}, {0, 7}); // a material number past the list
    ASSERT_EQ(LevelTextureList::LoadLevelTexturelList(), 1);

    EXPECT_EQ(LevelMeshes[0]->materialIndices, (std::vector<int>{0, 1, 0}));
    // Mesh 0 has listed Grass.dds as 0 and leaf as 1. Here GRASS.DDS matches 0, Leaf.dds is longer
    // than leaf and becomes 2, and grass is a beginning of entry 0. Subset materials 1, 0, 2
    // therefore turn into 2, 0, 0.
    EXPECT_EQ(LevelMeshes[1]->materialIndices, (std::vector<int>{2, 0, 0}));
    // Bark.dds is the fourth entry, 3; material 7 does not exist in this mesh and falls back to 0.
    EXPECT_EQ(LevelMeshes[2]->materialIndices, (std::vector<int>{3, 0}));
    ASSERT_EQ(LevelTextureList::count, 4);
    for (int i = 0; i < 4; ++i)
        EXPECT_NE(LevelTextures[i], nullptr);
    std::string log = Log();
    EXPECT_NE(log.find("\n\nLoadLevelTexturelList -  \n"), std::string::npos) << log;
    EXPECT_TRUE(LogHas("LoadLevelTexturelList -  OK "));
    // Each distinct texture is asked for once.
    for (const char* name : {"DATA/T/Grass.dds", "DATA/T/leaf", "DATA/T/Leaf.dds", "DATA/T/Bark.dds"}) {
        // The closing newline keeps a name from being found as the beginning of a longer one.
        size_t first = log.find(std::string(" - ") + name + "\n");
        EXPECT_NE(first, std::string::npos) << name;
        EXPECT_EQ(log.find(std::string(" - ") + name + "\n", first + 1), std::string::npos) << name;
    }

    LevelTextureList::DeleteLevelTexturelList();
    EXPECT_EQ(LevelTextures, nullptr);
    EXPECT_EQ(LevelTextureList::count, 0);
    EXPECT_NE(Log().find("DeleteLevelTexturelList -  \nDeleteLevelTexturelList -  OK \n"), std::string::npos);
}

TEST_F(LevelMeshListTest, MoreThanAHundredTexturesAllGetASlot)
{
    LevelMeshCount = 2;
    LevelMeshes = new Mesh*[2];
    std::vector<std::string> names;
    // Numbers from 1000 give names of equal length; with t1 and t10, one could be taken as a
    // beginning of the other and share its entry.
    for (int i = 0; i < 130; ++i)
        names.push_back("DATA/T/t" + std::to_string(1000 + i) + ".dds");
    // Pointers are taken only once names is complete, since growing it could invalidate them.
    std::vector<const char*> first, second;
    std::vector<int> firstIdx, secondIdx;
    for (int i = 0; i < 65; ++i) {
        first.push_back(names[i].c_str());
        firstIdx.push_back(i);
        second.push_back(names[65 + i].c_str());
        secondIdx.push_back(i);
    }
    LevelMeshes[0] = MeshWith(first, firstIdx);
    LevelMeshes[1] = MeshWith(second, secondIdx);
    LevelTextureList::LoadLevelTexturelList();
    ASSERT_EQ(LevelTextureList::count, 130);
    // The last subset uses its mesh's material 64, which follows the 65 names of mesh 0: 65 + 64 =
    // 129.
    EXPECT_EQ(LevelMeshes[1]->materialIndices.back(), 129);
    for (int i = 0; i < 130; ++i)
        ASSERT_NE(LevelTextures[i], nullptr);
}

} // namespace

namespace {

TEST_F(LevelMeshListTest, ATextureNameOutsideTheDataFolderIsRefused)
{
    dir.Write("outside.dds", "not the game's");
    LevelMeshCount = 1;
    LevelMeshes = new Mesh*[1];
    LevelMeshes[0] = MeshWith({"DATA/../outside.dds", "/etc/passwd", "../../../../../../etc/passwd", "Data/T/Fine.dds",
                               "DATA/T/..", "DATAX/a.dds"},
                              {0, 1, 2, 3, 4, 5});
    ASSERT_EQ(LevelTextureList::LoadLevelTexturelList(), 1);
    // A refused name still takes an entry, so the numbers of the names after it do not shift.
    ASSERT_EQ(LevelTextureList::count, 6);
    for (const char* name : {"DATA/../outside.dds", "/etc/passwd", "../../../../../../etc/passwd", "DATA/T/..",
                             "DATAX/a.dds"})
        EXPECT_TRUE(LogHas(std::string("! Error ! ") + name + " -  Refused: texture name outside DATA/")) << name;
    // Letter case in the folder name is accepted; this one gets past the name check and fails only
    // at loading, as the next line shows.
    EXPECT_FALSE(LogHas("! Error ! Data/T/Fine.dds -  Refused: texture name outside DATA/"));
    EXPECT_TRUE(LogHas("! Error ! Error load texture - Data/T/Fine.dds"));
}

} // namespace
