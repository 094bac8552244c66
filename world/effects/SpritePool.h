#pragma once
// A fixed pool of textured quads in one vertex buffer of the managed pool: six ColoredVertex a
// quad, two triangles (top-left, top-right, bottom-left, then bottom-left, top-right,
// bottom-right). A free quad is collapsed to the origin, so a pool or a group of it is always
// drawn whole. The owner keeps the CPU copy of the vertices and the per-quad records beside it.
#include "engine/ColoredVertex.h"
#include "platform/gfx/Device.h"
#include "platform/mathx/Matrix.h"

#include <cstdint>

constexpr int QuadVertexCount = 6;

struct SpritePool {
    gfx::VertexBuffer* vertexBuffer = nullptr;
    int stride = 0;
    int bufferBytes = 0;
    int vertexCount = 0;
    int triangleCount = 0;
    int capacity = 0;
    int dirty = 0;
    int uploads = 0; // whole copies made into the buffer

    // The buffer for this many quads; without a device the pool keeps no buffer.
    int Create(int quads);
    // The whole CPU copy into the buffer, in one lock.
    int Upload(const ColoredVertex* vertices);
    // The pool's stream and format; then DrawQuads for each group.
    int SetStream() const;
    int DrawQuads(int firstQuad, int quads) const;
    int Release();
};

// The corner positions of one quad, in the vertex order above.
void PlaceQuad(ColoredVertex* quad, const mathx::Vector3& topLeft, const mathx::Vector3& topRight,
               const mathx::Vector3& bottomLeft, const mathx::Vector3& bottomRight);
// The texture rectangle: (u0, v0) at the top-left corner, (u1, v1) at the bottom-right.
void SetQuadTexture(ColoredVertex* quad, float u0, float v0, float u1, float v1);
// Cell c of an atlas of columns x rows cells, counted along the rows from the top-left.
void SetQuadCell(ColoredVertex* quad, int cell, int columns, int rows);
void SetQuadColour(ColoredVertex* quad, uint32_t argb);
// All six positions at the origin; colour and texture coordinates stay.
void CollapseQuad(ColoredVertex* quad);
