#pragma once
// ".mes" files for the loader tests: a small model built in memory, its bytes, and where
// each of its sections starts.
#include "engine/MeshReader.h"

#include <string>
#include <vector>

namespace meshtest {

// A square of two triangles per subset, side by side along x; subsets number of them, the
// last attachPoints of which are attach points; materials cycle through the kinds 0..4.
MeshFileData Model(int subsets = 2, int attachPoints = 0, int materials = 2);

std::string Bytes(const MeshFileData& m);

// Offsets of the sections in Bytes(m), in file order, each with its name.
struct Section {
    const char* name;
    size_t offset;
};
std::vector<Section> Sections(const MeshFileData& m);

} // namespace meshtest
