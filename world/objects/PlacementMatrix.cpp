/*
 * Vectors are rows, so the leftmost factor acts first: the object turns about its own origin and
 * is then moved.
 */
#include "world/objects/PlacementMatrix.h"

mathx::Matrix PlacementMatrix(const mathx::Vector3& rotation, const mathx::Vector3& position)
{
    mathx::Matrix m = mathx::Multiply(mathx::RotationX(rotation.x), mathx::RotationY(rotation.y));
    m = mathx::Multiply(m, mathx::RotationZ(rotation.z));
    return mathx::Multiply(m, mathx::Translation(position.x, position.y, position.z));
}
