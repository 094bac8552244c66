#pragma once
// Reads a ".mes" file from memory and checks it before anything trusts it: every count
// against the file's length, the fixed stride and index count, every index, subset range
// and material index in bounds, material names terminated. Needs no device.
#include "engine/MeshFile.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

struct MeshFileData {
    MeshFileHeader header{};
    std::vector<MeshVertex> vertices;
    std::vector<uint16_t> indices;
    std::vector<MeshSubset> subsets;
    uint32_t attachPointCount = 0;
    std::vector<MeshMaterial> materials;
    std::vector<int32_t> materialIndices; // one per subset
    MeshBounds bounds{};
    std::vector<MeshBounds> subsetBounds;
};

// False with the reason when the file is damaged; out is then unspecified.
bool ReadMeshFile(const uint8_t* data, size_t size, MeshFileData& out, std::string& why);
