// The models: the file structure the loader trusts, bounds true to the geometry, faces wound
// outward, and what the game's code needs of each model (parts, attach points, sizes, heights).
#include "GeneratedSet.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

using namespace datagentest;

namespace {

// Heights are in model units above the ground. The tests turn them into overlap checks: a part
// counts as reachable when its vertical distance from the bee or a shot is less than the sum of
// the two radii. The two shot heights bracket the flight of the bee's shots, so meeting either is
// enough, while the hover height is added to a flyer's own part centre.
constexpr float BeeHeight = 25, ShotHeightLow = 22, ShotHeightHigh = 24, HoverHeight = 40;

// Turns the file list into names that Model() accepts: "DATA/Player/Bee_01.mes" loses its last
// three characters and gains "X", giving "DATA/Player/Bee_01.X". The length test comes first
// because size() - 4 is unsigned and would wrap on a shorter name. The extension is compared with
// case, so only a lower-case ".mes" is picked up.
std::vector<std::string> AllModelFiles()
{
    std::vector<std::string> out;
    for (const std::string& f : Files())
        if (f.size() > 4 && f.compare(f.size() - 4, 4, ".mes") == 0)
            out.push_back(f.substr(0, f.size() - 3) + "X");
    return out;
}

// Attach points are the subsets that follow the drawn parts, and their bounds carry the key as the
// id. Duplicates are kept, so {4, 4} means two points with key 4, and a model without attach
// points gives an empty list.
std::vector<int> Keys(const MeshFileData& m)
{
    std::vector<int> keys;
    for (size_t s = DrawnParts(m); s < m.subsets.size(); ++s)
        keys.push_back(m.subsetBounds[s].id);
    // Sorting lets the tests compare with a fixed list whatever order the points have in the file.
    std::sort(keys.begin(), keys.end());
    return keys;
}

// The index runs over all subsets, attach points included: the bee's muzzles are read as parts 3
// and 4. at() throws on a bad index instead of reading past the end. The reference points into m,
// so it must not outlive the model; keep the model in a variable before holding on to a part.
const MeshBounds& Part(const MeshFileData& m, size_t i) { return m.subsetBounds.at(i); }

// Reads the model on each call, so tests that need the radius in a loop fetch it once beforehand.
float BeeRadius() { return Model("DATA/Player/Bee_01.X").bounds.radius; }

// A sphere part at this height meets a shot (radius 1) flying at the bee's shot heights.
bool ReachesShotHeight(float centreY, float radius)
{
    // The 1 is the shot's radius. For a part of radius 10 the centre must lie strictly between 11
    // and 35: 22 - 11 at the low end and 24 + 11 at the high end.
    return std::abs(centreY - ShotHeightLow) < radius + 1 || std::abs(centreY - ShotHeightHigh) < radius + 1;
}

// Recomputes the bounds from the vertices and compares them with the stored ones. The centre is
// the middle of the box, not the mean of the vertices, and the radius is the distance from there
// to the farthest vertex, which can be less than half the box's diagonal.
void ExpectBoundsOf(const std::vector<const MeshVertex*>& vs, const MeshBounds& b, const std::string& what)
{
    // The next line reads vs[0], so an empty list must stop here. A fatal assertion leaves only
    // this helper; the calling test carries on.
    ASSERT_FALSE(vs.empty()) << what;
    // Both corners start from the first vertex rather than from zero, or a part lying wholly to
    // one side of the origin would get a box stretched to reach it.
    float lo[3] = {vs[0]->x, vs[0]->y, vs[0]->z}, hi[3] = {lo[0], lo[1], lo[2]};
    for (const MeshVertex* v : vs) {
        const float p[3] = {v->x, v->y, v->z};
        for (int k = 0; k < 3; ++k) {
            lo[k] = std::min(lo[k], p[k]);
            hi[k] = std::max(hi[k], p[k]);
        }
    }
    EXPECT_NEAR(b.lowX, lo[0], 1e-3f) << what;
    EXPECT_NEAR(b.lowY, lo[1], 1e-3f) << what;
    EXPECT_NEAR(b.lowZ, lo[2], 1e-3f) << what;
    EXPECT_NEAR(b.highX, hi[0], 1e-3f) << what;
    EXPECT_NEAR(b.highY, hi[1], 1e-3f) << what;
    EXPECT_NEAR(b.highZ, hi[2], 1e-3f) << what;
    EXPECT_NEAR(b.centreX, (lo[0] + hi[0]) / 2, 1e-3f) << what;
    EXPECT_NEAR(b.centreY, (lo[1] + hi[1]) / 2, 1e-3f) << what;
    EXPECT_NEAR(b.centreZ, (lo[2] + hi[2]) / 2, 1e-3f) << what;
    // Distances are taken from the stored centre, already checked above, and get a looser
    // tolerance because the centre's own small error carries over into them.
    float r = 0;
    for (const MeshVertex* v : vs)
        r = std::max(r, std::hypot(v->x - b.centreX, v->y - b.centreY, v->z - b.centreZ));
    EXPECT_NEAR(b.radius, r, 1e-2f) << what;
}

} // namespace

