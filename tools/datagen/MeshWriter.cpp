/*
 * Flattens a model's parts into one vertex array and one index array, then writes them with their
 * tables as raw records. Each drawn part, then each attach point, adds one entry to subsets,
 * materialOf and bounds, so the same index reaches all three. The write order at the end of
 * SerializeMesh is the order ParseMesh reads in, and the two must change together. Models that
 * break a limit end the process.
 */
#include "tools/datagen/MeshWriter.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace datagen {

namespace {

// Copies the object's memory as it stands, so the file takes on this build's byte order and struct
// layout; T must be trivially copyable.
template <typename T> void Put(std::string& out, const T& value)
{
    out.append(reinterpret_cast<const char*>(&value), sizeof(T));
}

// Box, centre (the box centre) and radius (the farthest vertex from it).
MeshBounds BoundsOf(const std::vector<const MeshVertex*>& vertices)
{
    MeshBounds b{};
    if (vertices.empty())
        return b;
    // Starting from a real vertex rather than zero keeps the origin out of the box when the model
    // does not reach it.
    b.lowX = b.highX = vertices[0]->x;
    b.lowY = b.highY = vertices[0]->y;
    b.lowZ = b.highZ = vertices[0]->z;
    for (const MeshVertex* v : vertices) {
        b.lowX = std::min(b.lowX, v->x);
        b.lowY = std::min(b.lowY, v->y);
        b.lowZ = std::min(b.lowZ, v->z);
        b.highX = std::max(b.highX, v->x);
        b.highY = std::max(b.highY, v->y);
        b.highZ = std::max(b.highZ, v->z);
    }
    b.centreX = (b.lowX + b.highX) * 0.5f;
    b.centreY = (b.lowY + b.highY) * 0.5f;
    b.centreZ = (b.lowZ + b.highZ) * 0.5f;
    float r2 = 0;
    for (const MeshVertex* v : vertices) {
        float dx = v->x - b.centreX, dy = v->y - b.centreY, dz = v->z - b.centreZ;
        // Compares squared distances so that one square root at the end is enough. Vertices at x 0
        // and 10 give centre 5 and radius 5.
        r2 = std::max(r2, dx * dx + dy * dy + dz * dz);
    }
    b.radius = std::sqrt(r2);
    return b;
}

[[noreturn]] void Fail(const char* what)
{
    std::fprintf(stderr, "datagen: %s\n", what);
    std::abort();
}

} // namespace

std::string SerializeMesh(const MeshBuilder& mesh)
{
    const auto& parts = mesh.Parts();
    const auto& attach = mesh.AttachPoints();
    // Attach points refer to material 0 further down, which exists only if there is at least one
    // part.
    if (parts.empty())
        Fail("a model without parts");

    std::vector<MeshVertex> vertices;
    std::vector<uint16_t> indices;
    std::vector<MeshSubset> subsets;
    std::vector<MeshMaterial> materials;
    std::vector<int32_t> materialOf;
    std::vector<MeshBounds> bounds;
    std::vector<const MeshVertex*> all;

    for (const MeshPart& part : parts) {
        MeshSubset s{};
        s.attributeId = static_cast<uint32_t>(subsets.size());
        s.firstVertex = static_cast<uint32_t>(vertices.size());
        s.vertexCount = static_cast<uint32_t>(part.vertices.size());
        s.firstFace = static_cast<uint32_t>(indices.size() / 3);
        s.faceCount = static_cast<uint32_t>(part.indices.size() / 3);
        // The limit keeps the highest index at 65534, so the narrowing to 16 bits below loses
        // nothing.
        if (vertices.size() + part.vertices.size() > 65535)
            Fail("a model with more than 65535 vertices");
        // Part indices count from the part's own first vertex; the file's count from the start of
        // the shared array. After a first part of 4 vertices, index 2 of the second becomes 6.
        for (uint32_t i : part.indices)
            indices.push_back(static_cast<uint16_t>(s.firstVertex + i));
        vertices.insert(vertices.end(), part.vertices.begin(), part.vertices.end());
        subsets.push_back(s);

        if (part.texture.size() > 63)
            Fail("a texture name longer than 63 characters");
        int found = -1;
        // Texture and kind must both match, so one texture drawn in two kinds gets two materials.
        // Three parts using A, B and A in the same kind get materials 0, 1 and 0.
        for (size_t m = 0; m < materials.size(); ++m)
            if (part.texture == materials[m].textureName && materials[m].kind == part.kind)
                found = static_cast<int>(m);
        if (found < 0) {
            MeshMaterial mat{};
            // The copy brings no terminating zero; the zeroed record supplies it, and the
            // comparison above depends on it.
            std::memcpy(mat.textureName, part.texture.data(), part.texture.size());
            mat.kind = part.kind;
            materials.push_back(mat);
            found = static_cast<int>(materials.size() - 1);
        }
        materialOf.push_back(found);
    }
    // Bounds after the vertices have their final addresses.
    size_t at = 0;
    // The pointers collected here, also kept in all, stay valid only while vertices does not grow
    // again.
    for (const MeshPart& part : parts) {
        std::vector<const MeshVertex*> own;
        for (size_t i = 0; i < part.vertices.size(); ++i)
            own.push_back(&vertices[at + i]);
        at += part.vertices.size();
        all.insert(all.end(), own.begin(), own.end());
        bounds.push_back(BoundsOf(own));
    }
    // An attach point is an empty subset: its vertex and face counts stay zero and its starts
    // point at the end of the arrays. Its position travels in the bounds record, as a box shrunk
    // to one point with radius 0.
    for (const MeshAttachPoint& a : attach) {
        MeshSubset s{};
        s.attributeId = static_cast<uint32_t>(subsets.size());
        s.firstVertex = static_cast<uint32_t>(vertices.size());
        s.firstFace = static_cast<uint32_t>(indices.size() / 3);
        subsets.push_back(s);
        // Nothing is drawn with it, but the reader refuses an index outside the material table.
        materialOf.push_back(0);
        MeshBounds b{};
        b.id = a.key;
        b.lowX = b.highX = b.centreX = a.position.x;
        b.lowY = b.highY = b.centreY = a.position.y;
        b.lowZ = b.highZ = b.centreZ = a.position.z;
        bounds.push_back(b);
    }

    std::string out;
    MeshFileHeader header{};
    header.vertexCount = static_cast<uint32_t>(vertices.size());
    header.vertexStride = MeshVertexStride;
    header.indexCount = static_cast<uint32_t>(indices.size());
    header.faceCount = static_cast<uint32_t>(indices.size() / 3);
    Put(out, header);
    out.append(reinterpret_cast<const char*>(vertices.data()), vertices.size() * sizeof(MeshVertex));
    out.append(reinterpret_cast<const char*>(indices.data()), indices.size() * sizeof(uint16_t));
    Put(out, static_cast<uint32_t>(subsets.size()));
    out.append(reinterpret_cast<const char*>(subsets.data()), subsets.size() * sizeof(MeshSubset));
    Put(out, static_cast<uint32_t>(attach.size()));
    Put(out, static_cast<uint32_t>(materials.size()));
    out.append(reinterpret_cast<const char*>(materials.data()), materials.size() * sizeof(MeshMaterial));
    out.append(reinterpret_cast<const char*>(materialOf.data()), materialOf.size() * sizeof(int32_t));
    // Covers the drawn vertices only; attach points do not widen it.
    Put(out, BoundsOf(all));
    out.append(reinterpret_cast<const char*>(bounds.data()), bounds.size() * sizeof(MeshBounds));
    return out;
}

} // namespace datagen
