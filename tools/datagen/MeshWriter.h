#pragma once
// Turns a built model into the bytes of a ".mes" file: subsets in order, attach points last,
// materials shared by texture and kind, and bounds computed from the geometry.
#include "tools/datagen/MeshBuilder.h"

#include <string>

namespace datagen {

std::string SerializeMesh(const MeshBuilder& mesh);

} // namespace datagen
