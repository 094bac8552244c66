/*
 * Collects geometry into the part begun last: BeginPart comes first, then AddVertex hands out the
 * indices that AddTriangle joins. Indices restart at 0 in each part, so those of an earlier part
 * must not be used after BeginPart.
 */
#include "tools/datagen/MeshBuilder.h"

#include <cstdio>
#include <cstdlib>
#include <utility>

namespace datagen {

int MeshBuilder::BeginPart(const std::string& texture, int kind)
{
    MeshPart part;
    part.texture = texture;
    part.kind = kind;
    parts_.push_back(std::move(part));
    return CurrentPart();
}

uint32_t MeshBuilder::AddVertex(Vec3 p, Vec3 n, float u, float v)
{
    if (parts_.empty()) {
        std::fprintf(stderr, "datagen: geometry before the first part\n");
        std::abort();
    }
    MeshPart& part = parts_.back();
    part.vertices.push_back(MeshVertex{p.x, p.y, p.z, n.x, n.y, n.z, u, v});
    return static_cast<uint32_t>(part.vertices.size() - 1);
}

void MeshBuilder::AddTriangle(uint32_t a, uint32_t b, uint32_t c)
{
    MeshPart& part = parts_.back();
    auto pos = [&](uint32_t i) { return Vec3{part.vertices[i].x, part.vertices[i].y, part.vertices[i].z}; };
    auto nrm = [&](uint32_t i) { return Vec3{part.vertices[i].nx, part.vertices[i].ny, part.vertices[i].nz}; };
    Vec3 face = Cross(pos(b) - pos(a), pos(c) - pos(a));
    // The cross product's length is twice the area, so repeated or collinear corners end here;
    // their vertices stay in the part.
    if (Length(face) < 1e-6f)
        return;
    // Swapping two corners reverses the face direction; a dot product of exactly 0 keeps the
    // caller's order.
    if (Dot(face, nrm(a) + nrm(b) + nrm(c)) < 0)
        std::swap(b, c);
    part.indices.push_back(a);
    part.indices.push_back(b);
    part.indices.push_back(c);
}

} // namespace datagen
