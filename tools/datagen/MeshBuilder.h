#pragma once
// A model under construction: drawn parts (one subset each, with its texture and render kind)
// followed by attach points. The solids add their triangles to the current part.
#include "engine/MeshFile.h"
#include "tools/datagen/Geometry.h"

#include <cstdint>
#include <string>
#include <vector>

namespace datagen {

// Render kinds of a material.
enum RenderKind { Opaque = 0, AlphaTest = 1, AlphaBlend = 2, Additive = 3, Multiply = 4 };

// A rectangle of texture space; solids map their own 0..1 parameters into it.
struct UvRect {
    float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
    float U(float s) const { return u0 + (u1 - u0) * s; }
    float V(float t) const { return v0 + (v1 - v0) * t; }
};

struct MeshPart {
    std::string texture;
    int kind = Opaque;
    std::vector<MeshVertex> vertices;
    std::vector<uint32_t> indices; // local to the part
};

struct MeshAttachPoint {
    int key = 4;
    Vec3 position;
};

class MeshBuilder {
public:
    // Starts a new drawn part; later geometry goes into it. Returns its subset number.
    int BeginPart(const std::string& texture, int kind = Opaque);

    uint32_t AddVertex(Vec3 position, Vec3 normal, float u, float v);
    // Front faces are clockwise seen from outside: Cross(b - a, c - a) points outward, the
    // way the vertex normals point; the winding is chosen from the normals, so a mirroring
    // transform cannot turn a face inside out. Degenerate triangles are dropped.
    void AddTriangle(uint32_t a, uint32_t b, uint32_t c);
    void AddAttachPoint(int key, Vec3 position) { attach_.push_back({key, position}); }

    const std::vector<MeshPart>& Parts() const { return parts_; }
    const std::vector<MeshAttachPoint>& AttachPoints() const { return attach_; }
    int CurrentPart() const { return static_cast<int>(parts_.size()) - 1; }

private:
    std::vector<MeshPart> parts_;
    std::vector<MeshAttachPoint> attach_;
};

} // namespace datagen
