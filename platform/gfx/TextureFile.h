#pragma once
// Image file to texture: size, mip levels and format come from the file; the texture lives
// in the managed pool. DDS (uncompressed and DXT1/3/5), PNG and JPEG.
#include "platform/gfx/Device.h"

#include <string>
#include <string_view>

namespace gfx {

// Fail when the file is missing, damaged or of a kind not read; error says why.
Result CreateTextureFromFile(Device* device, std::string_view path, Texture** out, std::string* error = nullptr);

} // namespace gfx
