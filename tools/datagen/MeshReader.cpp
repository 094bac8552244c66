/*
 * Decodes the bytes of a mesh file front to back into MeshFileData. ParseMesh drives a Cursor
 * whose position moves only on a successful read, and each table is sized by a count read earlier
 * from the same bytes. Material indices are range-checked at the end, which TextureOf relies on.
 */
#include "tools/datagen/MeshReader.h"

#include <cstring>

namespace datagen {

namespace {

class Cursor {
public:
    explicit Cursor(const std::string& bytes) : bytes_(bytes) {}
    template <typename T> bool Read(T& value) { return ReadArray(&value, 1); }
    template <typename T> bool ReadArray(T* out, size_t count)
    {
        // Dividing the remaining bytes avoids a product that could overflow for a huge count; at_
        // never passes the end, so the subtraction cannot wrap.
        if (count > (bytes_.size() - at_) / sizeof(T))
            return false;
        std::memcpy(out, bytes_.data() + at_, count * sizeof(T));
        at_ += count * sizeof(T);
        return true;
    }
    template <typename T> bool ReadVector(std::vector<T>& out, size_t count)
    {
        // Checked before resizing, so a corrupt count is refused instead of driving a huge
        // allocation.
        if (count > (bytes_.size() - at_) / sizeof(T))
            return false;
        out.resize(count);
        return ReadArray(out.data(), count);
    }
    bool AtEnd() const { return at_ == bytes_.size(); }

private:
    const std::string& bytes_;
    size_t at_ = 0;
};

bool Refuse(std::string* error, const char* why)
{
    if (error)
        *error = why;
    return false;
}

} // namespace

std::string MeshFileData::TextureOf(size_t subset) const
{
    int32_t m = materialOf.at(subset);
    const char* name = materials.at(static_cast<size_t>(m)).textureName;
    // A name that fills the whole array has no terminating zero, so the length is capped at the
    // array's size.
    return std::string(name, strnlen(name, sizeof(MeshMaterial::textureName)));
}

// On refusal, out keeps whatever was read before the failure, so callers must test the result.
bool ParseMesh(const std::string& bytes, MeshFileData& out, std::string* error)
{
    Cursor c(bytes);
    uint32_t subsetCount = 0, materialCount = 0;
    if (!c.Read(out.header))
        return Refuse(error, "short header");
    if (out.header.vertexStride != MeshVertexStride || out.header.indexCount != 3 * out.header.faceCount)
        return Refuse(error, "bad stride or index count");
    if (!c.ReadVector(out.vertices, out.header.vertexCount) || !c.ReadVector(out.indices, out.header.indexCount))
        return Refuse(error, "short vertex or index data");
    if (!c.Read(subsetCount) || !c.ReadVector(out.subsets, subsetCount) || !c.Read(out.attachCount))
        return Refuse(error, "short subset table");
    // Keeps DrawnParts from wrapping: 5 subsets with 2 attach points leave 3 drawn parts.
    if (out.attachCount > subsetCount)
        return Refuse(error, "more attach points than subsets");
    if (!c.Read(materialCount) || !c.ReadVector(out.materials, materialCount) ||
        !c.ReadVector(out.materialOf, subsetCount))
        return Refuse(error, "short material table");
    if (!c.Read(out.whole) || !c.ReadVector(out.bounds, subsetCount))
        return Refuse(error, "short bounds");
    if (!c.AtEnd())
        return Refuse(error, "trailing bytes");
    for (int32_t m : out.materialOf)
        if (m < 0 || static_cast<uint32_t>(m) >= materialCount)
            return Refuse(error, "material index out of range");
    return true;
}

} // namespace datagen
