#pragma once
// Reads a ".mes" file back into its records, for the checks and the preview; refuses files
// whose counts do not fit their size.
#include "engine/MeshFile.h"

#include <string>
#include <vector>

namespace datagen {

struct MeshFileData {
    MeshFileHeader header{};
    std::vector<MeshVertex> vertices;
    std::vector<uint16_t> indices;
    std::vector<MeshSubset> subsets;
    uint32_t attachCount = 0;
    std::vector<MeshMaterial> materials;
    std::vector<int32_t> materialOf;
    MeshBounds whole{};
    std::vector<MeshBounds> bounds;

    size_t DrawnParts() const { return subsets.size() - attachCount; }
    std::string TextureOf(size_t subset) const;
};

bool ParseMesh(const std::string& bytes, MeshFileData& out, std::string* error = nullptr);

} // namespace datagen
