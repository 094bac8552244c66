// The corridor pieces of the five terrain sets (meadow, pond, forest, garden, dusk): twelve
// variations each (paths, stones, brooks, puddles, flower beds), the boss arena and the level
// end. Every piece covers x -200..200, z 0..400 with its ground at y 0.
#include "tools/datagen/Atlases.h"
#include "tools/datagen/Catalogue.h"
#include "tools/datagen/Rng.h"
#include "tools/datagen/Solids.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>

namespace datagen {

namespace {

constexpr float DecalY = 0.3f; // flat details lie just above the ground

class Piece {
public:
    // A piece whose opaque details hide most of its ground lays the ground after them, so the
    // ground they cover fails the depth test instead of being shaded and then painted over.
    enum class GroundLaid { First, Later };
    Piece(int look, int seed, GroundLaid ground = GroundLaid::First) : look_(look), rng_(static_cast<uint64_t>(seed))
    {
        if (ground == GroundLaid::First)
            Ground();
    }
    void Ground()
    {
        m_.BeginPart(Terrain::GroundTexture(look_));
        AddGroundPatch(m_, Identity(), -200, 0, 200, 400, 4, 4, {0, 0, 1, 1});
        part_ = 0;
    }
    MeshBuilder& Mesh() { return m_; }
    Rng& Random() { return rng_; }
    UvRect Detail(int cell) const { return CellUv(Terrain::Detail(look_), cell); }
    UvRect Scene(int cell) const { return CellUv(Scenery::Atlas(), cell); }
    int Look() const { return look_; }

