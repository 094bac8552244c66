/*
 * Appends body pieces, made of simple solids, to the mesh part the caller has open; nothing here
 * begins a part or writes a model. Eyes, antennae, jaws and the bodies make both sides in one call
 * by mirroring x, while Legs and the wings take a side, so a caller can put each side in its own
 * moving part. The body pieces with a scale s multiply positions and radii alike, which keeps
 * their proportions about the origin. The wings take their cells from Wing::Atlas, so their part
 * must be opened with that texture.
 */
#include "tools/datagen/InsectParts.h"

#include "tools/datagen/Solids.h"

#include <cmath>

namespace datagen {

void Eyes(MeshBuilder& m, Vec3 at, float apart, float r, int cell, const Atlas& atlas)
{
    // The distance is between centres: 4 around x 0 puts the eyes at -2 and 2.
    for (float side : {-1.0f, 1.0f})
        AddSphere(m, Translate(at.x + side * apart / 2, at.y, at.z), r, CellUv(atlas, cell), 8, 6);
}

void Antennae(MeshBuilder& m, Vec3 root, float apart, float dir, float length, int cell, const Atlas& atlas)
{
    for (float side : {-1.0f, 1.0f}) {
        Vec3 a = root + Vec3{side * apart / 2, 0, 0};
        AddTube(m, Identity(),
                {a, a + Vec3{side * length * 0.25f, length * 0.45f, dir * length * 0.35f},
                 a + Vec3{side * length * 0.5f, length * 0.7f, dir * length * 0.75f}},
                0.45f, 0.3f, CellUv(atlas, cell), 4);
        // The bead sits on the tube's last point, so the two offsets must change together. With
        // length 10 and dir -1 the tip is 5 out, 7 up and 7.5 towards -z.
        AddSphere(m, Translate(a + Vec3{side * length * 0.5f, length * 0.7f, dir * length * 0.75f}), 0.8f,
                  CellUv(atlas, cell), 6, 4);
    }
}

void Mandibles(MeshBuilder& m, Vec3 at, float dir, int cell, const Atlas& atlas)
{
    // Each jaw bows out to 3.5 from the middle, then hooks in to 1.2. The sizes are fixed and do
    // not follow the head's.
    for (float side : {-1.0f, 1.0f})
        AddTube(m, Identity(), {at + Vec3{side * 2.5f, 0, 0}, at + Vec3{side * 3.5f, -0.5f, dir * 3}, at + Vec3{side * 1.2f, -1, dir * 5}},
                1.0f, 0.4f, CellUv(atlas, cell), 5);
}

void Legs(MeshBuilder& m, float side, int count, Vec3 root, float zStep, float reach, float knee, int cell, float thickness,
          const Atlas& atlas)
{
    for (int k = 0; k < count; ++k) {
        float z = root.z + zStep * static_cast<float>(k);
        // Front legs reach forward, hind legs back.
        float spread = (static_cast<float>(k) - (count - 1) / 2.0f) * zStep * 0.6f;
        // Side mirrors x only. For three legs with zStep 8, spread is -4.8, 0 and 4.8, so the
        // front foot lands 6.72 ahead of its hip and the middle one level with it.
        Vec3 hip{side * root.x, root.y, z};
        Vec3 kneePoint{side * (root.x + reach * 0.45f), root.y + knee, z + spread * 0.6f};
        // The foot's height is fixed just above y 0 whatever the root's height, so the model has
        // to stand on y 0.
        Vec3 foot{side * (root.x + reach), 0.5f, z + spread * 1.4f};
        AddTube(m, Identity(), {hip, kneePoint, foot}, 1.3f * thickness, 0.6f * thickness, CellUv(atlas, cell), 5);
    }
}

void SnailShell(MeshBuilder& m, Vec3 centre, float r, int cell, const Atlas& atlas)
{
    // Narrower across than it is high and long: r 10 gives half-extents of 8, 10 and 10.
    AddEllipsoid(m, Translate(centre), {r * 0.8f, r, r}, CellUv(atlas, cell), 14, 10);
    // The spiral shows on both sides.
    for (float side : {-1.0f, 1.0f})
        AddDisc(m, Chain(RotateZ(side * Pi / 2), Translate(centre + Vec3{side * r * 0.72f, 0, 0})), r * 0.75f, CellUv(atlas, cell), 20);
    AddTorus(m, Chain(RotateZ(Pi / 2), Translate(centre)), r * 0.62f, r * 0.25f, CellUv(atlas, cell), 20, 8);
}

void SnailBody(MeshBuilder& m, float s, int cell, int eyeCell, const Atlas& atlas)
{
    // The centre's height equals the vertical half-extent, so the foot's underside rests on y 0 at
    // any scale.
    AddEllipsoid(m, Translate(0, 3.5f * s, 2 * s), Vec3{6, 3.5f, 18} * s, CellUv(atlas, cell), 14, 8);
    AddTube(m, Identity(), {Vec3{0, 3, 12} * s, Vec3{0, 7, 16} * s, Vec3{0, 8, 19} * s}, 3.2f * s, 2.6f * s, CellUv(atlas, cell), 8);
    for (float side : {-1.0f, 1.0f}) {
        AddTube(m, Identity(), {Vec3{side * 1.5f, 9, 19} * s, Vec3{side * 3, 14, 21} * s, Vec3{side * 3.5f, 17, 22} * s}, 0.7f * s,
                0.5f * s, CellUv(atlas, cell), 5);
        // Centred half a unit above the stalk's end, with a larger radius, so the eye covers the
        // tip.
        AddSphere(m, Translate(Vec3{side * 3.5f, 17.5f, 22} * s), 1.3f * s, CellUv(atlas, eyeCell), 6, 4);
    }
}

void CaterpillarSegments(MeshBuilder& m, int count, float radius, float s, int cellA, int cellB, int legCell,
                         const Atlas& atlas)
{
    for (int k = 0; k < count; ++k) {
        // Each segment loses 8% of the first one's radius: 6, 5.52, 5.04, 4.56. The factor turns
        // negative at k = 13, so count must not exceed 13.
        float r = radius * (1.0f - 0.08f * static_cast<float>(k)) * s;
        float z = (-2 - 8.0f * static_cast<float>(k)) * s;
        // Lifting the centre by its own radius plus one unit keeps the undersides level while the
        // tops slope down to the rear.
        AddSphere(m, Translate(0, r + 1 * s, z), r, CellUv(atlas, k % 2 ? cellB : cellA), 12, 8);
        for (float side : {-1.0f, 1.0f})
            AddCylinder(m, Translate(side * r * 0.6f, 0, z), 0.9f * s, 0.7f * s, 2 * s, CellUv(atlas, legCell), 5);
    }
}

void DragonflyBody(MeshBuilder& m, float s, int cell, int eyeCell, int tailCell, const Atlas& atlas)
{
    for (float side : {-1.0f, 1.0f})
        AddSphere(m, Translate(Vec3{side * 2.8f, 1, -14} * s), 3.4f * s, CellUv(atlas, eyeCell), 10, 7);
    AddEllipsoid(m, Translate(Vec3{0, 0, -11} * s), Vec3{3, 3, 3} * s, CellUv(atlas, cell), 10, 6);
    AddEllipsoid(m, Translate(Vec3{0, 0, -4} * s), Vec3{4.2f, 4.5f, 6.5f} * s, CellUv(atlas, cell), 12, 8);
    std::vector<Vec3> tail;
    // At scale 1 the tail runs from z 2, inside the thorax, to z 35, sagging 2.4 on the way.
    for (int k = 0; k <= 6; ++k)
        tail.push_back(Vec3{0, -0.4f * static_cast<float>(k), 2 + 5.5f * static_cast<float>(k)} * s);
    AddTube(m, Identity(), tail, 2.2f * s, 1.2f * s, CellUv(atlas, tailCell), 8);
}

void FlyBody(MeshBuilder& m, float s, int bodyCell, int stripeCell, int eyeCell, int legCell, const Atlas& atlas)
{
    // The abdomen's top just reaches y 0, the height of the wing hinge.
    AddEllipsoid(m, Translate(Vec3{0, -8, 2} * s), Vec3{9, 8, 12} * s, CellUv(atlas, stripeCell), 14, 9);
    AddEllipsoid(m, Translate(Vec3{0, -5, -9} * s), Vec3{7, 6, 6} * s, CellUv(atlas, bodyCell), 12, 8);
    for (float side : {-1.0f, 1.0f}) {
        AddSphere(m, Translate(Vec3{side * 4.5f, -4, -13} * s), 3.6f * s, CellUv(atlas, eyeCell), 10, 7);
        for (int leg = 0; leg < 3; ++leg) {
            // Already scaled here, which is why z is added after the other offsets are multiplied
            // by s; moving it inside would scale it twice.
            float z = (-6 + 5.0f * static_cast<float>(leg)) * s;
            AddTube(m, Identity(), {Vec3{side * 4, -12, 0} * s + Vec3{0, 0, z}, Vec3{side * 8, -15, 0} * s + Vec3{0, 0, z},
                                    Vec3{side * 9, -19, 1} * s + Vec3{0, 0, z}},
                    0.8f * s, 0.5f * s, CellUv(atlas, legCell), 4);
        }
    }
}

void FlatWing(MeshBuilder& m, float side, float length, float width, float z, float y, int wingCell)
{
    // The ellipse's centre is half its length plus 1 from the axis, so the wing leaves a small gap
    // at the hinge: length 30 spans x 1 to 31.
    std::vector<Vec2> outline = EllipseOutline(length / 2, width, 16, side * (1 + length / 2), z);
    AddFlatShape(m, Translate(0, y, 0), outline, CellUv(Wing::Atlas(), wingCell, 0.04f), true);
}

void ButterflyWing(MeshBuilder& m, float side, float s, int wingCell)
{
    std::vector<Vec2> front = EllipseOutline(11 * s, 9 * s, 16, side * 12 * s, -4 * s);
    std::vector<Vec2> hind = EllipseOutline(8 * s, 7 * s, 14, side * 9 * s, 7 * s);
    // The wings overlap near z 0 to 5 at scale 1; the different heights keep them from lying in
    // one plane and flickering.
    AddFlatShape(m, Translate(0, 0.3f, 0), front, CellUv(Wing::Atlas(), wingCell, 0.04f), true);
    AddFlatShape(m, Translate(0, 0.1f, 0), hind, CellUv(Wing::Atlas(), wingCell, 0.04f), true);
}

} // namespace datagen