// Runs over every model in the set, so a new model is covered without being listed here. The
// ASSERT checks guard the indexing that follows them; when one fails in this body, the test ends
// and later models are not looked at.
TEST(Models, RecordsBoundsAndWindingAreSound)
{
    for (const std::string& name : AllModelFiles()) {
        SCOPED_TRACE(name);
        MeshFileData m = Model(name);
        ASSERT_FALSE(m.subsets.empty());
        // Face indices are 16 bits wide. With 65535 vertices the highest index is 65534, which
        // still fits.
        EXPECT_LE(m.vertices.size(), 65535u);
        EXPECT_GE(DrawnParts(m), 1u);
        std::vector<const MeshVertex*> all;
        for (size_t s = 0; s < m.subsets.size(); ++s) {
            const MeshSubset& sub = m.subsets[s];
            const size_t faces = m.header.faceCount; // a packed field: read it by value
            // The casts widen the sum before it is compared, so a huge start plus a count cannot
            // wrap round to a small number. Both ranges must hold before the loops below use them
            // to index faces and vertices.
            ASSERT_LE(static_cast<size_t>(sub.firstFace) + sub.faceCount, faces);
            ASSERT_LE(static_cast<size_t>(sub.firstVertex) + sub.vertexCount, m.vertices.size());
            int kind = m.materials[m.materialIndices[s]].kind;
            EXPECT_TRUE(kind >= 0 && kind <= 4);
            if (s >= DrawnParts(m)) {
                // Attach points: no faces, the key as the id, the muzzle as the centre.
                EXPECT_EQ(sub.faceCount, 0u);
                EXPECT_TRUE(m.subsetBounds[s].id == 3 || m.subsetBounds[s].id == 4) << "attach key " << m.subsetBounds[s].id;
                // A point has a box of no size, so its low and high corners equal the centre
                // exactly; one low and one high coordinate are sampled.
                EXPECT_EQ(m.subsetBounds[s].lowX, m.subsetBounds[s].centreX);
                EXPECT_EQ(m.subsetBounds[s].highY, m.subsetBounds[s].centreY);
                continue;
            }
            EXPECT_GT(sub.faceCount, 0u) << "subset " << s;
            // Pointers into m.vertices, valid because the model is not changed while they are in
            // use.
            std::vector<const MeshVertex*> own;
            for (uint32_t v = sub.firstVertex; v < sub.firstVertex + sub.vertexCount; ++v)
                own.push_back(&m.vertices[v]);
            // Only drawn parts get this far, so the whole-model bounds checked at the end leave
            // the attach points out.
            all.insert(all.end(), own.begin(), own.end());
            ExpectBoundsOf(own, m.subsetBounds[s], "subset " + std::to_string(s));
            // Bad faces are counted and reported once per subset, so a part turned inside out
            // gives one message instead of one per triangle.
            int inward = 0;
            for (uint32_t f = sub.firstFace; f < sub.firstFace + sub.faceCount; ++f) {
                const MeshVertex* v[3];
                for (int k = 0; k < 3; ++k) {
                    // Indices count from the start of the model's vertex list, not from the
                    // subset's first vertex: a subset with first vertex 8 and 4 vertices may use 8
                    // to 11 only.
                    uint16_t i = m.indices[f * 3 + k];
                    ASSERT_GE(i, sub.firstVertex) << "subset " << s;
                    ASSERT_LT(i, sub.firstVertex + sub.vertexCount) << "subset " << s;
                    v[k] = &m.vertices[i];
                }
                // The cross product of the edges from corner 0 to corners 1 and 2 gives the side
                // the winding faces. For corners (0,0,0), (0,0,1), (1,0,0) it is (0,1,0), so the
                // face looks up.
                float ux = v[1]->x - v[0]->x, uy = v[1]->y - v[0]->y, uz = v[1]->z - v[0]->z;
                float wx = v[2]->x - v[0]->x, wy = v[2]->y - v[0]->y, wz = v[2]->z - v[0]->z;
                float cx = uy * wz - uz * wy, cy = uz * wx - ux * wz, cz = ux * wy - uy * wx;
                float nx = v[0]->nx + v[1]->nx + v[2]->nx, ny = v[0]->ny + v[1]->ny + v[2]->ny, nz = v[0]->nz + v[1]->nz + v[2]->nz;
                // The product with the summed corner normals is positive when winding and normals
                // agree. In the example above, three normals of (0,1,0) give 3. A face without
                // area gives 0 and is counted as bad too.
                if (cx * nx + cy * ny + cz * nz <= 0)
                    ++inward;
            }
            EXPECT_EQ(inward, 0) << "subset " << s << " has faces wound against their normals";
            for (const MeshVertex* v : own)
                EXPECT_NEAR(std::hypot(v->nx, v->ny, v->nz), 1.0f, 1e-3f);
        }
        ExpectBoundsOf(all, m.bounds, "whole model");
    }
}

