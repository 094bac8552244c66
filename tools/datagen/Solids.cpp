/*
 * Builds simple solids and flat shapes as textured triangles in a MeshBuilder. A shape works out
 * positions, normals and texture coordinates in its own space, sends them through Placer, which
 * applies the transform, and joins the returned indices into triangles. Outlines are 2D points
 * whose y becomes z: AddFlatShape cuts them up with Triangulate, AddDisc is a flat shape with a
 * round outline, and AddExtrusion is two flat shapes plus walls. The builder is the only thing
 * changed, and AddTube also reads back vertices it has just added.
 */
#include "tools/datagen/Solids.h"

#include <algorithm>
#include <cmath>

namespace datagen {

namespace {

// Holds references only, so it must not outlive the builder or the transform. Normals have their
// own mapping because a direction must not be shifted by the transform's translation.
struct Placer {
    MeshBuilder& mesh;
    const Transform& place;
    uint32_t Add(Vec3 p, Vec3 n, float u, float v) { return mesh.AddVertex(place.Point(p), place.Normal(n), u, v); }
};

// Shoelace sum, with the last point joined to the first. The square (0,0), (1,0), (1,1), (0,1)
// gives 1; the same points in reverse give -1.
float SignedArea(const std::vector<Vec2>& pts)
{
    float a = 0;
    for (size_t i = 0; i < pts.size(); ++i) {
        const Vec2& p = pts[i];
        const Vec2& q = pts[(i + 1) % pts.size()];
        a += p.x * q.y - q.x * p.y;
    }
    return a * 0.5f;
}

// The point is outside when it lies left of one edge and right of another, so either winding of
// the triangle works. A point exactly on an edge counts as inside, which keeps Triangulate from
// clipping an ear that touches another corner.
bool PointInTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c)
{
    auto side = [](Vec2 p1, Vec2 p2, Vec2 p3) { return (p1.x - p3.x) * (p2.y - p3.y) - (p2.x - p3.x) * (p1.y - p3.y); };
    float d1 = side(p, a, b), d2 = side(p, b, c), d3 = side(p, c, a);
    bool neg = d1 < 0 || d2 < 0 || d3 < 0;
    bool pos = d1 > 0 || d2 > 0 || d3 > 0;
    return !(neg && pos);
}

// Ear clipping of a simple polygon; returns index triples.
std::vector<int> Triangulate(const std::vector<Vec2>& pts)
{
    std::vector<int> out;
    std::vector<int> idx(pts.size());
    for (size_t i = 0; i < pts.size(); ++i)
        idx[i] = static_cast<int>(i);
    // The convexity test below expects a positive area, so a clockwise outline is walked
    // backwards. Only the index list is reversed: the triples still refer to the caller's points.
    if (SignedArea(pts) < 0)
        std::reverse(idx.begin(), idx.end());
    size_t guard = 0;
    while (idx.size() > 3 && guard++ < pts.size() * pts.size()) {
        bool clipped = false;
        for (size_t i = 0; i < idx.size(); ++i) {
            int a = idx[(i + idx.size() - 1) % idx.size()], b = idx[i], c = idx[(i + 1) % idx.size()];
            Vec2 pa = pts[a], pb = pts[b], pc = pts[c];
            // Positive at a convex corner. Zero means the three points are in line, and such a
            // corner is passed over too, as its triangle would have no area.
            float cross = (pb.x - pa.x) * (pc.y - pa.y) - (pb.y - pa.y) * (pc.x - pa.x);
            if (cross <= 0)
                continue; // reflex corner
            bool inside = false;
            for (int k : idx)
                if (k != a && k != b && k != c && PointInTriangle(pts[k], pa, pb, pc)) {
                    inside = true;
                    break;
                }
            if (inside)
                continue;
            // Clipping corner b leaves a polygon with one point fewer. A square first yields (3,
            // 0, 1), then the remaining 1, 2, 3 become the last triangle.
            out.insert(out.end(), {a, b, c});
            idx.erase(idx.begin() + static_cast<long>(i));
            clipped = true;
            break;
        }
        // With no ear left, as a self-crossing outline can cause, the loop ends and the triangles
        // found so far are returned.
        if (!clipped)
            break;
    }
    if (idx.size() == 3)
        out.insert(out.end(), {idx[0], idx[1], idx[2]});
    return out;
}

} // namespace

