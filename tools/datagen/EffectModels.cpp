// Shots (an opaque core and an additive halo per weapon type, centred, facing +z), debris
// pieces (each on its own origin), the thirteen bonuses (about five across), the honey gauge,
// and the effect sprites: the hit flipbooks, the sparkle and "ZZZ" sheet and the blob shadows.
#include "tools/datagen/Atlases.h"
#include "tools/datagen/Catalogue.h"
#include "tools/datagen/Rng.h"
#include "tools/datagen/Solids.h"
#include "tools/datagen/TextureNames.h"

#include <cmath>

namespace datagen {

namespace {

// Cylinders grow from their origin along +y; this turn takes +y to +z, the way the shots face.
const Transform AlongZ = RotateX(Pi / 2);

UvRect MissileCell(int c) { return CellUv(MissileSkin::Atlas(), c); }

void WriteShots(Context& ctx)
{
    const std::string skin = MissileSkin::Atlas().path;
    MeshBuilder core, halo;
    // Types 0..3 are the bee's (long bolts, a pellet, a rocket); 4..7 the enemies' (orbs).
    for (int type = 0; type < 8; ++type) {
        core.BeginPart(skin);
        halo.BeginPart(skin, Additive);
        switch (type) {
        case 0:
            AddEllipsoid(core, Identity(), {0.9f, 0.9f, 5}, MissileCell(MissileSkin::CoreYellow), 8, 6);
            AddEllipsoid(halo, Identity(), {2.5f, 2.5f, 8}, MissileCell(MissileSkin::GlowYellow), 10, 6);
            break;
        case 1:
            AddEllipsoid(core, Identity(), {1.3f, 1.3f, 6}, MissileCell(MissileSkin::CoreOrange), 8, 6);
            AddEllipsoid(halo, Identity(), {3.2f, 3.2f, 9}, MissileCell(MissileSkin::GlowOrange), 10, 6);
            break;
        case 2:
            AddSphere(core, Identity(), 1.2f, MissileCell(MissileSkin::CoreWhite), 8, 6);
            AddEllipsoid(halo, Identity(), {2.5f, 2.5f, 4.5f}, MissileCell(MissileSkin::GlowWhite), 10, 6);
            break;
        case 3:
            // The turn comes first, then the shift. The other way round, the offset of -4 along z
            // would be turned into +4 along y. The body runs from z = -4 to 3.
            AddCylinder(core, Chain(AlongZ, Translate(0, 0, -4)), 1.2f, 1.2f, 7, MissileCell(MissileSkin::CoreSteel), 10);
            // The nose starts where the body ends, at z = 3, and narrows to a point at 5.5.
            AddCylinder(core, Chain(AlongZ, Translate(0, 0, 3)), 1.2f, 0, 2.5f, MissileCell(MissileSkin::CoreOrange), 10);
            // Each fin is moved out to y = 1.6 before it is turned, so the turn carries it round
            // the body in quarter steps. Its half height of 1 puts the inner edge at 0.6, inside
            // the body radius of 1.2, so no gap shows.
            for (int fin = 0; fin < 4; ++fin)
                AddBox(core, Chain(Translate(0, 1.6f, -3.2f), RotateZ(Pi / 2 * static_cast<float>(fin))), {0.2f, 1, 1},
                       MissileCell(MissileSkin::CoreSteel));
            AddEllipsoid(halo, Translate(0, 0, -1.5f), {2.4f, 2.4f, 7}, MissileCell(MissileSkin::GlowRed), 10, 6);
            break;
        default: {
            // Indexed by type - 4, so more shot types need more entries in both arrays. Type 6
            // pairs a red core with a magenta glow; GlowRed belongs to the rocket.
            const int cores[4] = {MissileSkin::CoreGreen, MissileSkin::CorePurple, MissileSkin::CoreRed, MissileSkin::CoreCyan};
            const int glows[4] = {MissileSkin::GlowGreen, MissileSkin::GlowPurple, MissileSkin::GlowMagenta, MissileSkin::GlowCyan};
            // Grows from 1.6 for type 4 to 2.65 for type 7, and the halo with it, from 3.84 to
            // 6.36.
            float r = 1.6f + 0.35f * static_cast<float>(type - 4);
            AddSphere(core, Identity(), r, MissileCell(cores[type - 4]), 10, 7);
            AddSphere(halo, Identity(), r * 2.4f, MissileCell(glows[type - 4]), 12, 8);
            break;
        }
        }
    }
    WriteModel(ctx, "DATA/SFX/missile.X", core);
    WriteModel(ctx, "DATA/SFX/plasma.X", halo);
}

void WriteDebris(Context& ctx)
{
    // 24 pieces (two kinds draw from ten-subset steps of twelve), each centred on its origin.
    MeshBuilder m;
    const Atlas& skin = DebrisSkin::Atlas();
    // A fixed seed makes the pieces the same on each run. The draws are taken in sequence, so one
    // more or one fewer changes all the pieces after it.
    Rng rng(24);
    for (int k = 0; k < 24; ++k) {
        m.BeginPart(skin.path);
        UvRect uv = CellUv(skin, k % DebrisSkin::Count);
        float s = rng.Range(1.2f, 2.6f);
        // Shapes repeat every four pieces: box, ellipsoid, wedge, tapered cylinder. Only the box
        // takes a second random number.
        switch (k % 4) {
        case 0:
            AddBox(m, RotateY(rng.Range(0, Pi)), {s, s * 0.6f, s * 0.8f}, uv);
            break;
        case 1:
            AddEllipsoid(m, Identity(), {s, s * 0.7f, s * 0.9f}, uv, 7, 4);
            break;
        case 2:
            // The extrusion rises from its origin by 0.4 s, so a shift of half that centres it in
            // height. The cylinder below is lowered by half its height for the same reason.
            AddExtrusion(m, Translate(0, -s * 0.2f, 0), {{-s, -s * 0.8f}, {s, -s * 0.8f}, {0, s * 0.8f}}, s * 0.4f, uv, uv);
            break;
        default:
            AddCylinder(m, Translate(0, -s * 0.5f, 0), s * 0.6f, s * 0.3f, s, uv, 6);
            break;
        }
    }
    WriteModel(ctx, "DATA/SFX/Debris.X", m);
}

void WriteBonuses(Context& ctx)
{
    // Subset k is bonus kind k (0 is never shown); each centred, about five across.
    MeshBuilder m;
    const Atlas& skin = BonusSkin::Atlas();
    auto cell = [&](int c) { return CellUv(skin, c); };
    // Each kind begins exactly one part, which keeps subset and kind equal. Kind 0 must stay for
    // that reason, or the others would move down by one.
    for (int kind = 0; kind <= 13; ++kind) {
        m.BeginPart(skin.path);
        switch (kind) {
        case 0:
            AddSphere(m, Identity(), 3, cell(BonusSkin::Wax), 8, 5);
            break;
        case 1: // a drop of honey
            AddSphere(m, Translate(0, -1, 0), 3.2f, cell(BonusSkin::Honey), 12, 8);
            // The cone starts at y = 1.2, where the sphere is still about 2.3 wide in radius, so
            // its base of 2.2 is hidden inside. The tip is at 4.8.
            AddCylinder(m, Translate(0, 1.2f, 0), 2.2f, 0, 3.6f, cell(BonusSkin::Honey), 12);
            break;
        case 2: // a jar
            AddCylinder(m, Translate(0, -4, 0), 3.2f, 3.2f, 6, cell(BonusSkin::Jar), 12);
            AddCylinder(m, Translate(0, -3.6f, 0), 2.8f, 2.8f, 4.6f, cell(BonusSkin::HoneyDark), 12);
            // Starts at y = 2, where the jar ends, and is 0.2 wider in radius so that it
            // overhangs.
            AddCylinder(m, Translate(0, 2, 0), 3.4f, 3.4f, 1.6f, cell(BonusSkin::Lid), 12);
            break;
        case 3: // a honeycomb
            // The shift by half the depth centres the slab before the turn stands it upright, with
            // its flat faces looking along z. The star below is built the same way.
            AddExtrusion(m, Chain(Translate(0, -1.2f, 0), RotateX(-Pi / 2)), RegularPolygon(4.6f, 6, Pi / 6), 2.4f,
                         cell(BonusSkin::Comb), cell(BonusSkin::HoneyDark));
            break;
        case 4: // a cartridge crate
            AddBox(m, Identity(), {3.4f, 2.4f, 2.4f}, cell(BonusSkin::Crate));
            // Stands out 0.1 beyond the crate in x and z; with faces in the same plane the two
            // would flicker.
            AddBox(m, Identity(), {3.5f, 0.6f, 2.5f}, cell(BonusSkin::Stripe));
            break;
        case 5:
        case 6:
        case 7: { // gems
            const int c[3] = {BonusSkin::Blue, BonusSkin::Green, BonusSkin::Red};
            // The lower half opens from a point at y = -3 to radius 3.9 at 0.5, where the upper
            // half takes over. Both have six sides, so their corners meet.
            AddCylinder(m, Translate(0, -3, 0), 0, 3.9f, 3.5f, cell(c[kind - 5]), 6);
            AddCylinder(m, Translate(0, 0.5f, 0), 3.9f, 2.1f, 2.5f, cell(c[kind - 5]), 6);
            break;
        }
        case 8:
        case 9: // stars
            AddExtrusion(m, Chain(Translate(0, -0.8f, 0), RotateX(-Pi / 2)), StarOutline(4.8f, 2.1f, 5), 1.6f,
                         cell(kind == 8 ? BonusSkin::Gold : BonusSkin::Silver), cell(kind == 8 ? BonusSkin::Gold : BonusSkin::Silver));
            break;
        case 10: // a coin
            AddCylinder(m, Chain(Translate(0, -0.6f, 0), RotateX(Pi / 2)), 4, 4, 1.2f, cell(BonusSkin::Gold), 16);
            break;
        case 11: // a clover
            for (int leaf = 0; leaf < 3; ++leaf) {
                // The quarter turn puts the first leaf straight up, leaving room below for the
                // stem between the other two.
                float a = 2 * Pi * static_cast<float>(leaf) / 3 + Pi / 2;
                AddEllipsoid(m, Translate(std::cos(a) * 2, std::sin(a) * 2, 0), {2.2f, 2.2f, 0.8f}, cell(BonusSkin::Clover), 10, 5);
            }
            AddTube(m, Identity(), {{0, 0, 0}, {0.5f, -2.5f, 0}, {1, -4, 0}}, 0.4f, 0.3f, cell(BonusSkin::Clover), 5);
            break;
        case 12: // a little flower
            for (int p = 0; p < 5; ++p) {
                float a = 2 * Pi * static_cast<float>(p) / 5;
                AddEllipsoid(m, Translate(std::cos(a) * 2.6f, std::sin(a) * 2.6f, 0), {1.8f, 1.8f, 0.6f}, cell(BonusSkin::Pink), 8, 5);
            }
            AddSphere(m, Identity(), 1.4f, cell(BonusSkin::Gold), 8, 5);
            break;
        default: // a heart
            AddSphere(m, Translate(-1.6f, 1.2f, 0), 2.4f, cell(BonusSkin::Heart), 10, 6);
            AddSphere(m, Translate(1.6f, 1.2f, 0), 2.4f, cell(BonusSkin::Heart), 10, 6);
            // The mirror in y points the cone down, and the shift then places it from y = 1 to
            // -3.6. A mirror has a negative determinant, the case in which Transform::Normal
            // reverses its result.
            AddCylinder(m, Chain(Scale(1, -1, 1), Translate(0, 1.0f, 0)), 3.6f, 0, 4.6f, cell(BonusSkin::Heart), 12);
            break;
        }
    }
    WriteModel(ctx, "DATA/Player/Bonus.X", m);
}

void WriteGauge(Context& ctx)
{
    // Two gauges: a frame across x -L/2..L/2 and a fill across x 0..L, the fill scaled along
    // x from its left end by the flower's fill.
    const float L = 24;
    MeshBuilder m;
    const Atlas& skin = PillSkin::Atlas();
    // The subsets come out as frame, fill, frame, fill; the second pair uses the dark frame and
    // the light fill.
    for (int gauge = 0; gauge < 2; ++gauge) {
        m.BeginPart(skin.path);
        UvRect frame = CellUv(skin, gauge ? PillSkin::FrameDark : PillSkin::Frame);
        AddBox(m, Translate(0, 2.2f, 0), {L / 2, 0.5f, 1.6f}, frame);
        AddBox(m, Translate(0, -2.2f, 0), {L / 2, 0.5f, 1.6f}, frame);
        // Half height 2.7 = 2.2 + 0.5 reaches the outer edges of the top and bottom bars, and the
        // inset of 0.5 keeps the outside at x = -12.
        AddBox(m, Translate(-L / 2 + 0.5f, 0, 0), {0.5f, 2.7f, 1.6f}, frame);
        AddBox(m, Translate(L / 2 - 0.5f, 0, 0), {0.5f, 2.7f, 1.6f}, frame);
        m.BeginPart(skin.path);
        // Its left end is at x = 0, the point that scaling leaves in place. To sit in the frame it
        // has to be moved by -L/2. Half height 1.7 just meets the bars at 2.2 - 0.5.
        AddBox(m, Translate(L / 2, 0, 0), {L / 2, 1.7f, 1.2f}, CellUv(skin, gauge ? PillSkin::FillLight : PillSkin::Fill));
    }
    WriteModel(ctx, "DATA/Player/Pilule_01.X", m);
}

// An 8 x 4 flipbook of 32 frames on black: a flash that swells and fades.
Canvas HitFlipbook(Colour inner, Colour outer, uint32_t seed)
{
    Canvas c(256, 128, Rgb(0x000000));
    for (int f = 0; f < 32; ++f) {
        // Both divisions are on whole numbers before the cast: frame 9 is column 1, row 1, centred
        // on (48, 48).
        float cx = static_cast<float>(f % 8) * 32 + 16, cy = static_cast<float>(f / 8) * 32 + 16;
        float t = static_cast<float>(f) / 31;
        // The radius goes from 4 to 15, quickly at first, and stays under the half cell of 16 so
        // that frames don't run into each other. The brightness falls from 1 to 0.15.
        float radius = 4 + 11 * std::sqrt(t), fade = 1 - 0.85f * t;
        c.Paint(static_cast<int>(cx) - 16, static_cast<int>(cy) - 16, static_cast<int>(cx) + 16, static_cast<int>(cy) + 16,
                [&](float x, float y) {
                    float d = std::hypot(x - cx, y - cy) / radius;
                    // Six spikes, whose reach varies between 0.5 and 1 of the radius. The phase
                    // moves by one radian per frame, and the seed sets the two sheets apart.
                    float spikes = 0.75f + 0.25f * std::sin(std::atan2(y - cy, x - cx) * 6 + static_cast<float>(seed + f));
                    float g = std::max(0.0f, 1 - d / spikes);
                    Colour col = Mix(outer, inner, g);
                    // The fade is in the colour, not in alpha, which stays 1; black is the empty
                    // state of these sheets.
                    return Colour{col.r * g * fade, col.g * g * fade, col.b * g * fade, 1};
                });
    }
    return c;
}

void WriteEffectSprites(Context& ctx)
{
    WriteTexture(ctx, tex::EnemyHit, HitFlipbook(Rgb(0xFFD0FF), Rgb(0xA020F0), 1));
    WriteTexture(ctx, tex::PlayerHit, HitFlipbook(Rgb(0xFFFFE0), Rgb(0xF8A020), 2));

    // Sparkle sheet (8 x 4): cells 0..7 sparkles, 9 a burst dot, 16..18 the "ZZZ" of a beaten enemy.
    Canvas sparkle(256, 128, Rgb(0x000000));
    for (int cell = 0; cell < 8; ++cell) {
        float cx = cell * 32 + 16.0f, cy = 16;
        int points = 4 + cell % 3;
        sparkle.Paint(cell * 32, 0, cell * 32 + 32, 32, [&](float x, float y) {
            float a = std::atan2(y - cy, x - cx), d = std::hypot(x - cx, y - cy);
            // The absolute value gives as many peaks per turn as there are points, and joins up at
            // the angle's jump even when that number is odd. The high power narrows the peaks into
            // rays.
            float ray = std::pow(std::abs(std::cos(a * points * 0.5f + cell)), 12.0f) * 14;
            float g = std::max(0.0f, 1 - d / (3 + ray)) + std::max(0.0f, 1 - d / 5);
            // Ray and core add up to 2 in the middle, hence the limit.
            g = std::min(g, 1.0f);
            return Colour{g, g * 0.95f, g * (0.6f + 0.05f * cell), 1};
        });
    }
    // Cell 9 is column 1 of row 1: 288 % 256 = 32, so the centre is (48, 48).
    sparkle.Paint(9 * 32 % 256, 32, 9 * 32 % 256 + 32, 64, [](float x, float y) {
        float d = std::hypot(x - 48, y - 48) / 14;
        float g = std::max(0.0f, 1 - d);
        return Colour{g, g, g, 1};
    });
    for (int k = 0; k < 3; ++k) {
        // Whole-number steps pick the cell: 16 to 18 lie in row 2, with centres at x = 16, 48 and
        // 80 and y = 80. The letters grow from half size 7 to 11 and stay inside their cells.
        float cx = (16 + k) % 8 * 32 + 16.0f, cy = (16 + k) / 8 * 32 + 16.0f;
        float s = 7 + 2.0f * static_cast<float>(k);
        std::vector<Vec2> z = {{cx - s, cy - s}, {cx + s, cy - s}, {cx + s, cy - s + 3}, {cx - s + 5, cy + s - 3},
                               {cx + s, cy + s - 3}, {cx + s, cy + s}, {cx - s, cy + s}, {cx - s, cy + s - 3},
                               {cx + s - 5, cy - s + 3}, {cx - s, cy - s + 3}};
        sparkle.FillPolygon(z, Rgb(0xE0F0FF));
    }
    WriteTexture(ctx, tex::Sparkle, sparkle);

    // Blob shadows: 4 x 4 radial blobs, bright in the middle (they darken) and black at the edge.
    Canvas blobs(128, 128, Rgb(0x000000));
    for (int cell = 0; cell < 16; ++cell) {
        float cx = cell % 4 * 32 + 16.0f, cy = cell / 4 * 32 + 16.0f;
        // Width grows with the column and height with the row, from 10 to 13. Below 16 a black rim
        // is left, so a blob does not reach its neighbour.
        float rx = 10 + static_cast<float>(cell % 4), ry = 10 + static_cast<float>(cell / 4);
        blobs.Paint(cell % 4 * 32, cell / 4 * 32, cell % 4 * 32 + 32, cell / 4 * 32 + 32, [&](float x, float y) {
            float d = std::hypot((x - cx) / rx, (y - cy) / ry);
            float g = 0.6f * std::max(0.0f, 1 - d * d);
            return Colour{g, g, g, 1};
        });
    }
    WriteTexture(ctx, tex::ShadowSprite, blobs);
}

} // namespace

// The five steps hand nothing to each other directly; they share only ctx, and each writes files
// of its own.
void WriteEffectModels(Context& ctx)
{
    WriteShots(ctx);
    WriteDebris(ctx);
    WriteBonuses(ctx);
    WriteGauge(ctx);
    WriteEffectSprites(ctx);
}

} // namespace datagen
