#pragma once
// Reads the DDS files the generator writes back (A8R8G8B8, DXT1, DXT5), checking that the
// header and the size of every mip level agree; for the checks and the preview.
#include "tools/datagen/DdsWriter.h"

#include <cstdint>
#include <string>
#include <vector>

namespace datagen {

struct DdsInfo {
    TextureFormat format = TextureFormat::Argb8;
    int width = 0, height = 0, levels = 0;
    std::vector<uint8_t> rgba; // level 0, R G B A, rows top first
};

bool ReadDds(const std::string& bytes, DdsInfo& out, std::string* error = nullptr);

} // namespace datagen
