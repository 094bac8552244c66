// Flowers (part 0 the head at shot height, part 1 the stem with the open flower's texture,
// then the petals around the head), mushrooms (cap, stem, burst pieces), the flytrap (head,
// stalk, three mouth frames, burst pieces) and the leaves that drift on the water.
#include "tools/datagen/Atlases.h"
#include "tools/datagen/Catalogue.h"
#include "tools/datagen/Rng.h"
#include "tools/datagen/Solids.h"

#include <cmath>
#include <cstdio>

namespace datagen {

namespace {

struct FlowerShape {
    int petals;
    float petalLength, petalWidth;
    float tilt;       // radians up from the head's plane (negative: hanging)
    float headRadius;
    float height;     // of the head's centre
    int layers;       // rings of petals
};

const FlowerShape Flowers[11] = {
    {12, 9, 2.2f, 0.15f, 4.5f, 22, 1},  // daisy
    {5, 9, 7, 0.35f, 3.5f, 21, 1},      // poppy
    {10, 9, 2.6f, 0.25f, 3.5f, 23, 1},  // cornflower
    {14, 8, 2.4f, 0.1f, 6.5f, 24, 1},   // sunflower
    {6, 10, 4.5f, 1.0f, 3.5f, 21, 1},   // tulip
    {5, 9, 4.5f, -0.5f, 3.5f, 24, 1},   // bellflower
    {10, 7, 3.2f, 0.3f, 4.5f, 22, 2},   // marigold
    {8, 8, 5, 0.7f, 4.0f, 22, 1},       // rose
    {5, 9, 5.5f, 0.2f, 3.0f, 20, 1},    // violet
    {16, 8, 1.8f, 0.6f, 4.5f, 21, 1},   // clover
    {6, 10, 4.2f, 0.4f, 3.0f, 23, 1},   // orchid
};

void WriteFlower(Context& ctx, int f)
{
    const FlowerShape& s = Flowers[f];
    const Atlas& bud = Flower::Bud();
    const Atlas& open = Flower::Open();
    MeshBuilder m;
    // Part 0, the head; the game hits it as a sphere of radius 10 around its centre.
    m.BeginPart(bud.path);
    AddEllipsoid(m, Translate(0, s.height, 0), {s.headRadius, s.headRadius * 0.55f, s.headRadius}, CellUv(bud, Flower::Head0 + f), 12, 7);
    // Part 1, the stem and leaves, textured with the open flower: the texture every part shows
    // once the flower has been shot.
    m.BeginPart(open.path);
    AddTube(m, Identity(), {{0, 0, 0}, {1.2f, s.height * 0.4f, 0.5f}, {-0.5f, s.height * 0.75f, 0}, {0, s.height - 1.5f, 0}}, 1.0f,
            0.8f, CellUv(open, Flower::Stem), 6);
    // A rosette of leaves on the ground, out to the four sides: the flower's box covers its
    // head's hit sphere whichever way the flower turns.
    for (int leaf = 0; leaf < 4; ++leaf)
        AddFlatShape(m, Chain(RotateZ(0.25f), RotateY(Pi / 2 * static_cast<float>(leaf)), Translate(0, 0.6f, 0)),
                     EllipseOutline(7, 2.6f, 12, 8.2f, 0), CellUv(open, Flower::Leaf), true);
    AddCylinder(m, Translate(0, s.height - 3.5f, 0), 0.8f, s.headRadius * 0.8f, 2.5f, CellUv(open, Flower::Sepal), 10);
    // The petals, around the head and away from it (they fly off when the flower withers).
    for (int layer = 0; layer < s.layers; ++layer)
        for (int p = 0; p < s.petals; ++p) {
            m.BeginPart(bud.path);
            float a = 2 * Pi * (static_cast<float>(p) + 0.5f * static_cast<float>(layer)) / static_cast<float>(s.petals);
            float length = s.petalLength * (layer ? 0.75f : 1.0f);
            std::vector<Vec2> petal = EllipseOutline(length / 2, s.petalWidth / 2, 12, length / 2, 0);
            AddFlatShape(m,
                         Chain(RotateZ(s.tilt + 0.2f * static_cast<float>(layer)), Translate(s.headRadius * 0.8f, 0, 0), RotateY(a),
                               Translate(0, s.height + 0.5f + static_cast<float>(layer), 0)),
                         petal, CellUv(bud, Flower::Petal0 + f), true);
        }
    char name[64];
    std::snprintf(name, sizeof name, "DATA/ENEMY/flower_%02d.X", f + 1);
    WriteModel(ctx, name, m);
}

void WriteMushroom(Context& ctx, int k)
{
    // 01..05 are harmless (a bonus floats above the cap), 06..10 cost honey: caps reach shot height.
    const Atlas& a = Plant::Atlas();
    bool harmless = k < 5;
    float r = harmless ? 9.0f + static_cast<float>(k) * 0.4f : 10.5f + static_cast<float>(k - 5) * 0.5f;
    float capY = harmless ? 16.0f + static_cast<float>(k) * 0.5f : 20.0f;
    MeshBuilder m;
    m.BeginPart(a.path);
    AddEllipsoid(m, Translate(0, capY, 0), {r, r * 0.55f, r}, CellUv(a, Plant::Cap0 + k), 14, 8);
    AddDisc(m, Chain(Scale(1, -1, 1), Translate(0, capY - r * 0.1f, 0)), r * 0.92f, CellUv(a, Plant::Gills), 14);
    m.BeginPart(a.path);
    AddCylinder(m, Identity(), r * 0.32f, r * 0.26f, capY, CellUv(a, harmless ? Plant::Stem : Plant::StemDark), 10);
    if (!harmless)
        AddTorus(m, Translate(0, capY * 0.6f, 0), r * 0.3f, 0.8f, CellUv(a, Plant::Stem), 10, 5);
    // Burst pieces around the cap.
    for (int p = 0; p < 5; ++p) {
        m.BeginPart(a.path);
        float ang = 2 * Pi * static_cast<float>(p) / 5;
        AddEllipsoid(m, Chain(RotateY(-ang), Translate(std::cos(ang) * r * 0.6f, capY + r * 0.25f, std::sin(ang) * r * 0.6f)),
                     {r * 0.35f, r * 0.22f, r * 0.3f}, CellUv(a, Plant::Cap0 + k), 7, 4);
    }
    char name[64];
    std::snprintf(name, sizeof name, "DATA/ENEMY/Mushroom_%02d.X", k + 1);
    WriteModel(ctx, name, m);
}

// The flytrap's jaws open by `opening` radians, facing -z (towards the bee).
void Jaws(MeshBuilder& m, const Atlas& a, float opening)
{
    const Vec3 hinge{0, 22, 4};
    for (float side : {-1.0f, 1.0f}) {
        Transform place = Chain(Translate(0, side * 1.5f, -8), RotateX(side * opening / 2), Translate(hinge));
        AddEllipsoid(m, place, {9, 2.6f, 9}, CellUv(a, Plant::Jaw), 12, 6);
        AddEllipsoid(m, Chain(Translate(0, -side * 0.8f, 0), place), {8, 1.6f, 8}, CellUv(a, Plant::JawInside), 10, 5);
        for (int t = 0; t < 6; ++t) {
            float ang = Pi * (0.15f + 0.7f * static_cast<float>(t) / 5);
            Vec3 rim{std::cos(ang) * 8.5f, 0, -std::sin(ang) * 8.5f};
            AddCylinder(m, Chain(Scale(1, -side, 1), Translate(rim), place), 0.9f, 0, 3, CellUv(a, Plant::Teeth), 5);
        }
    }
}

void WriteFlytrap(Context& ctx)
{
    const Atlas& a = Plant::Atlas();
    MeshBuilder m;
    m.BeginPart(a.path); // 0: the head, open and waiting
    Jaws(m, a, 0.7f);
    m.BeginPart(a.path); // 1: the stalk and its leaves
    AddTube(m, Identity(), {{0, 0, 0}, {2, 8, 3}, {-1, 15, 4}, {0, 21, 4}}, 2.2f, 1.6f, CellUv(a, Plant::Stalk), 7);
    for (int leaf = 0; leaf < 4; ++leaf)
        AddFlatShape(m, Chain(RotateZ(0.35f), RotateY(Pi / 2 * static_cast<float>(leaf) + 0.4f), Translate(0, 0.5f, 0)),
                     EllipseOutline(9, 3.5f, 12, 9, 0), CellUv(a, Plant::TrapLeaf), true);
    for (float opening : {1.0f, 0.45f, 0.05f}) { // 2..4: the bite, wide open to closed
        m.BeginPart(a.path);
        Jaws(m, a, opening);
    }
    for (int p = 0; p < 5; ++p) { // burst pieces
        m.BeginPart(a.path);
        float ang = 2 * Pi * static_cast<float>(p) / 5;
        AddEllipsoid(m, Translate(std::cos(ang) * 8, 24 + 2.0f * static_cast<float>(p % 2), std::sin(ang) * 8 - 3), {3, 1.5f, 3},
                     CellUv(a, p % 2 ? Plant::Jaw : Plant::TrapLeaf), 7, 4);
    }
    WriteModel(ctx, "DATA/ENEMY/Flytrap_01.X", m);
}

void WriteWaterLeaves(Context& ctx)
{
    const Atlas& a = Plant::Atlas();
    const int cells[4] = {Plant::LilyGreen, Plant::LilyLight, Plant::LilyRed, Plant::LilyYellow};
    for (int k = 0; k < 4; ++k) {
        MeshBuilder m;
        m.BeginPart(a.path);
        float r = 10 + 2.5f * static_cast<float>(k);
        // A round leaf with a notch.
        std::vector<Vec2> pad;
        for (int i = 0; i <= 20; ++i) {
            float ang = 0.35f + (2 * Pi - 0.7f) * static_cast<float>(i) / 20;
            pad.push_back({std::cos(ang) * r, std::sin(ang) * r});
        }
        pad.push_back({0, 0});
        AddExtrusion(m, Identity(), pad, 0.6f, CellUv(a, cells[k]), CellUv(a, cells[k]));
        if (k == 3)
            for (int p = 0; p < 6; ++p) {
                float ang = 2 * Pi * static_cast<float>(p) / 6;
                AddEllipsoid(m, Translate(std::cos(ang) * 2.5f, 1.8f, std::sin(ang) * 2.5f), {2.2f, 0.8f, 1.2f}, CellUv(a, Plant::Dew), 6, 4);
            }
        char name[64];
        std::snprintf(name, sizeof name, "DATA/ENEMY/Water_leaf_%02d.X", k + 1);
        WriteModel(ctx, name, m);
    }
}

} // namespace

void WritePlantModels(Context& ctx)
{
    for (int f = 0; f < 11; ++f)
        WriteFlower(ctx, f);
    for (int k = 0; k < 10; ++k)
        WriteMushroom(ctx, k);
    WriteFlytrap(ctx);
    WriteWaterLeaves(ctx);
}

} // namespace datagen
