#pragma once
// The loose parts a breaking object throws: the pieces after its hittable parts, launched
// from where they sit on the model, then falling and tumbling about their own centres until
// they reach the ground, where they stay. Shared by the kinds that burst or break apart.
#include "world/objects/EnemyObject.h"

namespace ThrownPieces {

// The first piece: the part after the hittable ones, never past the part array.
int First(const EnemyObject& o);

// The burst of a plant or a flower: each piece shown and sent off from part 0's centre at
// (rand() mod 150) x 0.005 + 0.1 of its offset (z half as fast again), spinning half that
// forward or backward; it starts at its place on the model. Nothing moves yet.
void Burst(EnemyObject& o);

// One step of every piece still above the ground: gravity, motion, tumble, and its matrix.
// With shadows, a piece that drops below the ground in this step gets a blob shadow there
// (none when the shadow pool is full). Returns the number of pieces that moved.
int Fall(EnemyObject& o, float gravity, bool shadows);

} // namespace ThrownPieces
