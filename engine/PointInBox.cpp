/*
 * Rejects the point at the first axis, z then x then y, whose range excludes it.
 */
#include "engine/PointInBox.h"

int PointInBox(float lowX, float lowY, float lowZ, float highX, float highY, float highZ, float x, float y, float z)
{
    if (z < lowZ || z > highZ)
        return 0;
    if (x < lowX || x > highX)
        return 0;
    if (y < lowY || y > highY)
        return 0;
    return 1;
}
