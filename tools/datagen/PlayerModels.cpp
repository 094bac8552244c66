// The bee (facing +z, y up, wings along -x and +x hinged on the z axis), its weapon mount and
// four weapons, the two repair droids, the crash pieces, and the shop's upside-down bee with
// its weapons at every level.
#include "tools/datagen/Atlases.h"
#include "tools/datagen/Catalogue.h"
#include "tools/datagen/Rng.h"
#include "tools/datagen/Solids.h"
#include "tools/datagen/TextureNames.h"

#include <cmath>

namespace datagen {

namespace {

const Transform AlongZ = RotateX(Pi / 2); // turns a solid built along +y to lie along +z

void BeeBody(MeshBuilder& m, const Transform& place, const Atlas& skin)
{
    auto cell = [&](int c) { return CellUv(skin, c); };
    AddEllipsoid(m, Chain(Translate(0, 1, 2), place), {6, 6, 7}, cell(BeeSkin::Fuzz));
    // The abdomen lies along z, its bands going round it.
    AddEllipsoid(m, Chain(Scale(7, 10, 6.5f), AlongZ, Translate(0, 0, -10), place), {1, 1, 1}, cell(BeeSkin::Stripes), 16, 10);
    AddEllipsoid(m, Chain(Translate(0, 2, 12), place), {5, 5, 5}, cell(BeeSkin::Black));
    for (float side : {-1.0f, 1.0f}) {
        AddEllipsoid(m, Chain(Translate(side * 3.5f, 3, 14), place), {2, 3, 2}, cell(BeeSkin::Eye), 10, 6);
        AddTube(m, place, {{side * 1.5f, 6, 15}, {side * 2.5f, 9, 17}, {side * 4, 11, 19}}, 0.5f, 0.35f, cell(BeeSkin::Antenna), 5);
        for (int leg = 0; leg < 3; ++leg) {
            float z = 6 - 4.0f * static_cast<float>(leg);
            AddTube(m, place, {{side * 3, -3, z}, {side * 6, -6, z + 1}, {side * 6.5f, -9, z - 1}}, 0.6f, 0.4f,
                    cell(BeeSkin::Black), 5);
        }
    }
    AddCylinder(m, Chain(Scale(1, -1, 1), AlongZ, Translate(0, -0.5f, -19), place), 1.6f, 0, 3, cell(BeeSkin::Stinger), 8);
}

// A wing in the x/z plane from the body out to tip x (negative: the left wing).
void Wing(MeshBuilder& m, const Transform& place, float tip, UvRect uv)
{
    std::vector<Vec2> outline;
    float half = std::abs(tip) / 2;
    for (int i = 0; i < 18; ++i) {
        float a = 2 * Pi * static_cast<float>(i) / 18;
        outline.push_back({(tip > 0 ? 1.0f : -1.0f) * (2 + half + std::cos(a) * half), -1 + std::sin(a) * 7.5f});
    }
    AddFlatShape(m, Chain(RotateZ(tip > 0 ? 0.12f : -0.12f), Translate(0, 3, 0), place), outline, uv, true);
}

void WriteBee(Context& ctx)
{
    MeshBuilder m;
    m.BeginPart(BeeSkin::Atlas().path);
    BeeBody(m, Identity(), BeeSkin::Atlas());
    m.BeginPart(tex::BeeWings, AlphaBlend);
    Wing(m, Identity(), -20, {0, 0, 1, 1});
    m.BeginPart(tex::BeeWings, AlphaBlend);
    Wing(m, Identity(), 20, {0, 0, 1, 1});
    // Subset 3 the weapons' muzzle, subset 4 the main gun's, ahead on +z.
    m.AddAttachPoint(3, {0, -3, 10});
    m.AddAttachPoint(4, {0, -1, 14});
    WriteModel(ctx, "DATA/Player/Bee_01.X", m);
}

// The weapon mount and the four weapons, in the bee's model space.
void Weapon(MeshBuilder& m, const Transform& place, const Atlas& skin, int which, float size)
{
    auto cell = [&](int c) { return CellUv(skin, c); };
    auto barrel = [&](float x, float y, float z, float r, float len, int c) {
        AddCylinder(m, Chain(AlongZ, Translate(x, y, z), place), r, r, len, cell(c), 10);
    };
    switch (which) {
    case 0:
        AddBox(m, Chain(Translate(0, -6, 2), place), {4, 1.2f, 7}, cell(ArmingSkin::Mount));
        for (float side : {-1.0f, 1.0f})
            AddBox(m, Chain(Translate(side * 4.5f, -3.5f, 2), place), {0.8f, 3, 2}, cell(ArmingSkin::Dark));
        break;
    case 1: // twin blasters
        for (float side : {-1.0f, 1.0f}) {
            barrel(side * 3 * size, -7.5f, 1, 0.9f * size, 9 * size, ArmingSkin::Steel);
            barrel(side * 3 * size, -7.5f, 1 + 9 * size, 1.1f * size, 1 * size, ArmingSkin::Red);
        }
        break;
    case 2: // cannon
        barrel(0, -8, -1, 1.8f * size, 11 * size, ArmingSkin::Brass);
        barrel(0, -8, -3, 2.6f * size, 3 * size, ArmingSkin::Dark);
        break;
    case 3: // gatling
        for (int k = 0; k < 4; ++k) {
            float a = Pi / 2 * static_cast<float>(k) + Pi / 4;
            barrel(std::cos(a) * 1.2f * size, -8.5f + std::sin(a) * 1.2f * size, 1, 0.55f * size, 10 * size, ArmingSkin::Steel);
        }
        barrel(0, -8.5f, -1, 2.2f * size, 3 * size, ArmingSkin::Green);
        break;
    default: // rocket pods
        for (float side : {-1.0f, 1.0f}) {
            barrel(side * 5 * size, -7, -2, 1.7f * size, 8 * size, ArmingSkin::Dark);
            AddCylinder(m, Chain(AlongZ, Translate(side * 5 * size, -7, -2 + 8 * size), place), 1.7f * size, 0, 3 * size,
                        cell(ArmingSkin::Red), 10);
        }
        break;
    }
}

void WriteArming(Context& ctx)
{
    MeshBuilder m;
    for (int w = 0; w <= 4; ++w) {
        m.BeginPart(ArmingSkin::Atlas().path);
        Weapon(m, Identity(), ArmingSkin::Atlas(), w, 1.0f);
    }
    WriteModel(ctx, "DATA/Player/Bee_Arming_01.X", m);
}

void WriteRepairDroids(Context& ctx)
{
    // Two glowing droids beside the bee; they circle it about the z axis.
    MeshBuilder m;
    for (float side : {-1.0f, 1.0f}) {
        m.BeginPart(tex::Ion, Additive);
        AddSphere(m, Translate(side * 18, 0, 0), 3, {0.25f, 0.25f, 0.75f, 0.75f}, 10, 6);
        AddTorus(m, Chain(RotateX(Pi / 2), Translate(side * 18, 0, 0)), 5, 0.8f, {0, 0, 1, 1}, 16, 6);
    }
    WriteModel(ctx, "DATA/Player/Player_Rep_01.X", m);
}

void WriteCrashPieces(Context& ctx)
{
    // Fourteen pieces around the bee, mostly above it: they fly out along their centres.
    MeshBuilder m;
    Rng rng(14);
    const Atlas& skin = BeeSkin::Atlas();
    for (int k = 0; k < 16; ++k) {
        m.BeginPart(skin.path);
        float a = 2 * Pi * static_cast<float>(k) / 16, up = rng.Range(0.35f, 1.0f);
        Vec3 dir = Normalized(Vec3{std::cos(a), up, std::sin(a)});
        Vec3 centre = dir * rng.Range(8, 15);
        float r = rng.Range(1.5f, 3.5f);
        int c = k % 3 == 0 ? BeeSkin::Stripes : k % 3 == 1 ? BeeSkin::Fuzz : BeeSkin::Black;
        if (k % 2)
            AddBox(m, Chain(RotateY(a), Translate(centre)), {r, r * 0.7f, r * 0.9f}, CellUv(skin, c));
        else
            AddEllipsoid(m, Translate(centre), {r, r * 0.8f, r}, CellUv(skin, c), 8, 5);
    }
    WriteModel(ctx, "DATA/Player/Player_Debr_01.X", m);
}

void WriteShopModels(Context& ctx)
{
    // The shop camera is rolled half a turn: the bee is built upside down, about ten units
    // across, around (0, 3, 0).
    const Transform shop = Chain(Scale(0.22f), RotateZ(Pi), Translate(0, 3, 0));
    MeshBuilder ship;
    ship.BeginPart(BeeSkin::Shop().path);
    BeeBody(ship, shop, BeeSkin::Shop());
    ship.BeginPart(tex::Ion, Additive);
    Wing(ship, shop, -20, {0.1f, 0.1f, 0.9f, 0.9f});
    Wing(ship, shop, 20, {0.1f, 0.1f, 0.9f, 0.9f});
    WriteModel(ctx, "DATA/HUT/Shop_Ship_01.X", ship);

    // Gauss gun levels 0..4, rocket system 0..3, machine gun 0..4: each level visibly larger.
    MeshBuilder arming;
    const Atlas& skin = ArmingSkin::Shop();
    auto level = [&](int weapon, int lvl, float x) {
        arming.BeginPart(skin.path);
        float size = 0.8f + 0.3f * static_cast<float>(lvl);
        Weapon(arming, Chain(Translate(x, 0, 0), shop), skin, weapon, size);
    };
    for (int l = 0; l <= 4; ++l)
        level(2, l, -7);
    for (int l = 0; l <= 3; ++l)
        level(4, l, 3);
    for (int l = 0; l <= 4; ++l)
        level(3, l, 0);
    WriteModel(ctx, "DATA/HUT/Shop_Arming_01.X", arming);
}

void WritePlayerTextures(Context& ctx)
{
    // Veined, translucent wings.
    Canvas wings(128, 128);
    PaintSwatch(wings, 0, 0, 128, 128, {0xE0F0FF, 0x5A7A9A, Pattern::Veins, 5, 0.55f}, 9);
    wings.Paint(0, 0, 128, 128, [](float x, float y) {
        float d = std::hypot(x - 64, y - 64) / 64;
        return Rgb(0x3A5A7A, d > 0.9f ? 0.6f : 0.0f);
    });
    WriteTexture(ctx, tex::BeeWings, wings, TextureFormat::Dxt5);

    // A glow on black, for additive drawing.
    Canvas ion(64, 64, Rgb(0x000000));
    ion.Paint(0, 0, 64, 64, [](float x, float y) {
        float d = std::min(1.0f, std::hypot(x - 32, y - 32) / 32);
        float g = std::pow(1 - d, 1.6f);
        return Colour{0.3f * g + 0.7f * g * g, 0.8f * g + 0.2f * g * g, g, 1};
    });
    WriteTexture(ctx, tex::Ion, ion);
}

} // namespace

void WritePlayerModels(Context& ctx)
{
    WritePlayerTextures(ctx);
    WriteBee(ctx);
    WriteArming(ctx);
    WriteRepairDroids(ctx);
    WriteCrashPieces(ctx);
    WriteShopModels(ctx);
}

} // namespace datagen
