// ".mes" files from memory, without a device: whatever the reader accepts must hold only
// counts, indices and ranges that the drawing code can trust.
#include "engine/MeshReader.h"

#include <cstdlib>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    MeshFileData m;
    std::string why;
    if (!ReadMeshFile(data, size, m, why)) {
        // A refusal has to give its reason, so false with an empty string fails as well.
        if (why.empty())
            std::abort();
        return 0;
    }
    const uint32_t v = m.header.vertexCount, f = m.header.faceCount;
    // The sizes are settled first because the loop over the subsets below indexes materialIndices
    // by subset number.
    if (m.vertices.size() != v || m.indices.size() != size_t{f} * 3 || m.header.vertexStride != 32 ||
        m.attachPointCount > m.subsets.size() || m.materialIndices.size() != m.subsets.size() ||
        m.subsetBounds.size() != m.subsets.size())
        std::abort();
    for (uint16_t i : m.indices)
        if (i >= v)
            std::abort();
    for (size_t s = 0; s < m.subsets.size(); ++s) {
        const MeshSubset& r = m.subsets[s];
        // Widened to 64 bits before adding: a first face of 0xFFFFFFFF with a count of 2 would
        // wrap to 1 in 32 bits and pass.
        if (uint64_t{r.firstFace} + r.faceCount > f || uint64_t{r.firstVertex} + r.vertexCount > v)
            std::abort();
        // A mesh with subsets but no materials fails here, since even index 0 is out of range.
        int32_t material = m.materialIndices[s];
        if (material < 0 || static_cast<size_t>(material) >= m.materials.size())
            std::abort();
    }
    for (const MeshMaterial& material : m.materials)
        if (!std::memchr(material.textureName, 0, sizeof material.textureName))
            std::abort();
    return 0;
}
