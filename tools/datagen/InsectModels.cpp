// The insects: walkers (part 0 the body, parts 1 and 2 the legs of each side, which swing
// about the origin; they face -z), crawlers (part 0 the body, part 1 the part that pulses by
// scaling about the origin; they face +z), flyers (part 0 the body, parts 1 and 2 the wings
// along -x and +x, hinged on the z axis), butterflies and the ladybug.
#include "tools/datagen/Catalogue.h"
#include "tools/datagen/InsectParts.h"
#include "tools/datagen/Solids.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace datagen {

namespace {

void WriteBeetle(Context& ctx)
{
    // Sphere hit test: the body's sphere sits about 12 up with a radius above 15.
    MeshBuilder m;
    m.BeginPart(Insect::Atlas().path);
    AddEllipsoid(m, Translate(0, 12, 2), {13, 9, 17}, I(Insect::GreenShell), 16, 10);
    // The seam between the wing cases, along the top of the shell.
    std::vector<Vec3> seam;
    for (int k = 0; k <= 8; ++k) {
        float z = -12 + 3.5f * static_cast<float>(k), t = (z - 2) / 17;
        seam.push_back({0, 12 + 9 * std::sqrt(std::max(0.0f, 1 - t * t)), z});
    }
    AddTube(m, Identity(), seam, 0.7f, 0.7f, I(Insect::BlackShell), 5);
    AddEllipsoid(m, Translate(0, 9, -16), {7, 5, 6}, I(Insect::BlackShell), 12, 7);
    Eyes(m, {0, 11, -20}, 4, 1.6f, Insect::EyeAmber);
    Antennae(m, {0, 12, -21}, 2, -1, 10);
    Mandibles(m, {0, 7, -21}, -1);
    for (int side = 0; side < 2; ++side) {
        m.BeginPart(Insect::Atlas().path);
        Legs(m, side ? 1.0f : -1.0f, 3, {10, 8, -8}, 8, 21, 9, Insect::LegDark);
    }
    m.AddAttachPoint(4, {0, 10, -26});
    WriteModel(ctx, "DATA/ENEMY/BugEarth_01.X", m);
}

void WriteSpider(Context& ctx)
{
    MeshBuilder m;
    m.BeginPart(Insect::Atlas().path);
    AddEllipsoid(m, Translate(0, 13, 10), {14, 10, 15}, I(Insect::SpiderMarked), 14, 9);
    AddEllipsoid(m, Translate(0, 10, -8), {10, 7, 10}, I(Insect::SpiderBrown), 12, 8);
    for (int e = 0; e < 4; ++e)
        for (float side : {-1.0f, 1.0f})
            AddSphere(m, Translate(side * (1.5f + 1.8f * static_cast<float>(e % 2)), 14 - static_cast<float>(e / 2) * 2, -16.5f + 0.5f * static_cast<float>(e)),
                      1.1f, I(Insect::EyeRed), 6, 4);
    Mandibles(m, {0, 7, -17}, -1);
    for (int side = 0; side < 2; ++side) {
        m.BeginPart(Insect::Atlas().path);
        Legs(m, side ? 1.0f : -1.0f, 4, {8, 10, -12}, 6, 32, 14, Insect::LegBrown);
    }
    m.AddAttachPoint(4, {0, 10, -20});
    WriteModel(ctx, "DATA/ENEMY/earth_spider_01.X", m);
}

void WriteStrider(Context& ctx)
{
    MeshBuilder m;
    m.BeginPart(Insect::Atlas().path);
    AddEllipsoid(m, Translate(0, 10, 0), {4, 3, 16}, I(Insect::StriderBody), 10, 8);
    AddEllipsoid(m, Translate(0, 10, -17), {3, 2.5f, 3}, I(Insect::StriderBody), 8, 5);
    Eyes(m, {0, 11, -19}, 2.4f, 1.2f, Insect::EyeBlack);
    // The long middle legs (the oars) belong to the body: a generous box to hit.
    for (float side : {-1.0f, 1.0f})
        AddTube(m, Identity(), {{side * 3, 9, 0}, {side * 14, 13, 2}, {side * 24, 1, 6}}, 0.9f, 0.5f, I(Insect::LegDark), 5);
    for (int side = 0; side < 2; ++side) {
        m.BeginPart(Insect::Atlas().path);
        float s = side ? 1.0f : -1.0f;
        AddTube(m, Identity(), {{s * 3, 9, -10}, {s * 10, 12, -16}, {s * 16, 1, -22}}, 0.7f, 0.4f, I(Insect::LegDark), 5);
        AddTube(m, Identity(), {{s * 3, 9, 10}, {s * 12, 12, 18}, {s * 20, 1, 28}}, 0.7f, 0.4f, I(Insect::LegDark), 5);
    }
    m.AddAttachPoint(4, {0, 10, -22});
    WriteModel(ctx, "DATA/ENEMY/vodomer_01.X", m);
}

void WriteWaterBeetle(Context& ctx)
{
    MeshBuilder m;
    m.BeginPart(Insect::Atlas().path);
    AddEllipsoid(m, Translate(0, 7, 0), {12, 5, 16}, I(Insect::WaterBeetle), 14, 8);
    AddTorus(m, Chain(Scale(1, 1, 1.33f), Translate(0, 6, 0)), 12, 1, I(Insect::WaterBeetleRim), 20, 5);
    AddEllipsoid(m, Translate(0, 6, -17), {6, 3.5f, 4}, I(Insect::WaterBeetle), 10, 6);
    Eyes(m, {0, 7, -20}, 3.5f, 1.4f, Insect::EyeBlack);
    for (int side = 0; side < 2; ++side) {
        m.BeginPart(Insect::Atlas().path);
        float s = side ? 1.0f : -1.0f;
        Legs(m, s, 2, {9, 5, -8}, 8, 18, 6, Insect::LegBrown);
        // The paddle of the hind leg.
        AddEllipsoid(m, Translate(s * 20, 3, 12), {6, 0.8f, 2.5f}, I(Insect::LegBrown), 8, 4);
    }
    // The water beetle rises from under the surface: its muzzle must stay above y 1.
    m.AddAttachPoint(4, {0, 7, -21});
    WriteModel(ctx, "DATA/ENEMY/water_bug.X", m);
}

void WriteSnail(Context& ctx)
{
    MeshBuilder m;
    m.BeginPart(Insect::Atlas().path); // 0: the shell
    SnailShell(m, {0, 12, -3}, 10, Insect::SnailShell);
    m.BeginPart(Insect::Atlas().path); // 1: the body, which pulses along z
    SnailBody(m, 1.0f, Insect::SnailBody, Insect::EyeBlack);
    WriteModel(ctx, "DATA/ENEMY/Snail_01.X", m);
}

void WriteCaterpillar(Context& ctx)
{
    MeshBuilder m;
    m.BeginPart(Insect::Atlas().path); // 0: the head and the first segment
    AddSphere(m, Translate(0, 8, 14), 6, I(Insect::CaterpillarHead), 12, 8);
    AddSphere(m, Translate(0, 7, 6), 6, I(Insect::CaterpillarDots), 12, 8);
    Eyes(m, {0, 10, 19}, 3, 1.3f, Insect::EyeBlack);
    Antennae(m, {0, 13, 17}, 2, 1, 7);
    m.BeginPart(Insect::Atlas().path); // 1: the segments that stretch and swell
    CaterpillarSegments(m, 4, 6, 1.0f, Insect::CaterpillarGreen, Insect::CaterpillarDots, Insect::LegDark);
    m.AddAttachPoint(4, {0, 9, 21});
    WriteModel(ctx, "DATA/ENEMY/caterpillar_01.X", m);
}

void WriteDragonfly(Context& ctx, int variant)
{
    const int colours[3] = {Insect::DragonBlue, Insect::DragonGreen, Insect::DragonRed};
    const int wings[3] = {Wing::Clear, Wing::Glass, Wing::Amber};
    MeshBuilder m;
    m.BeginPart(Insect::Atlas().path);
    // A long body: hovering at 40, its sphere reaches down to the bee's height.
    DragonflyBody(m, 1.0f, colours[variant], Insect::EyeGreen, Insect::DragonSegments);
    for (int side = 0; side < 2; ++side) {
        m.BeginPart(Wing::Atlas().path, AlphaBlend);
        float s = side ? 1.0f : -1.0f;
        FlatWing(m, s, 30, 5, -6, 2, wings[variant]);
        FlatWing(m, s, 27, 5, 2, 1, wings[variant]);
    }
    m.AddAttachPoint(4, {0, -1, -19});
    char name[64];
    std::snprintf(name, sizeof name, "DATA/ENEMY/strekozoid_%02d.X", variant + 1);
    WriteModel(ctx, name, m);
}

void WriteFly(Context& ctx)
{
    MeshBuilder m;
    m.BeginPart(Insect::Atlas().path);
    FlyBody(m, 1.0f, Insect::FlyBody, Insect::FlyStripes, Insect::EyeRed, Insect::LegDark);
    for (int side = 0; side < 2; ++side) {
        m.BeginPart(Wing::Atlas().path, AlphaBlend);
        FlatWing(m, side ? 1.0f : -1.0f, 22, 7, 0, 1, Wing::Smoky);
    }
    m.AddAttachPoint(4, {0, -8, -19});
    WriteModel(ctx, "DATA/ENEMY/Bug_fly_01.X", m);
}

void WriteButterfly(Context& ctx, int variant)
{
    MeshBuilder m;
    m.BeginPart(Insect::Atlas().path);
    AddEllipsoid(m, Identity(), {1.6f, 1.6f, 9}, I(Insect::ButterflyBody), 8, 6);
    AddSphere(m, Translate(0, 0.5f, -9.5f), 2, I(Insect::ButterflyBody), 8, 5);
    Antennae(m, {0, 1, -10}, 1, -1, 8);
    for (int side = 0; side < 2; ++side) {
        m.BeginPart(Wing::Atlas().path, AlphaBlend);
        ButterflyWing(m, side ? 1.0f : -1.0f, 1.0f, variant ? Wing::Monarch : Wing::BlueMorpho);
    }
    WriteModel(ctx, variant ? "DATA/ENEMY/buterfly02.X" : "DATA/ENEMY/buterfly01.X", m);
}

void WriteLadybug(Context& ctx)
{
    // Walks along its heading (+z).
    MeshBuilder m;
    m.BeginPart(Insect::Atlas().path);
    AddEllipsoid(m, Translate(0, 4, 0), {6, 4.5f, 7}, I(Insect::RedSpotted), 12, 8);
    AddEllipsoid(m, Translate(0, 3, 7), {3.5f, 2.5f, 2.5f}, I(Insect::BlackShell), 8, 5);
    Eyes(m, {0, 4, 9}, 2, 0.8f, Insect::EyeWhite);
    for (float side : {-1.0f, 1.0f})
        for (int leg = 0; leg < 3; ++leg) {
            float z = -3 + 3.0f * static_cast<float>(leg);
            AddTube(m, Identity(), {{side * 4, 2, z}, {side * 7, 1.5f, z + 0.5f}, {side * 8, 0, z}}, 0.4f, 0.3f, I(Insect::LegDark), 4);
        }
    WriteModel(ctx, "DATA/ENEMY/ladybug.X", m);
}

} // namespace

void WriteInsectModels(Context& ctx)
{
    WriteBeetle(ctx);
    WriteSpider(ctx);
    WriteStrider(ctx);
    WriteWaterBeetle(ctx);
    WriteSnail(ctx);
    WriteCaterpillar(ctx);
    for (int v = 0; v < 3; ++v)
        WriteDragonfly(ctx, v);
    WriteFly(ctx);
    WriteButterfly(ctx, 0);
    WriteButterfly(ctx, 1);
    WriteLadybug(ctx);
}

} // namespace datagen