void AddBox(MeshBuilder& mesh, const Transform& place, Vec3 h, UvRect uv)
{
    Placer p{mesh, place};
    struct Face {
        Vec3 n, u, v;
    };
    // In each face u and v span the plane across n. h holds half sizes: with h = (2, 1, 3) the
    // first corner of the +x face is (1, 1, -1) and becomes (2, 1, -3). Faces share no vertices,
    // which keeps the edges hard.
    const Face faces[6] = {
        {{1, 0, 0}, {0, 0, 1}, {0, 1, 0}},  {{-1, 0, 0}, {0, 0, -1}, {0, 1, 0}}, {{0, 1, 0}, {1, 0, 0}, {0, 0, 1}},
        {{0, -1, 0}, {1, 0, 0}, {0, 0, -1}}, {{0, 0, 1}, {-1, 0, 0}, {0, 1, 0}}, {{0, 0, -1}, {1, 0, 0}, {0, 1, 0}},
    };
    for (const Face& f : faces) {
        auto corner = [&](float su, float sv) {
            Vec3 d = f.n + f.u * su + f.v * sv;
            return Vec3{d.x * h.x, d.y * h.y, d.z * h.z};
        };
        uint32_t a = p.Add(corner(-1, 1), f.n, uv.u0, uv.v0);
        uint32_t b = p.Add(corner(1, 1), f.n, uv.u1, uv.v0);
        uint32_t c = p.Add(corner(-1, -1), f.n, uv.u0, uv.v1);
        uint32_t d = p.Add(corner(1, -1), f.n, uv.u1, uv.v1);
        mesh.AddTriangle(a, b, c);
        mesh.AddTriangle(c, b, d);
    }
}

void AddEllipsoid(MeshBuilder& mesh, const Transform& place, Vec3 r, UvRect uv, int slices, int stacks)
{
    Placer p{mesh, place};
    std::vector<uint32_t> ids;
    for (int i = 0; i <= stacks; ++i) {
        float th = Pi * static_cast<float>(i) / static_cast<float>(stacks);
        // The column at j = slices repeats the first position with the texture's other end;
        // sharing vertices there would squeeze the whole texture backwards into the last strip.
        for (int j = 0; j <= slices; ++j) {
            float ph = 2 * Pi * static_cast<float>(j) / static_cast<float>(slices);
            Vec3 unit{std::sin(th) * std::cos(ph), std::cos(th), std::sin(th) * std::sin(ph)};
            Vec3 pos{unit.x * r.x, unit.y * r.y, unit.z * r.z};
            // Dividing by the radii keeps the normal at right angles to a stretched surface. For r
            // = (2, 1, 1) the diagonal direction (0.71, 0.71, 0) gives (0.45, 0.89, 0). No radius
            // may be zero.
            Vec3 n = Normalized(Vec3{unit.x / r.x, unit.y / r.y, unit.z / r.z});
            ids.push_back(p.Add(pos, n, uv.U(static_cast<float>(j) / slices), uv.V(static_cast<float>(i) / stacks)));
        }
    }
    for (int i = 0; i < stacks; ++i)
        for (int j = 0; j < slices; ++j) {
            uint32_t a = ids[i * (slices + 1) + j], b = ids[i * (slices + 1) + j + 1];
            uint32_t c = ids[(i + 1) * (slices + 1) + j], d = ids[(i + 1) * (slices + 1) + j + 1];
            mesh.AddTriangle(a, b, c);
            mesh.AddTriangle(c, b, d);
        }
}

