#pragma once
// The simple solids every model is built from. Each is made in its own unit space, placed by a
// transform, and adds its triangles to the builder's current part with outward normals.
#include "tools/datagen/MeshBuilder.h"

#include <functional>
#include <vector>

namespace datagen {

// A centred box with half sizes; every face shows the whole UV rectangle.
void AddBox(MeshBuilder& mesh, const Transform& place, Vec3 half, UvRect uv);

// A centred ellipsoid; u runs around, v from the top to the bottom.
void AddEllipsoid(MeshBuilder& mesh, const Transform& place, Vec3 radii, UvRect uv, int slices = 14, int stacks = 8);
inline void AddSphere(MeshBuilder& mesh, const Transform& place, float r, UvRect uv, int slices = 14, int stacks = 8)
{
    AddEllipsoid(mesh, place, {r, r, r}, uv, slices, stacks);
}

// A cylinder or cone frustum standing on the origin along +y (radius r0 at y 0, r1 at y h).
void AddCylinder(MeshBuilder& mesh, const Transform& place, float r0, float r1, float h, UvRect uv, int slices = 12,
                 bool caps = true);

// A flat disc in the x/z plane facing +y.
void AddDisc(MeshBuilder& mesh, const Transform& place, float r, UvRect uv, int slices = 16, bool twoSided = false);

// A ring (annulus) in the x/z plane facing +y.
void AddRing(MeshBuilder& mesh, const Transform& place, float inner, float outer, UvRect uv, int slices = 24,
             bool twoSided = false);

// A flat polygon in the x/z plane facing +y (points as (x, z), any simple outline); the UV
// rectangle spans its bounding box, v growing towards smaller z.
void AddFlatShape(MeshBuilder& mesh, const Transform& place, const std::vector<Vec2>& outline, UvRect uv,
                  bool twoSided = false);

// The outline (x, z) extruded from y 0 up to y h: top, bottom and walls.
void AddExtrusion(MeshBuilder& mesh, const Transform& place, const std::vector<Vec2>& outline, float h, UvRect top,
                  UvRect side);

// A ground patch x0..x1, z0..z1 facing +y, cut into nx x nz tiles that each show the whole UV
// rectangle (tiling without relying on wrapped addressing); height(x, z) lifts the vertices.
void AddGroundPatch(MeshBuilder& mesh, const Transform& place, float x0, float z0, float x1, float z1, int nx, int nz,
                    UvRect uv, const std::function<float(float, float)>& height = nullptr);

// A tube of radius r along a polyline of points (stems, legs, antennae), closed at both ends.
void AddTube(MeshBuilder& mesh, const Transform& place, const std::vector<Vec3>& path, float r0, float r1, UvRect uv,
             int sides = 6);

// A torus around the y axis.
void AddTorus(MeshBuilder& mesh, const Transform& place, float major, float minor, UvRect uv, int segments = 16,
              int sides = 8);

// Outline helpers (points in the plane, counter-clockwise or clockwise alike).
std::vector<Vec2> EllipseOutline(float rx, float rz, int points, float cx = 0, float cz = 0);
std::vector<Vec2> StarOutline(float outer, float inner, int spikes);
std::vector<Vec2> RegularPolygon(float r, int sides, float rotation = 0);

} // namespace datagen
