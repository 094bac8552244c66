#pragma once
// The data set under test: the one the build generated into the run directory. Files are read
// as the game reads them, with letters matched without regard to case.
#include "tools/datagen/DdsReader.h"
#include "tools/datagen/MeshReader.h"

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
datagen::MeshFileData Model(const std::string& modelName);
datagen::DdsInfo Texture(const std::string& path);

// n in two decimal digits, as the game numbers its files ("07").
std::string Two(int n);

} // namespace datagentest