void AddCylinder(MeshBuilder& mesh, const Transform& place, float r0, float r1, float h, UvRect uv, int slices,
                 bool caps)
{
    Placer p{mesh, place};
    // Tilts the side normals for a taper: r0 = 2, r1 = 1, h = 1 gives 1, a normal 45 degrees
    // upwards. The base lies at y = 0, and h must not be zero.
    float slope = (r0 - r1) / h;
    std::vector<uint32_t> bottom, top;
    for (int j = 0; j <= slices; ++j) {
        float ph = 2 * Pi * static_cast<float>(j) / static_cast<float>(slices);
        float c = std::cos(ph), s = std::sin(ph);
        Vec3 n = Normalized(Vec3{c, slope, s});
        float u = uv.U(static_cast<float>(j) / slices);
        bottom.push_back(p.Add({c * r0, 0, s * r0}, n, u, uv.v1));
        top.push_back(p.Add({c * r1, h, s * r1}, n, u, uv.v0));
    }
    for (int j = 0; j < slices; ++j) {
        mesh.AddTriangle(top[j], top[j + 1], bottom[j]);
        mesh.AddTriangle(bottom[j], top[j + 1], bottom[j + 1]);
    }
    if (!caps)
        return;
    for (int end = 0; end < 2; ++end) {
        float r = end ? r1 : r0;
        // The pointed end of a cone needs no cap.
        if (r <= 0)
            continue;
        float y = end ? h : 0;
        Vec3 n{0, end ? 1.0f : -1.0f, 0};
        uint32_t centre = p.Add({0, y, 0}, n, uv.U(0.5f), uv.V(0.5f));
        std::vector<uint32_t> ring;
        for (int j = 0; j <= slices; ++j) {
            float ph = 2 * Pi * static_cast<float>(j) / static_cast<float>(slices);
            float c = std::cos(ph), s = std::sin(ph);
            // Caps get their own vertices, since their normals run along the axis. The texture is
            // laid flat, with the circle touching the sides of its rectangle.
            ring.push_back(p.Add({c * r, y, s * r}, n, uv.U(0.5f + 0.5f * c), uv.V(0.5f + 0.5f * s)));
        }
        for (int j = 0; j < slices; ++j)
            mesh.AddTriangle(centre, ring[j], ring[j + 1]);
    }
}

void AddRing(MeshBuilder& mesh, const Transform& place, float inner, float outer, UvRect uv, int slices, bool twoSided)
{
    Placer p{mesh, place};
    for (int side = 0; side < (twoSided ? 2 : 1); ++side) {
        Vec3 n{0, side ? -1.0f : 1.0f, 0};
        std::vector<uint32_t> in, out;
        for (int j = 0; j <= slices; ++j) {
            float ph = 2 * Pi * static_cast<float>(j) / static_cast<float>(slices);
            float c = std::cos(ph), s = std::sin(ph);
            // The texture wraps round the ring, u along the circle and v from inner to outer edge,
            // unlike AddDisc, which lays it flat.
            float u = uv.U(static_cast<float>(j) / slices);
            in.push_back(p.Add({c * inner, 0, s * inner}, n, u, uv.v0));
            out.push_back(p.Add({c * outer, 0, s * outer}, n, u, uv.v1));
        }
        for (int j = 0; j < slices; ++j) {
            mesh.AddTriangle(in[j], in[j + 1], out[j]);
            mesh.AddTriangle(out[j], in[j + 1], out[j + 1]);
        }
    }
}

void AddDisc(MeshBuilder& mesh, const Transform& place, float r, UvRect uv, int slices, bool twoSided)
{
    AddFlatShape(mesh, place, EllipseOutline(r, r, slices), uv, twoSided);
}

