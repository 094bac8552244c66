#pragma once
// Block compression of RGBA pictures into DXT1 (opaque) and DXT5 (with alpha). Deterministic:
// the same pixels give the same blocks.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace datagen {

// rgba: width x height pixels, rows top first; returns the 4 x 4 blocks in rows of blocks.
std::vector<uint8_t> EncodeDxt(const std::vector<uint8_t>& rgba, int width, int height, bool withAlpha);

inline size_t DxtSize(int width, int height, bool withAlpha)
{
    return static_cast<size_t>((width + 3) / 4) * static_cast<size_t>((height + 3) / 4) * (withAlpha ? 16u : 8u);
}

} // namespace datagen
