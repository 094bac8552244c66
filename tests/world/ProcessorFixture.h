#pragma once
// Level data held in memory and a level mesh list of meshes that exist only as their records
// (no device): what the game processors and the cell manager read to populate cells.
#include "WorldFixture.h"

#include "app/Timer.h"
#include "engine/Mesh.h"
#include "world/CellGrid.h"
#include "world/GameProcessor.h"
#include "world/LevelMeshList.h"
#include "world/effects/ShadowSprites.h"

#include <algorithm>
#include <vector>

struct FakeMesh {
    int typeId;
    int subsets;
    int attachPoints = 0;
};

class ProcessorFixture : public WorldFixture {
protected:
    void SetUp() override
    {
        WorldFixture::SetUp();
        EnvLevelData = new EnvCellRecord[CellTotal]();
        EnemyLevelData = new EnemyCellRecord[CellTotal]();
        LayOutCells();
        FrameSeconds = 0.02f;
    }
    void TearDown() override
    {
        for (GameProcessor& p : GameProcessors)
            p.DestoryGameProcessor();
        for (int i = 0; i < LevelMeshCount; ++i)
            delete LevelMeshes[i];
        delete[] LevelMeshes;
        LevelMeshes = nullptr;
        LevelMeshCount = 0;
        std::fill(std::begin(TypeToMesh), std::end(TypeToMesh), 0);
        WorldFixture::TearDown();
    }

    // Blob shadow slots taken.
    static int UsedShadows()
    {
        int n = 0;
        for (int u : ShadowSprites::used)
            n += u;
        return n;
    }

    // Mesh i has subsets with texture index 10 i + s, subset bounds of width 2 s + 2 around a
    // centre (s, 5, 0), attach points (the last subsets) with key 4 at (0, 20 + j, 8), and
    // whole bounds -20..20 x 0..30 x -20..20.
    void UseMeshes(const std::vector<FakeMesh>& meshes)
    {
        LevelMeshCount = static_cast<int>(meshes.size());
        LevelMeshes = new Mesh*[meshes.size()];
        for (size_t i = 0; i < meshes.size(); ++i) {
            Mesh* m = new Mesh();
            const FakeMesh& f = meshes[i];
            m->subsetCount = f.subsets;
            m->attachPointCount = f.attachPoints;
            m->bounds = {0, -20, 0, -20, 20, 30, 20, 25, 0, 15, 0};
            for (int s = 0; s < f.subsets; ++s) {
                float h = static_cast<float>(s + 1);
                bool attach = s >= f.subsets - f.attachPoints;
                int j = s - (f.subsets - f.attachPoints);
                m->subsetBounds.push_back(attach ? MeshBounds{4, 0, 0, 0, 0, 0, 0, 0, 0, 20.0f + j, 8}
                                                 : MeshBounds{0, s - h, 5 - h, -h, s + h, 5 + h, h, h,
                                                              static_cast<float>(s), 5, 0});
                m->materialIndices.push_back(10 * static_cast<int>(i) + s);
                m->renderKinds.push_back(0);
            }
            LevelMeshes[i] = m;
            TypeToMesh[f.typeId] = static_cast<int>(i);
        }
    }

    static EnvEntry Env(int typeId, mathx::Vector3 at = {}, int used = 1)
    {
        return EnvEntry{{at.x, at.y, at.z}, {0, 0, 0}, typeId, used};
    }
    static EnemyEntry Enemy(int typeId, mathx::Vector3 at = {}, int used = 1)
    {
        return EnemyEntry{{at.x, at.y, at.z}, {0, 0, 0}, typeId, used, 0};
    }
};