void AddFlatShape(MeshBuilder& mesh, const Transform& place, const std::vector<Vec2>& outline, UvRect uv, bool twoSided)
{
    Placer p{mesh, place};
    // The outline needs at least one point here, and three before any triangle results.
    float minX = outline[0].x, maxX = minX, minZ = outline[0].y, maxZ = minZ;
    for (const Vec2& q : outline) {
        minX = std::min(minX, q.x);
        maxX = std::max(maxX, q.x);
        minZ = std::min(minZ, q.y);
        maxZ = std::max(maxZ, q.y);
    }
    // The lower bound avoids a division by zero when the outline has no width or depth.
    float w = std::max(maxX - minX, 1e-6f), d = std::max(maxZ - minZ, 1e-6f);
    std::vector<int> tris = Triangulate(outline);
    for (int side = 0; side < (twoSided ? 2 : 1); ++side) {
        Vec3 n{0, side ? -1.0f : 1.0f, 0};
        std::vector<uint32_t> ids;
        // Vertices are added in outline order, so the indices from Triangulate can be looked up
        // directly in ids. The largest z gets the start of v.
        for (const Vec2& q : outline)
            ids.push_back(p.Add({q.x, 0, q.y}, n, uv.U((q.x - minX) / w), uv.V((maxZ - q.y) / d)));
        for (size_t i = 0; i + 2 < tris.size(); i += 3)
            mesh.AddTriangle(ids[tris[i]], ids[tris[i + 1]], ids[tris[i + 2]]);
    }
}

void AddExtrusion(MeshBuilder& mesh, const Transform& place, const std::vector<Vec2>& outline, float h, UvRect top,
                  UvRect side)
{
    AddFlatShape(mesh, Then(Translate(0, h, 0), place), outline, top);
    // The bottom faces down: mirror the top.
    AddFlatShape(mesh, Then(Scale(1, -1, 1), place), outline, top);
    Placer p{mesh, place};
    // Makes the wall normals point outwards whichever way the outline runs.
    float orient = SignedArea(outline) > 0 ? 1.0f : -1.0f;
    // The full length is needed first so that the side texture runs once round all walls. For a 3
    // by 1 rectangle the perimeter is 8 and the first wall takes 0 to 0.375.
    float perimeter = 0;
    for (size_t i = 0; i < outline.size(); ++i) {
        Vec2 a = outline[i], b = outline[(i + 1) % outline.size()];
        perimeter += std::hypot(b.x - a.x, b.y - a.y);
    }
    float run = 0;
    for (size_t i = 0; i < outline.size(); ++i) {
        Vec2 a = outline[i], b = outline[(i + 1) % outline.size()];
        float len = std::hypot(b.x - a.x, b.y - a.y);
        // A repeated point gives an edge with no direction, which could not be normalised.
        if (len <= 0)
            continue;
        Vec3 n = Normalized(Vec3{(b.y - a.y) * orient, 0, -(b.x - a.x) * orient});
        float u0 = side.U(run / perimeter), u1 = side.U((run + len) / perimeter);
        run += len;
        uint32_t a0 = p.Add({a.x, 0, a.y}, n, u0, side.v1), a1 = p.Add({a.x, h, a.y}, n, u0, side.v0);
        uint32_t b0 = p.Add({b.x, 0, b.y}, n, u1, side.v1), b1 = p.Add({b.x, h, b.y}, n, u1, side.v0);
        mesh.AddTriangle(a0, a1, b0);
        mesh.AddTriangle(b0, a1, b1);
    }
}

