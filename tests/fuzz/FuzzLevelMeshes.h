#pragma once
// A level mesh list of meshes that exist only as their records (no device): a few shapes,
// with and without muzzles, every type id mapped to one of them. What the game processor
// reads when it makes objects.
#include "engine/Mesh.h"
#include "world/LevelMeshList.h"

inline void MakeRecordOnlyLevelMeshes()
{
    constexpr int kMeshes = 4;
    static const int subsets[kMeshes] = {1, 3, 6, 0};
    static const int attach[kMeshes] = {0, 1, 2, 0};
    LevelMeshCount = kMeshes;
    LevelMeshes = new Mesh*[kMeshes];
    for (int i = 0; i < kMeshes; ++i) {
        Mesh* m = new Mesh();
        m->subsetCount = subsets[i];
        m->attachPointCount = attach[i];
        m->bounds = {0, -20, 0, -20, 20, 30, 20, 25, 0, 15, 0};
        for (int s = 0; s < subsets[i]; ++s) {
            m->subsetBounds.push_back({s >= subsets[i] - attach[i] ? 3 + s % 2 : 0, -1, -1, -1, 1, 1, 1, 1, 0, 0, 0});
            m->materialIndices.push_back(s);
            m->renderKinds.push_back(s % 5);
        }
        LevelMeshes[i] = m;
    }
    for (int t = 0; t < TypeIdLimit; ++t)
        TypeToMesh[t] = t % kMeshes;
}