TEST(Models, BeeIsSizedAndArmedForPlay)
{
    MeshFileData bee = Model("DATA/Player/Bee_01.X");
    // Five subsets with exactly three drawn make subsets 3 and 4 the muzzles read below; the fatal
    // check keeps those reads in range.
    ASSERT_GE(bee.subsets.size(), 5u);
    EXPECT_EQ(DrawnParts(bee), 3u);
    // Other tests take their reach from this radius through BeeRadius(), so resizing the bee also
    // shifts the limits that enemies must meet.
    EXPECT_GE(bee.bounds.radius, 22.0f);
    EXPECT_LE(bee.bounds.radius, 25.0f);
    // Wings along -x and +x, hinged at the z axis; muzzles ahead on +z, above the ground.
    EXPECT_LE(Part(bee, 1).highX, 2.5f);
    // With the hinge near x 0, the wing has to reach well out to its own side; the small overlap
    // past the axis allowed above hides the joint with no gap.
    EXPECT_LT(Part(bee, 1).lowX, -15.0f);
    EXPECT_GE(Part(bee, 2).lowX, -2.5f);
    EXPECT_GT(Part(bee, 2).highX, 15.0f);
    for (size_t s : {3u, 4u}) {
        EXPECT_GT(Part(bee, s).centreZ, 5.0f);
        // The muzzle's height is relative to the bee's centre, so at height 25 its own y may go
        // down to -24.
        EXPECT_GE(BeeHeight + Part(bee, s).centreY, 1.0f);
    }
    EXPECT_EQ(bee.materials[bee.materialIndices[1]].kind, 2); // wings blend
    EXPECT_GE(DrawnParts(Model("DATA/Player/Bee_Arming_01.X")), 5u);

    MeshFileData droids = Model("DATA/Player/Player_Rep_01.X");
    ASSERT_GE(DrawnParts(droids), 2u);
    // Each droid sits 17 to 19 units from the middle along x; abs() accepts either side.
    for (size_t s : {0u, 1u}) {
        EXPECT_NEAR(std::abs(Part(droids, s).centreX), 18.0f, 1.0f);
        EXPECT_EQ(droids.materials[droids.materialIndices[s]].kind, 3);
    }
    MeshFileData crash = Model("DATA/Player/Player_Debr_01.X");
    ASSERT_GE(DrawnParts(crash), 14u);
    // The comparison adds 1 for each piece whose centre is above the origin, and at least 12 of
    // the 14 must be. Each piece must also lie more than 4 units out, so that it has a direction
    // away from the centre.
    int upward = 0;
    for (size_t s = 0; s < 14; ++s) {
        upward += Part(crash, s).centreY > 0;
        EXPECT_GT(std::hypot(Part(crash, s).centreX, Part(crash, s).centreY, Part(crash, s).centreZ), 4.0f);
    }
    EXPECT_GE(upward, 12);
}

