#pragma once
// The data set under test: the one the build generated into the run directory. Files are read
// as the game reads them, with letters matched without regard to case, and decoded by the
// game's own readers (the mesh reader, the image decoders).
#include "engine/MeshReader.h"
#include "platform/gfx/Device.h"

#include <string>
#include <vector>

namespace datagentest {

// The directory holding the generated DATA/ and kvdata/.
const std::string& Root();
// Every file of the set, relative to Root().
const std::vector<std::string>& Files();

bool Exists(const std::string& gamePath);
std::string Read(const std::string& gamePath); // empty when missing

// A model as the game names it ("DATA/Player/Bee_01.X"), read from its ".mes" file.
MeshFileData Model(const std::string& modelName);
size_t DrawnParts(const MeshFileData& m);
std::string TextureOf(const MeshFileData& m, size_t subset);

// A picture decoded by the game's image decoder: its stored format and mip chain, and the
// top level as RGBA.
struct Picture {
    gfx::Format format = gfx::Format::Unknown;
    int width = 0, height = 0, levels = 0;
    size_t fileSize = 0, levelBytes = 0; // the file, and the bytes of all its levels
    std::vector<uint8_t> rgba;
};
Picture Texture(const std::string& path);

// n in two decimal digits, as the game numbers its files ("07").
std::string Two(int n);

} // namespace datagentest
