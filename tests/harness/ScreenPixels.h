#pragma once
// Drawing straight on the device in screen pixels, and the frame read back: for tests of the
// engine's drawing parts. Positions are from the screen's centre, y up, as the screen
// transforms place them.
#include "engine/ColoredVertex.h"
#include "engine/Graphics.h"

#include <cstdint>
#include <cstring>
#include <vector>

namespace harness {

// A rectangle at depth z in one colour, uv 0..1 from its top left; clockwise on screen unless
// asked otherwise.
inline void DrawScreenQuad(float x0, float y0, float x1, float y1, float z, uint32_t argb, bool clockwise = true)
{
    ColoredVertex tl{x0, y1, z, argb, 0, 0}, tr{x1, y1, z, argb, 1, 0};
    ColoredVertex br{x1, y0, z, argb, 1, 1}, bl{x0, y0, z, argb, 0, 1};
    const ColoredVertex cw[6] = {tl, tr, br, tl, br, bl}, ccw[6] = {tl, br, tr, tl, bl, br};
    gfx::VertexBuffer* vb = nullptr;
    if (Device->CreateVertexBuffer(sizeof cw, gfx::UsageNone, ColoredVertexFormat, gfx::Pool::Managed, &vb) != gfx::Ok)
        return;
    void* data = nullptr;
    vb->Lock(0, 0, &data, 0);
    std::memcpy(data, clockwise ? cw : ccw, sizeof cw);
    vb->Unlock();
    Device->SetVertexFormat(ColoredVertexFormat);
    Device->SetStreamSource(0, vb, sizeof(ColoredVertex));
    Device->DrawPrimitive(gfx::PrimitiveType::TriangleList, 0, 2);
    vb->Release();
}

struct ScreenPixels {
    std::vector<uint8_t> rgba;
    int width = 0, height = 0;
    const uint8_t* At(int x, int y) const
    {
        int px = width / 2 + x, py = height / 2 - y;
        return &rgba[(static_cast<size_t>(py) * width + px) * 4];
    }
};

inline ScreenPixels ReadScreenPixels()
{
    ScreenPixels f;
    Device->ReadFrame(f.rgba, f.width, f.height);
    return f;
}

} // namespace harness
