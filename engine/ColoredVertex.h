#pragma once
// The vertex of the font, the intro and the sprite pools: position, one ARGB colour word and
// one set of texture coordinates (vertex format 0x142).
#include "platform/gfx/Types.h"

#include <cstdint>

struct ColoredVertex {
    float x, y, z;
    uint32_t color; // ARGB
    float u, v;
};
static_assert(sizeof(ColoredVertex) == 24, "the font and the sprite pools stride 24 bytes");

constexpr uint32_t ColoredVertexFormat = gfx::FvfColoredVertex;
