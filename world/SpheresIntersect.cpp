/*
 * Compares squares, avoiding a square root: radii 1 and 2 at distance 3 give 9 > 9, hence 0.
 */
#include "world/SpheresIntersect.h"

int SpheresIntersect(float x1, float y1, float z1, float r1, float x2, float y2, float z2, float r2)
{
    float dx = x1 - x2, dy = y1 - y2, dz = z1 - z2;
    float r = r1 + r2;
    return r * r > dx * dx + dy * dy + dz * dz ? 1 : 0;
}