void AddGroundPatch(MeshBuilder& mesh, const Transform& place, float x0, float z0, float x1, float z1, int nx, int nz,
                    UvRect uv, const std::function<float(float, float)>& height)
{
    Placer p{mesh, place};
    auto h = [&](float x, float z) { return height ? height(x, z) : 0.0f; };
    auto normal = [&](float x, float z) {
        if (!height)
            return Vec3{0, 1, 0};
        float e = 2.0f;
        // Takes the slope from heights 2 units to either side, so height must also answer just
        // beyond the patch. A rise of 0.5 per unit of x gives (-2, 4, 0), normalised to about
        // (-0.45, 0.89, 0).
        return Normalized(Vec3{h(x - e, z) - h(x + e, z), 2 * e, h(x, z - e) - h(x, z + e)});
    };
    float dx = (x1 - x0) / static_cast<float>(nx), dz = (z1 - z0) / static_cast<float>(nz);
    for (int i = 0; i < nz; ++i)
        for (int k = 0; k < nx; ++k) {
            // Cells have their own four vertices so that the texture rectangle repeats in each
            // one.
            float ax = x0 + dx * static_cast<float>(k), bx = ax + dx;
            float az = z0 + dz * static_cast<float>(i), bz = az + dz;
            uint32_t a = p.Add({ax, h(ax, bz), bz}, normal(ax, bz), uv.u0, uv.v0);
            uint32_t b = p.Add({bx, h(bx, bz), bz}, normal(bx, bz), uv.u1, uv.v0);
            uint32_t c = p.Add({ax, h(ax, az), az}, normal(ax, az), uv.u0, uv.v1);
            uint32_t d = p.Add({bx, h(bx, az), az}, normal(bx, az), uv.u1, uv.v1);
            mesh.AddTriangle(a, b, c);
            mesh.AddTriangle(c, b, d);
        }
}

void AddTube(MeshBuilder& mesh, const Transform& place, const std::vector<Vec3>& path, float r0, float r1, UvRect uv,
             int sides)
{
    Placer p{mesh, place};
    size_t n = path.size();
    std::vector<std::vector<uint32_t>> rings;
    Vec3 prevSide{1, 0, 0};
    for (size_t i = 0; i < n; ++i) {
        // The path needs at least two points, with neighbours apart. Inner points take the
        // direction between both segments, so the ring halves the bend.
        Vec3 t = Normalized(i + 1 < n ? path[i + 1] - path[i] : path[i] - path[i - 1]);
        if (i > 0 && i + 1 < n)
            t = Normalized((path[i + 1] - path[i]) + (path[i] - path[i - 1]));
        // Despite its name, prevSide holds the last ring's up. Crossing twice removes the part of
        // it along t, which carries the frame along the path with little twist. For t = (0, 1, 0)
        // and the starting (1, 0, 0), side is (0, 0, -1) and up is (1, 0, 0) again. The other axes
        // step in when t is nearly parallel to it.
        Vec3 side = Cross(t, prevSide);
        if (Length(side) < 1e-3f)
            side = Cross(t, Vec3{0, 0, 1});
        if (Length(side) < 1e-3f)
            side = Cross(t, Vec3{0, 1, 0});
        side = Normalized(side);
        Vec3 up = Normalized(Cross(side, t));
        prevSide = up;
        float f = n > 1 ? static_cast<float>(i) / static_cast<float>(n - 1) : 0.0f;
        float r = r0 + (r1 - r0) * f;
        std::vector<uint32_t> ring;
        for (int j = 0; j <= sides; ++j) {
            float ph = 2 * Pi * static_cast<float>(j) / static_cast<float>(sides);
            Vec3 dir = side * std::cos(ph) + up * std::sin(ph);
            ring.push_back(p.Add(path[i] + dir * r, dir, uv.U(static_cast<float>(j) / sides), uv.V(f)));
        }
        rings.push_back(ring);
    }
    for (size_t i = 0; i + 1 < n; ++i)
        for (int j = 0; j < sides; ++j) {
            mesh.AddTriangle(rings[i][j], rings[i][j + 1], rings[i + 1][j]);
            mesh.AddTriangle(rings[i + 1][j], rings[i][j + 1], rings[i + 1][j + 1]);
        }
    // Closed ends: fans around the end points.
    for (int end = 0; end < 2; ++end) {
        size_t i = end ? n - 1 : 0;
        Vec3 t = Normalized(end ? path[n - 1] - path[n - 2] : path[0] - path[1]);
        uint32_t centre = p.Add(path[i], t, uv.U(0.5f), uv.V(end ? 1.0f : 0.0f));
        const auto& ring = rings[i];
        std::vector<uint32_t> cap;
        for (int j = 0; j <= sides; ++j) {
            // The rim is copied to get the flat end normal. These positions are already
            // transformed, so they go straight to the builder; p.Add would place them twice. The
            // lookup relies on the tube lying in the last part.
            const MeshVertex& v = mesh.Parts().back().vertices[ring[j]];
            cap.push_back(mesh.AddVertex({v.x, v.y, v.z}, place.Normal(t), v.u, v.v));
        }
        for (int j = 0; j < sides; ++j)
            mesh.AddTriangle(centre, cap[j], cap[j + 1]);
    }
}

