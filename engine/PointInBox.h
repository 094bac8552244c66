#pragma once
// The inclusive box test of the hit tests: a point on a face, an edge or a corner is inside.

int PointInBox(float lowX, float lowY, float lowZ, float highX, float highY, float highZ, float x, float y, float z);