TEST(Models, ShotsDebrisBonusesAndGauge)
{
    for (const char* name : {"DATA/SFX/missile.X", "DATA/SFX/plasma.X"}) {
        MeshFileData m = Model(name);
        // The part index is the shot type, so the count is exact. Types 0 to 3 get the extra
        // length check, where a shot as wide as it is long still passes.
        ASSERT_EQ(DrawnParts(m), 8u) << name;
        for (size_t t = 0; t < 8; ++t) {
            const MeshBounds& b = Part(m, t);
            // The geometry must be centred on the model's origin to within 2 units, or the visible
            // shot would sit beside the position it is placed at.
            EXPECT_LT(std::hypot(b.centreX, b.centreY, b.centreZ), 2.0f) << name << " type " << t;
            if (t < 4) { // the bee's shots are long along +z
                EXPECT_GE(b.highZ - b.lowZ, b.highX - b.lowX) << name << " type " << t;
            }
        }
    }
    MeshFileData debris = Model("DATA/SFX/Debris.X");
    ASSERT_GE(DrawnParts(debris), 22u);
    // The allowed offset grows with the piece: one of radius 4 may be centred less than 1 unit
    // from the origin. A piece turning about the origin then tumbles in place instead of circling
    // it.
    for (size_t s = 0; s < DrawnParts(debris); ++s)
        EXPECT_LT(std::hypot(Part(debris, s).centreX, Part(debris, s).centreY, Part(debris, s).centreZ),
                  0.25f * Part(debris, s).radius) << "piece " << s;
    MeshFileData bonus = Model("DATA/Player/Bonus.X");
    ASSERT_EQ(DrawnParts(bonus), 14u);
    // The part index is the bonus kind, counted from 1; part 0 is not measured here.
    for (size_t k = 1; k <= 13; ++k) {
        EXPECT_GT(Part(bonus, k).radius, 3.5f) << "kind " << k;
        EXPECT_LT(Part(bonus, k).radius, 6.0f) << "kind " << k;
        EXPECT_LT(std::hypot(Part(bonus, k).centreX, Part(bonus, k).centreY, Part(bonus, k).centreZ), 1.0f) << "kind " << k;
    }
    MeshFileData pill = Model("DATA/Player/Pilule_01.X");
    ASSERT_GE(DrawnParts(pill), 4u);
    // The length comes from the first fill, and the other three parts are held to it. At length 10
    // the frames span x -5 to 5 and the fills 0 to 10. Starting at 0 means that scaling a fill
    // along x keeps its left end in place.
    float length = Part(pill, 1).highX - Part(pill, 1).lowX;
    for (size_t frame : {0u, 2u}) {
        EXPECT_NEAR(Part(pill, frame).lowX, -length / 2, 1e-3f);
        EXPECT_NEAR(Part(pill, frame).highX, length / 2, 1e-3f);
    }
    for (size_t fill : {1u, 3u}) {
        EXPECT_NEAR(Part(pill, fill).lowX, 0, 1e-3f);
        EXPECT_NEAR(Part(pill, fill).highX, length, 1e-3f);
    }
}

// The cell is 400 by 400 with its origin in the middle of the near edge: x runs from -200 to 200,
// z from 0 to 400.
TEST(Models, ShadowPlaneIsTheCellQuad)
{
    MeshFileData plane = Model("DATA/LevelData/ShPlane.X");
    ASSERT_EQ(plane.vertices.size(), 4u);
    for (const MeshVertex& v : plane.vertices) {
        EXPECT_EQ(v.y, 0.0f);
        EXPECT_TRUE(v.x == -200 || v.x == 200);
        EXPECT_TRUE(v.z == 0 || v.z == 400);
        // u grows with x, while v runs against z: the far edge (z 400) has v 0 and the near edge
        // (z 0) has v 1.
        EXPECT_FLOAT_EQ(v.u, (v.x + 200) / 400);
        EXPECT_FLOAT_EQ(v.v, (400 - v.z) / 400);
        EXPECT_GT(v.ny, 0.99f);
    }
}