void AddTorus(MeshBuilder& mesh, const Transform& place, float major, float minor, UvRect uv, int segments, int sides)
{
    Placer p{mesh, place};
    std::vector<uint32_t> ids;
    for (int i = 0; i <= segments; ++i) {
        float a = 2 * Pi * static_cast<float>(i) / static_cast<float>(segments);
        Vec3 centre{std::cos(a) * major, 0, std::sin(a) * major};
        Vec3 out{std::cos(a), 0, std::sin(a)};
        for (int j = 0; j <= sides; ++j) {
            float b = 2 * Pi * static_cast<float>(j) / static_cast<float>(sides);
            // The two terms are at right angles, so n has unit length. With major 3 and minor 1
            // the ring reaches from 2 to 4 from the axis.
            Vec3 n = out * std::cos(b) + Vec3{0, std::sin(b), 0};
            ids.push_back(p.Add(centre + n * minor, n, uv.U(static_cast<float>(i) / segments),
                                uv.V(static_cast<float>(j) / sides)));
        }
    }
    for (int i = 0; i < segments; ++i)
        for (int j = 0; j < sides; ++j) {
            uint32_t a = ids[i * (sides + 1) + j], b = ids[i * (sides + 1) + j + 1];
            uint32_t c = ids[(i + 1) * (sides + 1) + j], d = ids[(i + 1) * (sides + 1) + j + 1];
            mesh.AddTriangle(a, b, c);
            mesh.AddTriangle(c, b, d);
        }
}

// The first point is not repeated, since the functions taking outlines close them by themselves.
std::vector<Vec2> EllipseOutline(float rx, float rz, int points, float cx, float cz)
{
    std::vector<Vec2> out;
    for (int i = 0; i < points; ++i) {
        float a = 2 * Pi * static_cast<float>(i) / static_cast<float>(points);
        out.push_back({cx + std::cos(a) * rx, cz + std::sin(a) * rz});
    }
    return out;
}

std::vector<Vec2> StarOutline(float outer, float inner, int spikes)
{
    std::vector<Vec2> out;
    for (int i = 0; i < spikes * 2; ++i) {
        // Begins with an outer tip at the largest z, then alternates; 5 spikes make 10 points, 36
        // degrees apart.
        float a = Pi * static_cast<float>(i) / static_cast<float>(spikes) + Pi / 2;
        float r = (i % 2) ? inner : outer;
        out.push_back({std::cos(a) * r, std::sin(a) * r});
    }
    return out;
}

// The first corner lies at the angle rotation: four sides with Pi / 4 give a square parallel to
// the axes.
std::vector<Vec2> RegularPolygon(float r, int sides, float rotation)
{
    std::vector<Vec2> out;
    for (int i = 0; i < sides; ++i) {
        float a = rotation + 2 * Pi * static_cast<float>(i) / static_cast<float>(sides);
        out.push_back({std::cos(a) * r, std::sin(a) * r});
    }
    return out;
}

} // namespace datagen
