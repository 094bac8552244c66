/*
 * Parses a mesh held in memory in one forward pass, then checks its records against each other.
 * ReadMeshFile drives a Reader cursor through the sections in file order, since each count decides
 * where the next section begins. CheckContents comes last because it compares indices, subsets and
 * materials that must all be loaded by then. The first failure ends the work and leaves its reason
 * in the caller's string.
 */
#include "engine/MeshReader.h"

#include <cstring>

namespace {

// A cursor that never moves past the end of the bytes it was given.
class Reader {
public:
    Reader(const uint8_t* data, size_t size) : data_(data), size_(size) {}

    size_t Left() const { return size_ - offset_; }

    template <class T>
    bool Read(T& value)
    {
        return ReadArray(&value, 1);
    }

    // count records, if the file still holds them; the count is checked before any allocation.
    template <class T>
    bool ReadVector(std::vector<T>& out, uint64_t count)
    {
        // Dividing the bytes left, rather than multiplying count, keeps a huge count from
        // overflowing. With 100 bytes left, at most three 32-byte vertices pass.
        if (count > Left() / sizeof(T))
            return false;
        out.resize(static_cast<size_t>(count));
        return ReadArray(out.data(), static_cast<size_t>(count));
    }

private:
    template <class T>
    bool ReadArray(T* out, size_t count)
    {
        size_t bytes = count * sizeof(T);
        if (bytes > Left())
            return false;
        // An empty vector may give a null pointer, which memcpy must not receive even for zero
        // bytes.
        if (bytes)
            std::memcpy(out, data_ + offset_, bytes);
        offset_ += bytes;
        return true;
    }

    const uint8_t* data_;
    size_t size_;
    size_t offset_ = 0;
};

bool Fail(std::string& why, const char* reason)
{
    why = reason;
    return false;
}

bool CheckContents(const MeshFileData& m, std::string& why)
{
    const uint32_t vertexCount = m.header.vertexCount, faceCount = m.header.faceCount;
    for (uint16_t index : m.indices)
        if (index >= vertexCount)
            return Fail(why, "index beyond the vertices");
    for (const MeshSubset& s : m.subsets) {
        // The sum is taken in 64 bits because it could wrap in 32: 0xFFFFFFFF + 2 would become 1
        // and pass.
        if (uint64_t{s.firstFace} + s.faceCount > faceCount)
            return Fail(why, "subset faces beyond the faces");
        if (uint64_t{s.firstVertex} + s.vertexCount > vertexCount)
            return Fail(why, "subset vertices beyond the vertices");
    }
    for (const MeshMaterial& material : m.materials)
        if (std::memchr(material.textureName, 0, sizeof material.textureName) == nullptr)
            return Fail(why, "material name not terminated");
    // With no materials every index fails, so a file that has subsets needs at least one material.
    for (int32_t index : m.materialIndices)
        if (index < 0 || static_cast<uint64_t>(index) >= m.materials.size())
            return Fail(why, "material index out of range");
    return true;
}

} // namespace

bool ReadMeshFile(const uint8_t* data, size_t size, MeshFileData& out, std::string& why)
{
    // Null data counts as an empty file whatever size says, so it fails at the header.
    Reader in(data, data ? size : 0);
    MeshFileHeader& h = out.header;
    if (!in.Read(h))
        return Fail(why, "file shorter than its header");
    if (h.vertexStride != MeshVertexStride)
        return Fail(why, "vertex stride is not 32");
    // The product needs 64 bits: 0x55555556 faces times 3 would wrap to 2 in 32 bits and match an
    // index count of 2.
    if (uint64_t{h.indexCount} != uint64_t{h.faceCount} * 3)
        return Fail(why, "index count is not three per face");
    if (!in.ReadVector(out.vertices, h.vertexCount))
        return Fail(why, "file too short for its vertices");
    if (!in.ReadVector(out.indices, h.indexCount))
        return Fail(why, "file too short for its indices");

    uint32_t subsetCount = 0, materialCount = 0;
    if (!in.Read(subsetCount) || !in.ReadVector(out.subsets, subsetCount))
        return Fail(why, "file too short for its subsets");
    if (!in.Read(out.attachPointCount))
        return Fail(why, "file too short for its attach point count");
    if (out.attachPointCount > subsetCount)
        return Fail(why, "more attach points than subsets");
    if (!in.Read(materialCount) || !in.ReadVector(out.materials, materialCount))
        return Fail(why, "file too short for its materials");
    // The file stores no count here; the subset count read earlier sizes this array and the subset
    // bounds.
    if (!in.ReadVector(out.materialIndices, subsetCount))
        return Fail(why, "file too short for its material indices");
    if (!in.Read(out.bounds) || !in.ReadVector(out.subsetBounds, subsetCount))
        return Fail(why, "file too short for its bounds");
    if (in.Left() != 0)
        return Fail(why, "bytes after the last record");
    return CheckContents(out, why);
}