// The editor draws its markers with the colour swatch: each must show the colour the editor
// tells it apart by, sampled where its texture coordinates point (the mean over its vertices).
TEST(Models, EditorMarkersShowTheirOwnColoursFromTheSwatch)
{
    const struct {
        const char* model;
        int channel; // 0 red, 1 green, 2 blue
    } markers[] = {
        {"DATA/Sistem/Pointer.x", 0},
        {"DATA/LevelData/CellPointer.x", 2},
        {"DATA/LevelData/CellSelect.x", 1},
    };
    Picture swatch = Texture("DATA/LevelData/Color.dds");
    // An undecoded picture would leave no texels to sample and give the clamps below an upper
    // limit of -1.
    ASSERT_GT(swatch.width, 0);
    for (const auto& marker : markers) {
        SCOPED_TRACE(marker.model);
        MeshFileData m = Model(marker.model);
        // Without vertices the mean would stay 0, which the upper limits on the other two channels
        // would accept.
        ASSERT_FALSE(m.vertices.empty());
        for (size_t s = 0; s < m.subsets.size(); ++s)
            EXPECT_EQ(TextureOf(m, s), "DATA/LevelData/Color.dds");
        float mean[3] = {0, 0, 0};
        for (const MeshVertex& v : m.vertices) {
            // Nearest texel, without filtering. In a swatch 64 wide, u 0.5 gives column 32, and u
            // 1 gives 64, which is clamped to 63. Coordinates outside 0 to 1 stick to the edge
            // rather than wrap.
            int x = std::clamp(static_cast<int>(v.u * swatch.width), 0, swatch.width - 1);
            int y = std::clamp(static_cast<int>(v.v * swatch.height), 0, swatch.height - 1);
            for (int c = 0; c < 3; ++c)
                mean[c] += swatch.rgba[(static_cast<size_t>(y) * swatch.width + x) * 4 + c] / 255.0f / m.vertices.size();
        }
        // The marker's own channel must be nearly full and the other two low, so a white or grey
        // area fails as surely as a wrong hue.
        for (int c = 0; c < 3; ++c) {
            if (c == marker.channel) {
                EXPECT_GT(mean[c], 0.9f) << "channel " << c;
            } else {
                EXPECT_LT(mean[c], 0.3f) << "channel " << c;
            }
        }
    }
}

TEST(Models, FlowersOfferAHeadAtShotHeight)
{
    const float beeRadius = BeeRadius();
    for (int f = 1; f <= 11; ++f) {
        std::string name = "DATA/ENEMY/flower_" + Two(f) + ".X";
        SCOPED_TRACE(name);
        MeshFileData m = Model(name);
        ASSERT_GE(DrawnParts(m), 3u);
        // Part 0 is the head, part 1 must carry a different texture, and the parts from 2 on are
        // petals.
        const MeshBounds& head = Part(m, 0);
        // The game hits the head as a sphere of radius 10 around its centre.
        EXPECT_TRUE(ReachesShotHeight(head.centreY, 10));
        // Only the height difference counts here. For a bee of radius 22 the head's centre must be
        // less than 32 away from height 25.
        EXPECT_LT(std::abs(head.centreY - BeeHeight), beeRadius + 10);
        EXPECT_NE(TextureOf(m, 1), TextureOf(m, 0));
        for (size_t p = 2; p < DrawnParts(m); ++p) {
            EXPECT_GT(Part(m, p).centreY, 0.0f);
            // Measured in the ground plane, so a petal directly above or below the head's centre
            // fails; it needs a sideways direction from the head.
            EXPECT_GT(std::hypot(Part(m, p).centreX - head.centreX, Part(m, p).centreZ - head.centreZ), 2.0f) << "petal " << p;
        }
        // The flower must spread at least 12 to each side of the head's centre, a little beyond
        // the sphere of 10 that is hit.
        EXPECT_LE(m.bounds.lowX, head.centreX - 12);
        EXPECT_GE(m.bounds.highX, head.centreX + 12);
        EXPECT_LE(m.bounds.lowZ, head.centreZ - 12);
        EXPECT_GE(m.bounds.highZ, head.centreZ + 12);
    }
}

TEST(Models, PlantsMeetTheBeeAndItsShots)
{
    const float beeRadius = BeeRadius();
    for (int k = 1; k <= 10; ++k) {
        std::string name = "DATA/ENEMY/Mushroom_" + Two(k) + ".X";
        SCOPED_TRACE(name);
        MeshFileData m = Model(name);
        ASSERT_GE(DrawnParts(m), 2u);
        // Unlike the flowers, the cap is tested with its own radius from the model.
        EXPECT_TRUE(ReachesShotHeight(Part(m, 0).centreY, Part(m, 0).radius));
        EXPECT_LT(std::abs(Part(m, 0).centreY - BeeHeight), beeRadius + Part(m, 0).radius);
        // For a bee of radius 22, the cap's top must lie between -7 and 47: the point 5 above it
        // then stays less than 27 from height 25.
        if (k <= 5) { // the bonus above a harmless cap must be within the bee's reach
            EXPECT_LT(std::abs(Part(m, 0).highY + 5 - BeeHeight), beeRadius + 5);
        }
        for (size_t p = 2; p < DrawnParts(m); ++p)
            EXPECT_GT(Part(m, p).centreY, 0.0f);
    }
    MeshFileData trap = Model("DATA/ENEMY/Flytrap_01.X");
    ASSERT_GE(DrawnParts(trap), 5u);
    // Part 1 is left out because it is not one of the frames; each frame has to be within the
    // shots' reach by itself.
    for (size_t s : {0u, 2u, 3u, 4u})
        EXPECT_TRUE(ReachesShotHeight(Part(trap, s).centreY, Part(trap, s).radius)) << "frame " << s;
    for (int k = 1; k <= 4; ++k)
        EXPECT_GE(DrawnParts(Model("DATA/ENEMY/Water_leaf_" + Two(k) + ".X")), 1u);
}

