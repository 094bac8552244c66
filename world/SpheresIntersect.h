#pragma once
// The sphere test of every hit and pick-up: 1 when (r1 + r2)^2 exceeds the squared distance
// of the centres, so spheres that only touch do not intersect.

int SpheresIntersect(float x1, float y1, float z1, float r1, float x2, float y2, float z2, float r2);
