#pragma once
// DDS textures with full mip chains: uncompressed A8R8G8B8, DXT1 for opaque ground and DXT5
// for alpha sprites.
#include "tools/datagen/Canvas.h"

#include <string>

namespace datagen {

enum class TextureFormat { Argb8, Dxt1, Dxt5 };

// The whole file: header, then every level from the given picture down to 1 x 1.
std::string EncodeDds(const Canvas& picture, TextureFormat format);

int MipLevelCount(int width, int height);

} // namespace datagen