TEST(Models, WalkersFaceTheBeeAndCanBeHit)
{
    MeshFileData beetle = Model("DATA/ENEMY/BugEarth_01.X");
    ASSERT_GE(DrawnParts(beetle), 3u);
    EXPECT_EQ(Keys(beetle), std::vector<int>({4}));
    // The two limits work together: even at the lowest centre, 9, a radius of 15 lifts the
    // sphere's top to 24, the upper shot height.
    EXPECT_NEAR(Part(beetle, 0).centreY, 12, 3);
    EXPECT_GE(Part(beetle, 0).radius, 15.0f);
    for (const char* name : {"DATA/ENEMY/BugEarth_01.X", "DATA/ENEMY/earth_spider_01.X", "DATA/ENEMY/vodomer_01.X",
                             "DATA/ENEMY/water_bug.X", "DATA/ENEMY/EarthSpiderBoss.X"}) {
        SCOPED_TRACE(name);
        MeshFileData m = Model(name);
        // At least three drawn parts, so that the body (0) and the two leg sides (1 and 2) can be
        // read.
        ASSERT_GE(DrawnParts(m), 3u);
        ASSERT_GE(m.attachPointCount, 1u);
        // Legs of each side swing about the origin; the muzzles look down -z.
        EXPECT_LT(Part(m, 1).highX, 2.0f);
        EXPECT_GT(Part(m, 2).lowX, -2.0f);
        // Walkers carry key 4 alone. Their muzzles point to -z, opposite to the bee's, and sit at
        // least 1 above the ground.
        for (size_t s = DrawnParts(m); s < m.subsets.size(); ++s) {
            EXPECT_EQ(m.subsetBounds[s].id, 4);
            EXPECT_LT(m.subsetBounds[s].centreZ, 0.0f);
            EXPECT_GE(m.subsetBounds[s].centreY, 1.0f);
        }
        // Box hits: a generous part 0, and a world box (its top raised by 40) around the shots.
        EXPECT_GE(Part(m, 0).highX - Part(m, 0).lowX, 20.0f);
        EXPECT_GE(Part(m, 0).highZ - Part(m, 0).lowZ, 20.0f);
        EXPECT_LE(m.bounds.lowY, ShotHeightLow);
        // With the top raised by 40, the model itself only needs to reach y -16 for the box to
        // include height 24.
        EXPECT_GE(m.bounds.highY + 40, ShotHeightHigh);
    }
}

TEST(Models, CrawlersFacePlusZ)
{
    const float beeRadius = BeeRadius();
    for (const char* name : {"DATA/ENEMY/Snail_01.X", "DATA/ENEMY/caterpillar_01.X", "DATA/ENEMY/snail_boss.X",
                             "DATA/ENEMY/catelpillar_boss.X"}) {
        SCOPED_TRACE(name);
        MeshFileData m = Model(name);
        ASSERT_GE(DrawnParts(m), 2u);
        // The world box, its top raised by 20, holds the shots' heights.
        EXPECT_GE(m.bounds.highY, 10.0f);
        // Together with the check above, the raised box spans at least 22 to 30 and so holds both
        // shot heights.
        EXPECT_LE(m.bounds.lowY, ShotHeightLow);
        // The body must extend forward by more than half of what it extends back: with lowZ at
        // -20, highZ must exceed 10.
        EXPECT_GT(m.bounds.highZ, -m.bounds.lowZ * 0.5f);
        // The loop runs zero times for a crawler without attach points, which the exact key lists
        // below allow for one of the four.
        for (size_t s = DrawnParts(m); s < m.subsets.size(); ++s)
            EXPECT_GT(m.subsetBounds[s].centreZ, 0.0f);
        // A beaten crawler drops a bonus at part 0's box top + 5: within the bee's reach.
        EXPECT_LT(std::abs(Part(m, 0).highY + 5 - BeeHeight), beeRadius + 5);
    }
    EXPECT_EQ(Keys(Model("DATA/ENEMY/Snail_01.X")), std::vector<int>{});
    EXPECT_EQ(Keys(Model("DATA/ENEMY/caterpillar_01.X")), std::vector<int>({4}));
    EXPECT_EQ(Keys(Model("DATA/ENEMY/snail_boss.X")), std::vector<int>({4, 4}));
    EXPECT_EQ(Keys(Model("DATA/ENEMY/catelpillar_boss.X")), std::vector<int>({3, 4, 4}));
}