    void BeginDetail()
    {
        if (part_ != 1)
            m_.BeginPart(Terrain::Detail(look_).path);
        part_ = 1;
    }
    // Flat details with holes (flowers in the grass): alpha-tested.
    void BeginCutout()
    {
        if (part_ != 3)
            m_.BeginPart(Terrain::Detail(look_).path, AlphaTest);
        part_ = 3;
    }
    void BeginScenery()
    {
        if (part_ != 2)
            m_.BeginPart(Scenery::Atlas().path);
        part_ = 2;
    }
    void Decal(const std::vector<Vec2>& outline, int cell, float lift = 0)
    {
        if (Terrain::Detail(look_).cells[cell].cutout)
            BeginCutout();
        else
            BeginDetail();
        AddFlatShape(m_, Translate(0, DecalY + lift, 0), outline, Detail(cell));
    }
    // A strip along z between x0 and x1 that wanders by `bend`; the texture repeats every 50
    // units along it, so it keeps its detail. A cell that changes down its rows (a bank's
    // gradient) is laid turned, its rows across the strip, so its tiles meet along z.
    // With rows across, the cell's top row lies along x0 unless flipped.
    void PathAlongZ(float x0, float x1, float bend, int cell, bool rowsAcross = false, float lift = 0,
                    bool flipped = false)
    {
        BeginDetail();
        UvRect uv = Detail(cell);
        if (flipped)
            std::swap(uv.v0, uv.v1);
        auto offset = [&](int i) { return bend * std::sin(static_cast<float>(i) * 0.7f); };
        for (int i = 0; i < 8; ++i) {
            float za = 50.0f * static_cast<float>(i), zb = za + 50;
            float oa = offset(i), ob = offset(i + 1);
            Vec3 up{0, 1, 0};
            auto at = [&](bool right, bool near) {
                float u = right ? uv.u1 : uv.u0, v = near ? uv.v1 : uv.v0;
                if (rowsAcross)
                    return std::pair{near ? uv.u1 : uv.u0, right ? uv.v1 : uv.v0};
                return std::pair{u, v};
            };
            auto [ua, va] = at(false, false);
            auto [ub, vb] = at(true, false);
            auto [uc, vc] = at(false, true);
            auto [ud, vd] = at(true, true);
            uint32_t a = m_.AddVertex({x0 + ob, DecalY + lift, zb}, up, ua, va);
            uint32_t b = m_.AddVertex({x1 + ob, DecalY + lift, zb}, up, ub, vb);
            uint32_t c = m_.AddVertex({x0 + oa, DecalY + lift, za}, up, uc, vc);
            uint32_t d = m_.AddVertex({x1 + oa, DecalY + lift, za}, up, ud, vd);
            m_.AddTriangle(a, b, c);
            m_.AddTriangle(c, b, d);
        }
    }
    // The cell's top row lies along z1 unless flipped.
    void StripAcross(float z0, float z1, int cell, float lift = 0, bool flipped = false)
    {
        BeginDetail();
        int tiles = std::max(1, static_cast<int>(400 / (z1 - z0)));
        UvRect uv = Detail(cell);
        if (flipped)
            std::swap(uv.v0, uv.v1);
        AddGroundPatch(m_, Translate(0, DecalY + lift, 0), -200, z0, 200, z1, tiles, 1, uv);
    }
    void Stones(float xMin, float xMax, int count, int cell)
    {
        BeginScenery();
        for (int i = 0; i < count; ++i) {
            float r = rng_.Range(6, 16);
            float x = std::clamp(rng_.Range(xMin, xMax), -200 + r, 200 - r), z = rng_.Range(r, 400 - r);
            AddEllipsoid(m_, Chain(RotateY(rng_.Range(0, Pi)), Translate(x, r * 0.15f, z)), {r, r * 0.55f, r * 0.8f},
                         Scene(cell), 9, 5);
        }
    }
    void Patches(int count, int cell, float rMin, float rMax)
    {
        for (int i = 0; i < count; ++i) {
            float r = rng_.Range(rMin, rMax);
            // Draws one at a time: the order of a call's arguments is the compiler's to choose.
            float z = rng_.Range(r, 400 - r);
            float x = rng_.Range(-180 + r, 180 - r);
            float squash = rng_.Range(0.6f, 1.0f);
            Decal(EllipseOutline(r, r * squash, 12, x, z), cell, 0.05f * static_cast<float>(i % 3));
        }
    }

private:
    int look_;
    Rng rng_;
    MeshBuilder m_;
    int part_ = 0;
};

int StoneCell(int look)
{
    const int cells[Terrain::Looks] = {Scenery::StoneGrey, Scenery::StoneMoss, Scenery::StoneDark, Scenery::StoneBrown,
                                       Scenery::StoneDark};
    return cells[look];
}

void Corridor(Piece& p, int variant)
{
    int look = p.Look();
    int pathCell = look == 3 ? Terrain::Paving : Terrain::Path;
    switch (variant) {
    case 1: // plain, a few patches of flowers
        p.Patches(4, Terrain::Flowers, 14, 26);
        break;
    case 2: // a path along the corridor
        p.PathAlongZ(-34, 34, 8, pathCell);
        break;
    case 3: // stones on the left
        p.Patches(2, Terrain::Patch, 30, 50);
        p.Stones(-190, -110, 5, StoneCell(look));
        break;
    case 4: // stones on the right
        p.Patches(2, Terrain::Moss, 25, 45);
        p.Stones(110, 190, 5, StoneCell(look));
        break;
    case 5: // a brook across
        // Each bank shades from the water's colour at the water to the path's at the grass,
        // so the near and far banks look alike.
        p.StripAcross(168, 180, Terrain::WaterEdge);
        p.StripAcross(228, 240, Terrain::WaterEdge, 0, true);
        p.StripAcross(178, 230, Terrain::Water, 0.1f);
        p.Stones(-200, 200, 3, Scenery::Pebble);
        break;
    case 6: // a winding path
        p.PathAlongZ(-60, 0, 40, pathCell);
        break;
    case 7: // moss and mud
        p.Patches(3, Terrain::Moss, 30, 60);
        p.Patches(2, Terrain::Mud, 20, 40);
        break;
    case 8: // flower beds
        p.Patches(6, Terrain::Flowers, 16, 30);
        break;
    case 9: // a path between stones
        p.PathAlongZ(-30, 30, 0, pathCell);
        p.Stones(-190, -120, 3, StoneCell(look));
        p.Stones(120, 190, 3, StoneCell(look));
        break;
    case 10: // puddles
        p.Patches(3, Terrain::Water, 20, 40);
        p.Patches(2, Terrain::Sand, 15, 30);
        break;
    case 11: // a brook along the side
        p.PathAlongZ(120, 130, 10, Terrain::WaterEdge, true, 0, true); // as the brook across, bank by bank
        p.PathAlongZ(165, 175, 10, Terrain::WaterEdge, true);
        p.PathAlongZ(128, 167, 10, Terrain::Water, false, 0.1f); // above its banks, as the brooks across
        p.Stones(100, 190, 4, Scenery::Pebble);
        break;
    default: { // a brook with a plank bridge
        p.StripAcross(190, 250, Terrain::Water);
        p.PathAlongZ(-28, 28, 0, pathCell);
        p.BeginScenery();
        for (int plank = 0; plank < 6; ++plank)
            AddBox(p.Mesh(), Translate(0, 1.5f, 192 + 11.0f * static_cast<float>(plank)), {40, 1.2f, 4.8f},
                   p.Scene(Scenery::WoodLight));
        break;
    }
    }
    if (look == 2)
        p.Patches(2, Terrain::Roots, 25, 45); // forest floor
    if (look == 4) {
        p.BeginScenery();
        for (int i = 0; i < 2; ++i) {
            float x = (i ? 1.0f : -1.0f) * p.Random().Range(150, 190), z = p.Random().Range(40, 360);
            AddCylinder(p.Mesh(), Translate(x, 0, z), 5, 0, 22, p.Scene(Scenery::Crystal), 5);
        }
    }
}

void Arena(Piece& p)
{
    // The boss arena: a paved floor inside a ring of kerb stones, with boulders around it.
    p.BeginDetail();
    // Rings of quads round the centre, each showing the whole cell, so floor and kerb keep
    // their detail however large the arena.
    const float radii[5] = {0, 50, 100, 150, 195};
    const int segments = 28;
    for (int band = 0; band < 4; ++band) {
        UvRect uv = p.Detail(band == 3 ? Terrain::ArenaRing : Terrain::Arena);
        float lift = band == 3 ? 0.1f : 0.0f;
        for (int k = 0; k < segments; ++k) {
            float a0 = 2 * Pi * static_cast<float>(k) / segments, a1 = 2 * Pi * static_cast<float>(k + 1) / segments;
            Vec3 up{0, 1, 0};
            auto at = [&](float a, float r) { return Vec3{std::cos(a) * r, DecalY + lift, 200 + std::sin(a) * r}; };
            uint32_t a = p.Mesh().AddVertex(at(a0, radii[band + 1]), up, uv.u0, uv.v0);
            uint32_t b = p.Mesh().AddVertex(at(a1, radii[band + 1]), up, uv.u1, uv.v0);
            uint32_t c = p.Mesh().AddVertex(at(a0, radii[band]), up, uv.u0, uv.v1);
            uint32_t d = p.Mesh().AddVertex(at(a1, radii[band]), up, uv.u1, uv.v1);
            p.Mesh().AddTriangle(a, b, c);
            p.Mesh().AddTriangle(c, b, d);
        }
    }
    p.Ground();
    p.BeginScenery();
    for (int i = 0; i < 10; ++i) {
        float a = 2 * Pi * (static_cast<float>(i) + 0.5f) / 10;
        float x = std::clamp(std::cos(a) * 175, -186.0f, 186.0f), z = 200 + std::sin(a) * 175;
        AddEllipsoid(p.Mesh(), Translate(x, 4, z), {12, 14, 10}, p.Scene(StoneCell(p.Look())), 9, 6);
    }
}

void LevelEnd(Piece& p)
{
    // The finish: a chequered line and a honeycomb banner on two posts.
    p.StripAcross(190, 230, Terrain::Finish);
    p.PathAlongZ(-40, 40, 0, Terrain::Sand);
    p.BeginScenery();
    for (float side : {-1.0f, 1.0f})
        AddCylinder(p.Mesh(), Translate(side * 175, 0, 210), 5, 4, 85, p.Scene(Scenery::Bark), 8);
    p.BeginDetail();
    AddBox(p.Mesh(), Translate(0, 72, 210), {178, 12, 2}, p.Detail(Terrain::FinishStripe));
}

} // namespace

void WriteTerrainModels(Context& ctx)
{
    for (int look = 0; look < Terrain::Looks; ++look) {
        char name[64];
        for (int variant = 1; variant <= 12; ++variant) {
            Piece p(look, 100 * look + variant);
            Corridor(p, variant);
            std::snprintf(name, sizeof name, "DATA/LEVELDATA/Level_%d_Forv_%02d.X", look + 1, variant);
            WriteModel(ctx, name, p.Mesh());
        }
        Piece arena(look, 100 * look + 50, Piece::GroundLaid::Later);
        Arena(arena);
        std::snprintf(name, sizeof name, "DATA/LEVELDATA/Level_%d_B1.X", look + 1);
        WriteModel(ctx, name, arena.Mesh());
        Piece end(look, 100 * look + 60);
        LevelEnd(end);
        std::snprintf(name, sizeof name, "DATA/LEVELDATA/Level_%d_B2.X", look + 1);
        WriteModel(ctx, name, end.Mesh());
    }
}

} // namespace datagen
