// The five bosses, each much larger than its kind and armoured, with a glowing core; and the
// shop point, a wide honey carpet with a turning sign. The crawling bosses keep their core (part
// 0) low, so that the bonus they drop above it stays within the bee's reach.
#include "tools/datagen/Catalogue.h"
#include "tools/datagen/InsectParts.h"
#include "tools/datagen/Solids.h"

#include <cmath>

namespace datagen {

namespace {

UvRect B(int cell) { return CellUv(Boss::Atlas(), cell); }

// A glowing core in an armour ring; top at about y + r.
void Core(MeshBuilder& m, Vec3 at, float r, int cell)
{
    AddSphere(m, Translate(at), r, B(cell), 14, 9);
    AddTorus(m, Translate(at), r * 1.05f, r * 0.3f, B(Boss::Armour), 18, 6);
    for (int k = 0; k < 6; ++k) {
        float a = 2 * Pi * static_cast<float>(k) / 6;
        AddCylinder(m, Chain(RotateZ(-Pi / 2), RotateY(a), Translate(at)), r * 0.25f, 0, r * 0.7f + r, B(Boss::Spikes), 6, false);
    }
}

void WriteSnailBoss(Context& ctx)
{
    // Faces +z. Part 0 the core, part 1 the body, which pulses along z and swells in y.
    MeshBuilder m;
    m.BeginPart(Boss::Atlas().path);
    Core(m, {0, 20, 26}, 9, Boss::Core);
    m.BeginPart(Boss::Atlas().path);
    SnailShell(m, {0, 34, -14}, 26, Boss::ShellSpiral, Boss::Atlas());
    SnailBody(m, 2.6f, Boss::Hide, Boss::Eye, Boss::Atlas());
    for (float side : {-1.0f, 1.0f}) // cannons on the eye stalks
        AddCylinder(m, Chain(RotateX(Pi / 2), Translate(side * 9, 45, 55)), 2.2f, 1.8f, 6, B(Boss::Gun), 8);
    m.AddAttachPoint(4, {-9, 45, 62});
    m.AddAttachPoint(4, {9, 45, 62});
    WriteModel(ctx, "DATA/ENEMY/snail_boss.X", m);
}

void WriteCaterpillarBoss(Context& ctx)
{
    // Faces +z; fires from key 3 while walking and volleys from key 4.
    MeshBuilder m;
    m.BeginPart(Boss::Atlas().path);
    Core(m, {0, 18, 0}, 8, Boss::CoreRed);
    m.BeginPart(Boss::Atlas().path);
    AddSphere(m, Translate(0, 22, 34), 15, B(Boss::HideStriped), 14, 9);
    Eyes(m, {0, 28, 46}, 12, 3.5f, Boss::Eye, Boss::Atlas());
    for (float side : {-1.0f, 1.0f})
        AddCylinder(m, Chain(RotateX(0.4f), Translate(side * 9, 33, 36)), 2.5f, 0, 14, B(Boss::Spikes), 8);
    AddSphere(m, Translate(0, 17, 16), 14, B(Boss::Plate), 14, 9);
    CaterpillarSegments(m, 5, 14, 1.0f, Boss::HideStriped, Boss::Plate, Boss::Leg, Boss::Atlas());
    AddCylinder(m, Chain(RotateX(Pi / 2), Translate(0, 18, 47)), 3, 2.5f, 4, B(Boss::GunMuzzle), 8);
    m.AddAttachPoint(3, {0, 18, 52});
    m.AddAttachPoint(4, {-10, 40, 44});
    m.AddAttachPoint(4, {10, 40, 44});
    WriteModel(ctx, "DATA/ENEMY/catelpillar_boss.X", m);
}

void WriteSpiderBoss(Context& ctx)
{
    // Built like the walkers: body, left legs, right legs; faces -z.
    MeshBuilder m;
    m.BeginPart(Boss::Atlas().path);
    AddEllipsoid(m, Translate(0, 28, 22), {30, 22, 33}, B(Boss::HideStriped), 16, 10);
    AddEllipsoid(m, Translate(0, 24, -16), {22, 15, 22}, B(Boss::Hide), 14, 9);
    AddEllipsoid(m, Translate(0, 36, -14), {18, 6, 16}, B(Boss::Armour), 12, 6);
    Core(m, {0, 46, 22}, 7, Boss::Glow);
    for (int e = 0; e < 6; ++e)
        for (float side : {-1.0f, 1.0f})
            AddSphere(m, Translate(side * (4 + 4.0f * static_cast<float>(e % 3)), 30 - 3.0f * static_cast<float>(e / 3), -36 + static_cast<float>(e % 3)),
                      2.2f, B(Boss::Eye), 8, 5);
    for (float side : {-1.0f, 1.0f})
        AddTube(m, Identity(), {{side * 6, 16, -36}, {side * 8, 12, -42}, {side * 4, 8, -46}}, 2.6f, 1.0f, B(Boss::Spikes), 6);
    for (int side = 0; side < 2; ++side) {
        m.BeginPart(Boss::Atlas().path);
        Legs(m, side ? 1.0f : -1.0f, 4, {18, 22, -26}, 13, 62, 30, Boss::Leg, 2.4f, Boss::Atlas());
    }
    m.AddAttachPoint(4, {-6, 16, -46});
    m.AddAttachPoint(4, {6, 16, -46});
    WriteModel(ctx, "DATA/ENEMY/EarthSpiderBoss.X", m);
}

void WriteDragonflyBoss(Context& ctx)
{
    MeshBuilder m;
    m.BeginPart(Boss::Atlas().path);
    DragonflyBody(m, 2.3f, Boss::Shell, Boss::Eye, Boss::HideStriped, Boss::Atlas());
    Core(m, {0, 2, -9}, 6, Boss::Core);
    for (float side : {-1.0f, 1.0f})
        AddCylinder(m, Chain(RotateX(-Pi / 2), Translate(side * 11, -5, -12)), 2, 1.6f, 14, B(Boss::Gun), 8);
    for (int side = 0; side < 2; ++side) {
        m.BeginPart(Wing::Atlas().path, AlphaBlend);
        float s = side ? 1.0f : -1.0f;
        FlatWing(m, s, 66, 11, -12, 2, Wing::Ember);
        FlatWing(m, s, 58, 10, 6, 1, Wing::Ember);
    }
    m.AddAttachPoint(3, {0, -2, -40});
    m.AddAttachPoint(4, {-11, -5, -27});
    m.AddAttachPoint(4, {11, -5, -27});
    WriteModel(ctx, "DATA/ENEMY/strekozoid_boss.X", m);
}

void WriteFlyBoss(Context& ctx)
{
    MeshBuilder m;
    m.BeginPart(Boss::Atlas().path);
    FlyBody(m, 2.0f, Boss::Hide, Boss::HideStriped, Boss::Eye, Boss::Leg, Boss::Atlas());
    Core(m, {0, -12, 26}, 6, Boss::Glow);
    AddEllipsoid(m, Translate(0, -4, 4), {16, 5, 20}, B(Boss::Armour), 12, 6);
    for (int side = 0; side < 2; ++side) {
        m.BeginPart(Wing::Atlas().path, AlphaBlend);
        FlatWing(m, side ? 1.0f : -1.0f, 46, 15, 0, 1, Wing::Dusk);
    }
    m.AddAttachPoint(3, {0, -12, -36});
    m.AddAttachPoint(4, {-12, -20, -30});
    m.AddAttachPoint(4, {12, -20, -30});
    WriteModel(ctx, "DATA/ENEMY/bug_fly_boss.x", m);
}

void WriteShopPoint(Context& ctx)
{
    const Atlas& a = ShopSign::Atlas();
    MeshBuilder m;
    // Part 0: a carpet across the whole lane, so the bee cannot miss it.
    m.BeginPart(a.path);
    std::vector<Vec2> carpet;
    for (int i = 0; i < 24; ++i) {
        float ang = 2 * Pi * static_cast<float>(i) / 24;
        float x = std::cos(ang), z = std::sin(ang);
        carpet.push_back({(x > 0 ? 1.0f : -1.0f) * (162 + 30 * std::abs(x)), z * 36});
    }
    AddExtrusion(m, Identity(), carpet, 1.5f, CellUv(a, ShopSign::Pad), CellUv(a, ShopSign::PadRim));
    for (float side : {-1.0f, 1.0f})
        AddCylinder(m, Translate(side * 180, 0, 0), 4, 3, 18, CellUv(a, ShopSign::Wood), 8);
    // Part 1: the sign, centred on the y axis (it turns about it).
    m.BeginPart(a.path);
    AddCylinder(m, Identity(), 2.2f, 1.8f, 46, CellUv(a, ShopSign::Wood), 8);
    AddBox(m, Translate(0, 52, 0), {16, 10, 1.6f}, CellUv(a, ShopSign::SignFace, 0.04f));
    AddBox(m, Translate(0, 52, 0), {17, 11, 1.2f}, CellUv(a, ShopSign::Metal));
    AddSphere(m, Translate(0, 68, 0), 6, CellUv(a, ShopSign::Honey), 12, 8);
    AddCylinder(m, Translate(0, 72, 0), 3.5f, 3.5f, 2.5f, CellUv(a, ShopSign::Cloth), 10);
    WriteModel(ctx, "DATA/ENEMY/Shop.X", m);
}

} // namespace

void WriteBossModels(Context& ctx)
{
    WriteSnailBoss(ctx);
    WriteCaterpillarBoss(ctx);
    WriteSpiderBoss(ctx);
    WriteDragonflyBoss(ctx);
    WriteFlyBoss(ctx);
    WriteShopPoint(ctx);
}

} // namespace datagen