// The hover check takes the body's height relative to the flyer's origin: a body centred at y 0 is
// 16 above the upper shot height, so its radius must exceed 15.
TEST(Models, FlyersReachTheBeeFromTheirHoverHeight)
{
    for (const char* name : {"DATA/ENEMY/strekozoid_01.X", "DATA/ENEMY/strekozoid_02.X", "DATA/ENEMY/strekozoid_03.X",
                             "DATA/ENEMY/Bug_fly_01.X", "DATA/ENEMY/strekozoid_boss.X", "DATA/ENEMY/bug_fly_boss.x"}) {
        SCOPED_TRACE(name);
        MeshFileData m = Model(name);
        ASSERT_EQ(DrawnParts(m), 3u);
        // Wings along -x and +x near x = 0 (they turn about the z axis).
        EXPECT_LE(Part(m, 1).highX, 3.0f);
        EXPECT_LT(Part(m, 1).lowX, -10.0f);
        EXPECT_GE(Part(m, 2).lowX, -3.0f);
        EXPECT_GT(Part(m, 2).highX, 10.0f);
        // Hovering at 40, the body's sphere reaches the shots at the bee's height.
        EXPECT_LT(std::abs(HoverHeight + Part(m, 0).centreY - ShotHeightHigh), Part(m, 0).radius + 1);
        ASSERT_GE(m.attachPointCount, 1u);
        // The assertion above ensures there is an attach point, and attach points come last, so
        // back() is one of them. For the bosses this also means that key 3 is not the final entry.
        EXPECT_EQ(m.subsetBounds.back().id, 4);
    }
    EXPECT_EQ(Keys(Model("DATA/ENEMY/strekozoid_boss.X")), std::vector<int>({3, 4, 4}));
    EXPECT_EQ(Keys(Model("DATA/ENEMY/bug_fly_boss.x")), std::vector<int>({3, 4, 4}));
    // The butterflies are checked for their part count alone, with no demands on reach or attach
    // points.
    for (const char* name : {"DATA/ENEMY/buterfly01.X", "DATA/ENEMY/buterfly02.X"})
        EXPECT_EQ(DrawnParts(Model(name)), 3u) << name;
    EXPECT_GE(DrawnParts(Model("DATA/ENEMY/ladybug.X")), 1u);
}

TEST(Models, ShopPointAndShopModels)
{
    MeshFileData shop = Model("DATA/ENEMY/Shop.X");
    ASSERT_GE(DrawnParts(shop), 2u);
    // The model fills at least 380 of the cell's 400 units across.
    EXPECT_LE(shop.bounds.lowX, -190.0f);
    EXPECT_GE(shop.bounds.highX, 190.0f);
    EXPECT_LT(std::abs(Part(shop, 1).centreX), 0.5f);
    EXPECT_LT(std::abs(Part(shop, 1).centreZ), 0.5f);

    MeshFileData ship = Model("DATA/HUT/Shop_Ship_01.X");
    ASSERT_EQ(DrawnParts(ship), 2u);
    EXPECT_NEAR(ship.bounds.centreX, 0, 2);
    // The centre may lie between y 1 and 5, while x and z stay within 2 of the origin.
    EXPECT_NEAR(ship.bounds.centreY, 3, 2);
    EXPECT_NEAR(ship.bounds.centreZ, 0, 2);
    EXPECT_GT(ship.bounds.highX - ship.bounds.lowX, 7.0f);
    EXPECT_LT(ship.bounds.highX - ship.bounds.lowX, 14.0f);
    EXPECT_EQ(ship.materials[ship.materialIndices[1]].kind, 3);
    MeshFileData arming = Model("DATA/HUT/Shop_Arming_01.X");
    // The groups below cover parts 0 to 13. Each level is compared with the one before it inside
    // its group only, so part 5 is not held against part 4. The 5 percent steps compound: the
    // fifth level ends up more than 1.21 times the radius of the first.
    ASSERT_EQ(DrawnParts(arming), 14u);
    // Gauss gun 0..4, rocket system 5..8, machine gun 9..13: every level larger.
    for (auto [first, last] : {std::pair{0, 4}, std::pair{5, 8}, std::pair{9, 13}})
        for (int s = first + 1; s <= last; ++s)
            EXPECT_GT(Part(arming, s).radius, Part(arming, s - 1).radius * 1.05f) << "subset " << s;
}

