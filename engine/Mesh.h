#pragma once
// A 3D model: one vertex buffer and one 16-bit index buffer in the managed pool, split into
// subsets drawn one at a time with their own texture and render kind, with the bounds of the
// whole model and of each subset. Read from the game's own ".mes" files.
#include "engine/MeshFile.h"
#include "platform/gfx/Device.h"

#include <cstdint>
#include <vector>

struct MeshFileData;

class Mesh {
public:
    Mesh() = default;
    Mesh(const Mesh&) = delete;
    Mesh& operator=(const Mesh&) = delete;

    // The name ends in "X": the file read is the name with "mes" in place of that letter.
    // A missing or damaged file is replaced by the default mesh, or by an empty mesh that
    // draws nothing when that fails too.
    int Load(const char* name);
    int Load_Mesh_FileMesh(const char* name);
    int SetStreams();
    // Subset i as an indexed list; SetStreams first. A subset that does not exist draws nothing.
    int DrawSubset(int i);
    int Draw();
    int Release();

    gfx::VertexBuffer* vertexBuffer = nullptr;
    gfx::IndexBuffer* indexBuffer = nullptr;
    std::vector<MeshSubset> subsets;
    uint32_t vertexCount = 0;
    uint32_t indexCount = 0;
    uint32_t faceCount = 0;
    uint16_t vertexStride = MeshVertexStride;
    std::vector<MeshMaterial> materials;
    MeshBounds bounds{};
    std::vector<MeshBounds> subsetBounds;
    int attachPointCount = 0; // the last ones of the subsets, not drawn parts
    char fileName[64] = {};
    int materialCount = 1;
    int subsetCount = 0;
    int layerGroup = 0;
    int typeId = 0;
    std::vector<int> materialIndices; // per subset
    std::vector<int> renderKinds;     // per subset: the kind of its material

private:
    bool ReadFile(const char* path, const char* shownName);
    bool Build(const MeshFileData& data);
};
