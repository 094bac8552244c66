#pragma once
// A small window with the real device on it, vertices in clip space (identity transforms
// unless a test sets them), and the frame read back as pixels.
#include "platform/gfx/Device.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace gfxtest {

struct ColoredVertex {
    float x, y, z;
    uint32_t color; // ARGB
    float u, v;
};
static_assert(sizeof(ColoredVertex) == 24);

struct MeshVertex {
    float x, y, z, nx, ny, nz, u, v;
};
static_assert(sizeof(MeshVertex) == 32);

struct TexturedVertex {
    float x, y, z, u, v;
};
static_assert(sizeof(TexturedVertex) == 20);

struct Rgb {
    int r, g, b;
};

// A rectangle in clip units (y up) as two triangles, clockwise on screen, uv 0..1 from the top left.
std::vector<ColoredVertex> Quad(float x0, float y0, float x1, float y1, float z, uint32_t color);
std::vector<MeshVertex> MeshQuad(float x0, float y0, float x1, float y1, float z, mathx::Vector3 normal);

class DeviceTest : public ::testing::Test {
protected:
    static constexpr int Width = 64;
    static constexpr int Height = 48;

    void SetUp() override;
    void TearDown() override;

    gfx::PresentParameters Params() const;

    // A managed buffer holding the vertices, set as stream 0 with its format.
    template <class Vertex>
    gfx::VertexBuffer* Stream(const std::vector<Vertex>& vertices, uint32_t fvf);
    template <class Vertex>
    void Draw(const std::vector<Vertex>& vertices, uint32_t fvf)
    {
        gfx::VertexBuffer* vb = Stream(vertices, fvf);
        EXPECT_EQ(device->DrawPrimitive(gfx::PrimitiveType::TriangleList, 0, static_cast<uint32_t>(vertices.size() / 3)),
                  gfx::Ok);
        vb->Release();
    }
    // Everything the draws do goes into level 0 of the render-target texture, cleared black first, with no depth
    // buffer; the back buffer and its depth buffer are set again afterwards.
    template <class Draws>
    void IntoTexture(gfx::Texture* target, Draws draws)
    {
        gfx::Surface *color = nullptr, *depth = nullptr, *level = nullptr;
        ASSERT_EQ(device->GetRenderTarget(&color), gfx::Ok);
        ASSERT_EQ(device->GetDepthStencilSurface(&depth), gfx::Ok);
        ASSERT_EQ(device->GetSurfaceLevel(target, 0, &level), gfx::Ok);
        ASSERT_EQ(device->SetRenderTarget(level, nullptr), gfx::Ok);
        EXPECT_EQ(device->Clear(gfx::ClearTarget, 0xFF000000, 1.0f, 0), gfx::Ok);
        draws();
        ASSERT_EQ(device->SetRenderTarget(color, depth), gfx::Ok);
        for (gfx::Surface* s : {color, depth, level})
            s->Release();
    }
    // The bytes go into the texture's level as they are; n bytes come back from a read-only lock of it.
    static void WriteLevel(gfx::Texture* t, int level, const std::vector<uint8_t>& bytes);
    static std::vector<uint8_t> ReadLevel(gfx::Texture* t, int level, size_t n);
    // A managed A8R8G8B8 texture of the given texels (ARGB, rows top first).
    gfx::Texture* Texture(int width, int height, const std::vector<uint32_t>& argb);

    void Clear(uint32_t argb);
    // The colour of pixel (x, y) of the back buffer, row 0 at the top.
    Rgb At(int x, int y);
    // The same at a point given in clip units.
    Rgb AtClip(float x, float y);
    // Writes the frame as a PNG into $ORVANEL_GFX_CAPTURE, when that is set.
    void Capture(const std::string& name);

    gfx::System* system = nullptr;
    gfx::Device* device = nullptr;

private:
    std::vector<uint8_t> frame_;
    bool frameRead_ = false;
};

template <class Vertex>
gfx::VertexBuffer* DeviceTest::Stream(const std::vector<Vertex>& vertices, uint32_t fvf)
{
    frameRead_ = false;
    gfx::VertexBuffer* vb = nullptr;
    auto bytes = static_cast<uint32_t>(vertices.size() * sizeof(Vertex));
    EXPECT_EQ(device->CreateVertexBuffer(bytes, gfx::UsageNone, fvf, gfx::Pool::Managed, &vb), gfx::Ok);
    void* data = nullptr;
    EXPECT_EQ(vb->Lock(0, 0, &data, 0), gfx::Ok);
    std::memcpy(data, vertices.data(), bytes);
    vb->Unlock();
    device->SetVertexFormat(fvf);
    device->SetStreamSource(0, vb, sizeof(Vertex));
    return vb;
}

// Colours compare with a small tolerance: the rasteriser rounds.
::testing::AssertionResult Near(Rgb actual, Rgb expected, int tolerance = 3);

} // namespace gfxtest