TEST(Models, TerrainCoversItsCellAndEditorMarkersAreFlat)
{
    // Five sets of fourteen cells: twelve numbered ones such as "Level_1_Forv_01", and the two
    // named B1 and B2.
    for (int set = 1; set <= 5; ++set) {
        std::vector<std::string> names;
        for (int i = 1; i <= 12; ++i)
            names.push_back("DATA/LEVELDATA/Level_" + std::to_string(set) + "_Forv_" + Two(i) + ".X");
        names.push_back("DATA/LEVELDATA/Level_" + std::to_string(set) + "_B1.X");
        names.push_back("DATA/LEVELDATA/Level_" + std::to_string(set) + "_B2.X");
        for (const std::string& name : names) {
            SCOPED_TRACE(name);
            MeshFileData m = Model(name);
            EXPECT_EQ(m.attachPointCount, 0u);
            // The ground: the whole cell at y 0 (the play frame never clears colour). It is part
            // 0, except in the boss arena, where the opaque floor that hides most of it comes
            // first, so that the ground it covers is not shaded only to be painted over.
            bool arena = name.ends_with("_B1.X");
            const MeshBounds& ground = Part(m, arena ? 1 : 0);
            if (arena) {
                EXPECT_EQ(m.materials[m.materialIndices[0]].kind, 0) << "the floor laid before the ground is opaque";
                EXPECT_GT(Part(m, 0).lowY, 0.0f) << "and lies above it";
            }
            // Exact comparisons on purpose: neighbouring cells meet at these edges, and even a
            // small shortfall would open a gap.
            EXPECT_EQ(ground.lowX, -200.0f);
            EXPECT_EQ(ground.highX, 200.0f);
            EXPECT_EQ(ground.lowZ, 0.0f);
            EXPECT_EQ(ground.highZ, 400.0f);
            EXPECT_EQ(ground.lowY, 0.0f);
            EXPECT_EQ(ground.highY, 0.0f);
            // Scenery may overhang the ground by up to 5 units on either side.
            EXPECT_GE(m.bounds.lowX, -205.0f);
            EXPECT_LE(m.bounds.highX, 205.0f);
        }
    }
    // The cell frame has to match the ground's outline, but may be up to 3 units high.
    MeshFileData frame = Model("DATA/LevelData/CellPointer.x");
    EXPECT_NEAR(frame.bounds.lowX, -200, 1e-3f);
    EXPECT_NEAR(frame.bounds.highX, 200, 1e-3f);
    EXPECT_NEAR(frame.bounds.lowZ, 0, 1e-3f);
    EXPECT_NEAR(frame.bounds.highZ, 400, 1e-3f);
    EXPECT_LE(frame.bounds.highY - frame.bounds.lowY, 3.0f);
    MeshFileData select = Model("DATA/LevelData/CellSelect.x");
    EXPECT_LE(select.bounds.highY - select.bounds.lowY, 1.0f);
    EXPECT_LT(Model("DATA/Sistem/Pointer.x").bounds.radius, 30.0f);

    MeshFileData fallback = Model("data/sistem/Default_Mesh.X");
    EXPECT_EQ(DrawnParts(fallback), 4u);
    EXPECT_EQ(Keys(fallback), std::vector<int>({3, 4}));
    // Runs over the attach points as well as the drawn parts, since each subset has a material of
    // its own to look up.
    for (size_t s = 0; s < fallback.subsets.size(); ++s) {
        EXPECT_EQ(TextureOf(fallback, s), "DATA/sistem/Erorr_Texture.dds");
        EXPECT_EQ(fallback.materials[fallback.materialIndices[s]].kind, 0);
    }
}
