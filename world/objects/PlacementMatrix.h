#pragma once
// The world matrix of a placement, shared by both layers' objects:
// RotationX x RotationY x RotationZ x Translation.
#include "platform/mathx/Matrix.h"

mathx::Matrix PlacementMatrix(const mathx::Vector3& rotation, const mathx::Vector3& position);
