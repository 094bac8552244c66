// Scenery: the two water surfaces (one slides along x, one turns), sixteen static pieces for the
// lane edges (stones, tufts, logs, fences, trees) and twenty-eight shadow-casting plants and
// stones of the enemy layer (bushes, reeds, cattails, ferns, thistles, sunflowers).
#include "tools/datagen/Atlases.h"
#include "tools/datagen/Catalogue.h"
#include "tools/datagen/Rng.h"
#include "tools/datagen/Solids.h"
#include "tools/datagen/TextureNames.h"

#include <cmath>
#include <cstdio>

namespace datagen {

namespace {

// Fits only parts begun with the scenery atlas's path; the water uses a texture of its own.
UvRect S(int cell) { return CellUv(Scenery::Atlas(), cell); }

// The centre lies 0.3 r above the ground and the half-height is at least 0.5 r, so the stone is
// always partly sunk. With r 10 the centre is at 3 and the bottom between -2 and -5.
void Stone(MeshBuilder& m, Rng& rng, float x, float z, float r, int cell)
{
    // Draws one at a time: the order of a call's arguments is the compiler's to choose.
    float height = r * rng.Range(0.5f, 0.8f);
    float depth = r * rng.Range(0.7f, 1.0f);
    float turn = rng.Range(0, Pi);
    AddEllipsoid(m, Chain(RotateY(turn), Translate(x, r * 0.3f, z)), {r, height, depth}, S(cell), 9, 6);
}

// Spreads the blades evenly round a circle of radius 2, each turned by up to half a radian more,
// and leans them outwards. With height 18 a blade stands between 12.6 and 19.8 tall.
void Tuft(MeshBuilder& m, Rng& rng, float x, float z, float height, int cell, int blades)
{
    for (int b = 0; b < blades; ++b) {
        float a = 2 * Pi * static_cast<float>(b) / static_cast<float>(blades) + rng.Range(0, 0.5f);
        // Declarators in one declaration are evaluated left to right, so lean is always drawn
        // before h. Swapping them would change the model.
        float lean = rng.Range(0.15f, 0.45f), h = height * rng.Range(0.7f, 1.1f);
        Vec3 base{x + std::cos(a) * 2, 0, z + std::sin(a) * 2};
        AddTube(m, Identity(),
                {base, base + Vec3{std::cos(a) * h * lean * 0.5f, h * 0.55f, std::sin(a) * h * lean * 0.5f},
                 base + Vec3{std::cos(a) * h * lean, h, std::sin(a) * h * lean}},
                1.4f, 0.2f, S(cell), 4);
    }
}

void Tree(MeshBuilder& m, Rng& rng, float height, int foliage)
{
    AddCylinder(m, Identity(), 5, 3.5f, height * 0.6f, S(Scenery::Bark), 8);
    for (int k = 0; k < 4; ++k) {
        float a = rng.Range(0, 2 * Pi), r = height * rng.Range(0.18f, 0.26f);
        // The first clump sits on the trunk's axis; its angle is drawn all the same and has no
        // effect on it.
        float off = k == 0 ? 0 : height * 0.15f;
        AddEllipsoid(m, Translate(std::cos(a) * off, height * rng.Range(0.62f, 0.82f), std::sin(a) * off), {r, r * 0.85f, r},
                     S(foliage), 10, 7);
    }
}

// One clump in the middle and four around it, each reaching 0.1 r below the ground so that no gap
// shows. A negative accent leaves out the small spheres and their random draws.
void Bush(MeshBuilder& m, Rng& rng, float size, int cell, int accent)
{
    for (int k = 0; k < 5; ++k) {
        float a = rng.Range(0, 2 * Pi), d = k == 0 ? 0 : size * 0.45f, r = size * rng.Range(0.45f, 0.65f);
        AddEllipsoid(m, Translate(std::cos(a) * d, r * 0.7f, std::sin(a) * d), {r, r * 0.8f, r}, S(cell), 9, 6);
    }
    if (accent >= 0)
        for (int k = 0; k < 6; ++k) {
            float a = rng.Range(0, 2 * Pi);
            AddSphere(m, Translate(std::cos(a) * size * 0.6f, size * rng.Range(0.5f, 1.0f), std::sin(a) * size * 0.6f), 1.8f,
                      S(accent), 6, 4);
        }
}

void Fence(MeshBuilder& m, int cell)
{
    // Posts stand at z -30, -10, 10 and 30, with the rails set off to one side of them at x 1.8.
    for (int post = 0; post < 4; ++post)
        AddBox(m, Translate(0, 9, -30 + 20.0f * static_cast<float>(post)), {1.6f, 9, 1.6f}, S(cell));
    for (float y : {7.0f, 14.0f})
        AddBox(m, Translate(1.8f, y, 0), {0.6f, 1.4f, 32}, S(cell));
}

void Log(MeshBuilder& m, float length, float r)
{
    // The cylinder is built along +y, so it is turned to lie along +z, moved back by half its
    // length to centre it, and raised by r to rest on the ground. Length 60 runs from z -30 to 30.
    AddCylinder(m, Chain(RotateX(Pi / 2), Translate(0, r, -length / 2)), r, r * 0.95f, length, S(Scenery::Bark), 10, false);
    // Separate discs give the two ends the cut-wood cell instead of bark, each turned to face
    // outwards.
    for (float end : {-1.0f, 1.0f})
        AddDisc(m, Chain(RotateX(end * Pi / 2), Translate(0, r, end * length / 2)), r, S(Scenery::WoodCut), 10);
}

void WriteWater(Context& ctx)
{
    // Slides towards -x for as long as its cell is active: wide enough to cover the lane.
    MeshBuilder slide;
    slide.BeginPart(tex::Water, AlphaBlend);
    AddGroundPatch(slide, Identity(), -600, -50, 600, 50, 12, 1, {0, 0, 1, 1});
    WriteModel(ctx, "DATA/LEVELDATA/Envir_Water_01.X", slide);

    // Turns about its own position: a round pond.
    MeshBuilder pond;
    pond.BeginPart(tex::Water, AlphaBlend);
    // Centred on the origin, so turning the model leaves its outline in place.
    AddDisc(pond, Identity(), 95, {0, 0, 1, 1}, 28);
    WriteModel(ctx, "DATA/LEVELDATA/Envir_Water_02.X", pond);
}

void WriteStatics(Context& ctx)
{
    for (int i = 1; i <= 16; ++i) {
        MeshBuilder m;
        m.BeginPart(Scenery::Atlas().path);
        // Each piece has a generator seeded from its own number, so changing the draws of one
        // leaves the others as they were.
        Rng rng(800 + static_cast<uint64_t>(i));
        switch (i) {
        case 1: Stone(m, rng, 0, 0, 14, Scenery::StoneGrey); break;
        case 2: Stone(m, rng, 0, 0, 18, Scenery::StoneBrown); Stone(m, rng, 14, 8, 8, Scenery::StoneBrown); break;
        case 3:
            for (int k = 0; k < 4; ++k) {
                // Drawn in the order r, z, x; reordering the declarators would move every stone.
                float r = rng.Range(5, 10), z = rng.Range(-14, 14), x = rng.Range(-14, 14);
                Stone(m, rng, x, z, r, Scenery::StoneMoss);
            }
            break;
        case 4: Tuft(m, rng, 0, 0, 18, Scenery::Grass, 9); break;
        case 5: Tuft(m, rng, 0, 0, 14, Scenery::GrassDry, 7); Tuft(m, rng, 10, 6, 10, Scenery::GrassDry, 5); break;
        case 6: Log(m, 60, 7); break;
        case 7: Log(m, 40, 9); AddCylinder(m, Translate(8, 0, 12), 2, 1, 10, S(Scenery::Bark), 6); break;
        case 8: Fence(m, Scenery::WoodLight); break;
        case 9: Fence(m, Scenery::Paint); break;
        case 10: Tree(m, rng, 80, Scenery::Foliage); break;
        case 11: Tree(m, rng, 65, Scenery::FoliageLight); break;
        case 12: Tree(m, rng, 90, Scenery::FoliageAutumn); break;
        case 13:
            AddCylinder(m, Identity(), 9, 8, 10, S(Scenery::Bark), 10, false);
            // The disc has the cylinder's top radius and lies at its top height, closing the stump
            // with cut wood.
            AddDisc(m, Translate(0, 10, 0), 8, S(Scenery::WoodCut), 10);
            break;
        case 14:
            for (int k = 0; k < 7; ++k) {
                float r = rng.Range(2.5f, 5), z = rng.Range(-20, 20), x = rng.Range(-20, 20);
                Stone(m, rng, x, z, r, Scenery::Pebble);
            }
            break;
        case 15:
            for (int k = 0; k < 9; ++k) {
                float a = rng.Range(0, 2 * Pi), d = rng.Range(0, 16);
                // Each disc lies 0.1 higher than the one before, from 0.8 to 1.6, so overlapping
                // leaves never share a plane and flicker.
                AddDisc(m, Translate(std::cos(a) * d, 0.8f + 0.1f * k, std::sin(a) * d), 4, S(Scenery::Clover), 8);
            }
            break;
        // Reached only by 16, a conifer of three stacked cones. They start at heights 10, 24 and
        // 38 with radii 18, 13 and 8; each is 24 tall, so neighbours overlap by 10 and the tip is
        // at 62.
        default:
            AddCylinder(m, Identity(), 3, 2, 12, S(Scenery::BarkDark), 6);
            for (int k = 0; k < 3; ++k)
                AddCylinder(m, Translate(0, 10 + 14.0f * k, 0), 18 - 5.0f * k, 0, 24, S(Scenery::FoliageDark), 10);
            break;
        }
        char name[64];
        std::snprintf(name, sizeof name, "DATA/LEVELDATA/Envir_Static_%02d.X", i);
        WriteModel(ctx, name, m);
    }
}

// The number picks the kind of plant by range and, within many ranges, its size or cell. The tests
// run upwards, so each branch begins just after the previous limit; moving a limit shifts the
// formulas that subtract the range's first number.
void WriteShadowCasters(Context& ctx)
{
    for (int i = 1; i <= 28; ++i) {
        MeshBuilder m;
        m.BeginPart(Scenery::Atlas().path);
        Rng rng(900 + static_cast<uint64_t>(i));
        if (i <= 6) {
            const int cells[6] = {Scenery::Foliage, Scenery::FoliageLight, Scenery::FoliageDark, Scenery::FoliageBlossom,
                                  Scenery::Foliage, Scenery::FoliageAutumn};
            // Sizes run from 16 for the first bush to 26 for the sixth; only the fifth has
            // berries.
            Bush(m, rng, 14 + 2.0f * static_cast<float>(i), cells[i - 1], i == 5 ? Scenery::Berry : -1);
        } else if (i <= 10) {
            // Heights are 30, 33, 36 and 39 for 7 to 10, with reeds for the odd numbers and blue
            // grass for the even.
            Tuft(m, rng, 0, 0, 30 + 3.0f * static_cast<float>(i - 7), i % 2 ? Scenery::Reed : Scenery::GrassBlue, 12);
        } else if (i <= 13) {
            // Gives 3, 4 and 5 stems for 11, 12 and 13.
            for (int k = 0; k < 3 + i - 11; ++k) {
                float x = rng.Range(-8, 8), z = rng.Range(-8, 8), h = rng.Range(28, 40);
                AddTube(m, Identity(), {{x, 0, z}, {x + 1, h * 0.5f, z}, {x + 2, h, z}}, 0.8f, 0.6f, S(Scenery::Reed), 5);
                // Starts 2 below the stem's tip so that the head encloses it, and ends 8 above.
                AddCylinder(m, Translate(x + 2, h - 2, z), 2, 2, 10, S(Scenery::Cattail), 8);
            }
        } else if (i <= 16) {
            for (int k = 0; k < 7; ++k) {
                float a = 2 * Pi * static_cast<float>(k) / 7;
                std::vector<Vec2> frond = {{0, -2.5f}, {20, -1.5f}, {30, 0}, {20, 1.5f}, {0, 2.5f}};
                // The frond is drawn along +x from the middle, so it must be tilted up before it
                // is turned to its place in the ring. The tilt is 0.55, 0.6 and 0.65 for 14 to 16.
                AddFlatShape(m, Chain(RotateZ(0.55f + 0.05f * (i - 14)), RotateY(a), Translate(0, 2, 0)), frond, S(Scenery::Fern), true);
            }
        } else if (i <= 19) {
            float h = 26 + 3.0f * static_cast<float>(i - 17);
            AddTube(m, Identity(), {{0, 0, 0}, {1, h * 0.5f, 0}, {0, h, 0}}, 1.2f, 0.8f, S(Scenery::Thistle), 5);
            // Radius 4.5 with the centre only 3 above the stem's tip, so head and stem overlap.
            AddSphere(m, Translate(0, h + 3, 0), 4.5f, S(Scenery::ThistleHead), 9, 6);
            for (int k = 0; k < 4; ++k)
                AddFlatShape(m, Chain(RotateY(Pi / 2 * k), Translate(0, h * 0.3f, 0)), {{0, -2}, {12, 0}, {0, 2}},
                             S(Scenery::Thistle), true);
        } else if (i <= 22) {
            float h = 38 + 4.0f * static_cast<float>(i - 20);
            AddTube(m, Identity(), {{0, 0, 0}, {-1, h * 0.5f, 0}, {0, h, 1}}, 1.5f, 1.1f, S(Scenery::Reed), 6);
            // The flower faces the bee (-z).
            AddCylinder(m, Chain(RotateX(-Pi / 2), Translate(0, h, -1)), 9, 9, 1.5f, S(Scenery::Sunflower), 14);
            // Starts inside the petal disc, which spans z -1 to -2.5, and ends at -3.7, so the
            // centre stands out in front.
            AddCylinder(m, Chain(RotateX(-Pi / 2), Translate(0, h, -2.2f)), 5, 5, 1.5f, S(Scenery::SunflowerCentre), 12);
            for (float side : {-1.0f, 1.0f})
                AddFlatShape(m, Chain(RotateY(side > 0 ? 0 : Pi), Translate(0, h * 0.45f, 0)), {{0, -3}, {11, 0}, {0, 3}},
                             S(Scenery::Fern), true);
        } else if (i <= 24) {
            for (int k = 0; k < 4; ++k) {
                float x = rng.Range(-10, 10), z = rng.Range(-10, 10), h = rng.Range(6, 14);
                AddCylinder(m, Translate(x, 0, z), 1.2f, 1, h, S(Scenery::Sand), 6);
                AddEllipsoid(m, Translate(x, h, z), {4, 2.2f, 4}, S(Scenery::Shroom), 9, 5);
            }
        } else if (i <= 26) {
            // With centre 16 and half-height 18 the stone reaches 2 below the ground. The call
            // holds a single draw, so argument order cannot affect it.
            AddEllipsoid(m, Chain(RotateY(rng.Range(0, Pi)), Translate(0, 16, 0)), {8, 18, 6}, S(i == 25 ? Scenery::StoneGrey : Scenery::StoneDark), 9, 7);
        } else if (i == 27) {
            Bush(m, rng, 18, Scenery::FoliageDark, Scenery::Berry);
        } else {
            // Only 28 gets here: six bare upright stems without heads.
            for (int k = 0; k < 6; ++k) {
                float x = rng.Range(-8, 8), z = rng.Range(-8, 8), h = rng.Range(30, 44);
                AddCylinder(m, Translate(x, 0, z), 1.6f, 1.3f, h, S(Scenery::Reed), 6);
            }
        }
        char name[64];
        std::snprintf(name, sizeof name, "DATA/LEVELDATA/Envir_Shadow_%02d.X", i);
        WriteModel(ctx, name, m);
    }
}

} // namespace

// The three groups share no random state, so their order has no effect on the shape of a model.
void WriteSceneryModels(Context& ctx)
{
    WriteWater(ctx);
    WriteStatics(ctx);
    WriteShadowCasters(ctx);
}

} // namespace datagen
