/*
 * Manages one vertex buffer of quads and the helpers that fill the caller's vertex array. The
 * helpers change that array alone; the buffer sees nothing until Upload copies it whole. For
 * drawing, SetStream binds the buffer and DrawQuads then draws ranges of it. Without a buffer,
 * Upload copies nothing, DrawQuads draws nothing, and both still return 1.
 */
#include "world/effects/SpritePool.h"

#include "engine/Graphics.h"

#include <cstring>

int SpritePool::Create(int quads)
{
    Release();
    capacity = quads;
    stride = static_cast<int>(sizeof(ColoredVertex));
    vertexCount = QuadVertexCount * quads;
    triangleCount = 2 * quads;
    bufferBytes = stride * vertexCount;
    dirty = 1;
    if (Device) {
        gfx::VertexBuffer* created = nullptr;
        if (Device->CreateVertexBuffer(static_cast<uint32_t>(bufferBytes), gfx::UsageNone, ColoredVertexFormat,
                                       gfx::Pool::Managed, &created) == gfx::Ok)
            vertexBuffer = created;
    }
    return 1;
}

int SpritePool::Upload(const ColoredVertex* vertices)
{
    // Cleared before the buffer is checked, so a pool without a buffer is not left marked dirty.
    dirty = 0;
    ++uploads;
    void* data = nullptr;
    if (!vertexBuffer || vertexBuffer->Lock(0, 0, &data, gfx::LockNone) != gfx::Ok)
        return 1;
    // Reads bufferBytes from the caller, whose array must hold vertexCount vertices.
    std::memcpy(data, vertices, static_cast<size_t>(bufferBytes));
    vertexBuffer->Unlock();
    return 1;
}

int SpritePool::SetStream() const
{
    if (!Device)
        return 1;
    Device->SetVertexFormat(ColoredVertexFormat);
    Device->SetStreamSource(0, vertexBuffer, static_cast<uint32_t>(stride));
    return 1;
}

int SpritePool::DrawQuads(int firstQuad, int quads) const
{
    // Five quads from quad 10 start at vertex 60 and make 10 triangles. The caller keeps the range
    // within capacity.
    if (Device && vertexBuffer && quads > 0)
        Device->DrawPrimitive(gfx::PrimitiveType::TriangleList, static_cast<uint32_t>(QuadVertexCount * firstQuad),
                              static_cast<uint32_t>(2 * quads));
    return 1;
}

int SpritePool::Release()
{
    if (vertexBuffer) {
        vertexBuffer->Release();
        vertexBuffer = nullptr;
    }
    return 1;
}

namespace {

void Put(ColoredVertex& v, const mathx::Vector3& p)
{
    v.x = p.x;
    v.y = p.y;
    v.z = p.z;
}

} // namespace

void PlaceQuad(ColoredVertex* quad, const mathx::Vector3& topLeft, const mathx::Vector3& topRight,
               const mathx::Vector3& bottomLeft, const mathx::Vector3& bottomRight)
{
    Put(quad[0], topLeft);
    Put(quad[1], topRight);
    Put(quad[2], bottomLeft);
    Put(quad[3], bottomLeft);
    Put(quad[4], topRight);
    Put(quad[5], bottomRight);
}

void SetQuadTexture(ColoredVertex* quad, float u0, float v0, float u1, float v1)
{
    // Same corner order as PlaceQuad; if one changes, the other must follow.
    const float us[QuadVertexCount] = {u0, u1, u0, u0, u1, u1};
    const float vs[QuadVertexCount] = {v0, v0, v1, v1, v0, v1};
    for (int i = 0; i < QuadVertexCount; ++i) {
        quad[i].u = us[i];
        quad[i].v = vs[i];
    }
}

void SetQuadCell(ColoredVertex* quad, int cell, int columns, int rows)
{
    // Cell 5 of 4 x 2 is column 1, row 1: u 0.25 to 0.5, v 0.5 to 1. The row needs the integer
    // division done before the cast.
    float u0 = static_cast<float>(cell % columns) / static_cast<float>(columns);
    float v0 = static_cast<float>(cell / columns) / static_cast<float>(rows);
    float u1 = static_cast<float>(cell % columns + 1) / static_cast<float>(columns);
    float v1 = static_cast<float>(cell / columns + 1) / static_cast<float>(rows);
    SetQuadTexture(quad, u0, v0, u1, v1);
}

void SetQuadColour(ColoredVertex* quad, uint32_t argb)
{
    for (int i = 0; i < QuadVertexCount; ++i)
        quad[i].color = argb;
}

void CollapseQuad(ColoredVertex* quad)
{
    // With its corners all equal a triangle has no area and draws nothing; PlaceQuad alone brings
    // the quad back.
    for (int i = 0; i < QuadVertexCount; ++i)
        quad[i].x = quad[i].y = quad[i].z = 0.0f;
}
