#pragma once
// Body pieces the insects and the bosses share: eyes, antennae, jaws, legs, shells, the long
// bodies of the flyers and their wings. Colours are cells of an atlas (the insects' by default).
#include "tools/datagen/Atlases.h"
#include "tools/datagen/MeshBuilder.h"

namespace datagen {

inline UvRect I(int cell) { return CellUv(Insect::Atlas(), cell); }

// A pair of eyes either side of x 0 around the given point, `apart` from each other.
void Eyes(MeshBuilder& m, Vec3 at, float apart, float r, int cell, const Atlas& atlas = Insect::Atlas());
// Two antennae from a point, pointing ahead along z (dir -1 or +1).
void Antennae(MeshBuilder& m, Vec3 root, float apart, float dir, float length, int cell = Insect::Antenna,
              const Atlas& atlas = Insect::Atlas());
void Mandibles(MeshBuilder& m, Vec3 at, float dir, int cell = Insect::Mandible, const Atlas& atlas = Insect::Atlas());
// `count` legs on one side (side -1 or +1), the first rooted at root (x as a width), then
// every zStep further back along +z; each reaches `reach` sideways and lifts `knee`.
void Legs(MeshBuilder& m, float side, int count, Vec3 root, float zStep, float reach, float knee, int cell,
          float thickness = 1.0f, const Atlas& atlas = Insect::Atlas());
void SnailShell(MeshBuilder& m, Vec3 centre, float r, int cell, const Atlas& atlas = Insect::Atlas());
// The snail's foot, head and eye stalks, along +z, scaled by `scale` about the origin.
void SnailBody(MeshBuilder& m, float scale, int cell, int eyeCell, const Atlas& atlas = Insect::Atlas());
// Segments behind the origin (along -z), the rear ones smaller; little legs under each.
void CaterpillarSegments(MeshBuilder& m, int count, float radius, float scale, int cellA, int cellB, int legCell,
                         const Atlas& atlas = Insect::Atlas());
// A dragonfly's head (at -z), thorax and long abdomen, scaled about the origin.
void DragonflyBody(MeshBuilder& m, float scale, int cell, int eyeCell, int tailCell, const Atlas& atlas = Insect::Atlas());
// A fat fly hanging below its wings (which hinge at the origin), scaled about the origin.
void FlyBody(MeshBuilder& m, float scale, int bodyCell, int stripeCell, int eyeCell, int legCell,
             const Atlas& atlas = Insect::Atlas());
// A flat, two-sided wing from the body out to x = side * length, centred at z.
void FlatWing(MeshBuilder& m, float side, float length, float width, float z, float y, int wingCell);
void ButterflyWing(MeshBuilder& m, float side, float scale, int wingCell);

} // namespace datagen
