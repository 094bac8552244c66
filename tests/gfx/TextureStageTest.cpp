// Stage 0 and the vertex formats: texture times diffuse, alpha from the texture alone,
// the colour byte order, the texture formats, mip levels and where pixel centres sit.
#include "DeviceFixture.h"

using namespace gfxtest;
using gfx::RenderState;
using gfx::StageState;

namespace {

class TextureStageTest : public DeviceTest {
protected:
    void SetUp() override
    {
        DeviceTest::SetUp();
        device->SetRenderState(RenderState::Lighting, 0);
    }
};

// The screens' text colours carry alpha 0; with blending on they must still show.
TEST_F(TextureStageTest, AlphaComesFromTheTextureOnly)
{
    gfx::Texture* t = Texture(1, 1, {0xFFFFFFFF});
    Clear(0xFF000000);
    device->SetRenderState(RenderState::AlphaBlendEnable, 1);
    device->SetRenderState(RenderState::SrcBlend, gfx::BlendSrcAlpha);
    device->SetRenderState(RenderState::DestBlend, gfx::BlendInvSrcAlpha);
    device->SetTexture(0, t);
    Draw(Quad(-1, -1, 1, 1, 0.5f, 0x00C08040), gfx::FvfColoredVertex);
    EXPECT_TRUE(Near(AtClip(0, 0), {0xC0, 0x80, 0x40})) << "texture alpha 255 rules, vertex alpha 0 is ignored";
    t->Release();
}

// Colour words are ARGB, stored as the bytes B, G, R, A; the texture modulates them.
TEST_F(TextureStageTest, VertexColourTimesTexture)
{
    gfx::Texture* t = Texture(1, 1, {0xFF80FF40}); // r 128, g 255, b 64
    Clear(0xFF000000);
    device->SetTexture(0, t);
    Draw(Quad(-1, -1, 0, 1, 0.5f, 0xFF2040FF), gfx::FvfColoredVertex);
    device->SetTexture(0, nullptr);
    Draw(Quad(0, -1, 1, 1, 0.5f, 0xFF2040FF), gfx::FvfColoredVertex);
    EXPECT_TRUE(Near(AtClip(-0.5f, 0), {0x20 * 128 / 255, 0x40, 64})) << "modulated";
    EXPECT_TRUE(Near(AtClip(0.5f, 0), {0x20, 0x40, 0xFF})) << "no texture: the diffuse alone";
    t->Release();
}

// Lighting off and no colour in the vertex: white, so the texture shows as it is.
TEST_F(TextureStageTest, FormatWithoutColourDrawsWhite)
{
    gfx::Texture* t = Texture(1, 1, {0xFF336699});
    Clear(0xFF000000);
    std::vector<TexturedVertex> v;
    for (const ColoredVertex& c : Quad(-1, -1, 0, 1, 0.5f, 0))
        v.push_back({c.x, c.y, c.z, c.u, c.v});
    device->SetTexture(0, t);
    Draw(v, gfx::FvfTexturedVertex);
    device->SetTexture(0, nullptr);
    for (auto& x : v)
        x.x += 1;
    Draw(v, gfx::FvfTexturedVertex);
    EXPECT_TRUE(Near(AtClip(-0.5f, 0), {0x33, 0x66, 0x99}));
    EXPECT_TRUE(Near(AtClip(0.5f, 0), {255, 255, 255}));
    t->Release();
}

// Each texture format, one texel, blended by its alpha over a grey background.
TEST_F(TextureStageTest, EveryUncompressedFormat)
{
    struct Case {
        gfx::Format format;
        uint32_t texel; // in the format's own bits
        Rgb expected;   // over (100, 100, 100) with source-alpha blending
    };
    auto over = [](int c, int a) { return (c * a + 100 * (255 - a) + 127) / 255; };
    const Case cases[] = {
        {gfx::Format::A8R8G8B8, 0x80FF0000, {over(255, 128), over(0, 128), over(0, 128)}},
        {gfx::Format::X8R8G8B8, 0x0000FF00, {0, 255, 0}}, // no alpha: opaque
        {gfx::Format::R5G6B5, 0xF81F, {255, 0, 255}},
        {gfx::Format::X1R5G5B5, 0x001F, {0, 0, 255}},
        {gfx::Format::A1R5G5B5, 0x7C00, {100, 100, 100}}, // alpha bit clear: invisible
        {gfx::Format::A1R5G5B5, 0x83E0, {0, 255, 0}},
        {gfx::Format::A4R4G4B4, 0x8F00, {over(255, 0x88), over(0, 0x88), over(0, 0x88)}},
    };
    device->SetRenderState(RenderState::AlphaBlendEnable, 1);
    device->SetRenderState(RenderState::SrcBlend, gfx::BlendSrcAlpha);
    device->SetRenderState(RenderState::DestBlend, gfx::BlendInvSrcAlpha);
    for (const Case& c : cases) {
        gfx::Texture* t = nullptr;
        ASSERT_EQ(device->CreateTexture(1, 1, 1, gfx::UsageNone, c.format, gfx::Pool::Managed, &t), gfx::Ok);
        gfx::LockedRect rect;
        ASSERT_EQ(t->LockRect(0, rect, 0), gfx::Ok);
        std::memcpy(rect.bits, &c.texel, rect.pitch);
        t->UnlockRect(0);
        Clear(0xFF646464);
        device->SetTexture(0, t);
        Draw(Quad(-1, -1, 1, 1, 0.5f, 0xFFFFFFFF), gfx::FvfColoredVertex);
        EXPECT_TRUE(Near(AtClip(0, 0), c.expected)) << "format " << uint32_t(c.format) << " texel " << std::hex << c.texel;
        t->Release();
    }
}

// Rows go up top first: v 0 is the top row of the picture.
TEST_F(TextureStageTest, FirstRowIsTheTop)
{
    gfx::Texture* t = Texture(1, 2, {0xFFFF0000, 0xFF0000FF});
    Clear(0xFF000000);
    device->SetTexture(0, t);
    Draw(Quad(-1, -1, 1, 1, 0.5f, 0xFFFFFFFF), gfx::FvfColoredVertex);
    EXPECT_TRUE(Near(AtClip(0, 0.5f), {255, 0, 0}));
    EXPECT_TRUE(Near(AtClip(0, -0.5f), {0, 0, 255}));
    t->Release();
}

// A quad two pixels wide over a two-texel texture, filtered linearly: pixel centres sit on
// whole coordinates, so each samples a texel edge and sees the two texels mixed.
TEST_F(TextureStageTest, PixelCentresOnWholeCoordinates)
{
    gfx::Texture* t = Texture(2, 1, {0xFF000000, 0xFFFFFFFF});
    Clear(0xFF0000FF);
    device->SetTexture(0, t);
    device->SetTextureStageState(0, StageState::MagFilter, gfx::FilterLinear);
    device->SetTextureStageState(0, StageState::MinFilter, gfx::FilterLinear);
    auto px = [](int x) { return 2.0f * x / Width - 1; };
    auto py = [](int y) { return 1 - 2.0f * y / Height; };
    Draw(Quad(px(10), py(12), px(12), py(10), 0.5f, 0xFFFFFFFF), gfx::FvfColoredVertex);
    // Edges through pixel centres: the top and left ones cover them, the others do not.
    for (auto [x, y] : {std::pair{10, 10}, {11, 10}, {10, 11}, {11, 11}})
        EXPECT_TRUE(Near(At(x, y), {128, 128, 128}, 6)) << x << ", " << y;
    for (auto [x, y] : {std::pair{9, 10}, {12, 10}, {10, 9}, {10, 12}})
        EXPECT_TRUE(Near(At(x, y), {0, 0, 255})) << x << ", " << y;
    // Point sampling picks texel 0 for pixel 10 and texel 1 for pixel 11.
    device->SetTextureStageState(0, StageState::MagFilter, gfx::FilterPoint);
    device->SetTextureStageState(0, StageState::MinFilter, gfx::FilterPoint);
    Draw(Quad(px(10), py(12), px(12), py(10), 0.5f, 0xFFFFFFFF), gfx::FvfColoredVertex);
    EXPECT_TRUE(Near(At(10, 10), {0, 0, 0}));
    EXPECT_TRUE(Near(At(11, 10), {255, 255, 255}));
    t->Release();
}

// Levels: a quad a quarter of the texture's size reads level 2 when mip filtering is on,
// level 0 when it is off; a generated chain averages level 0.
TEST_F(TextureStageTest, MipLevels)
{
    gfx::Texture* t = nullptr;
    ASSERT_EQ(device->CreateTexture(16, 16, 0, gfx::UsageNone, gfx::Format::A8R8G8B8, gfx::Pool::Managed, &t), gfx::Ok);
    ASSERT_EQ(t->LevelCount(), 5u);
    const uint32_t colours[5] = {0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0xFFFFFF00, 0xFF00FFFF};
    for (uint32_t level = 0; level < 5; ++level) {
        gfx::LockedRect rect;
        ASSERT_EQ(t->LockRect(level, rect, 0), gfx::Ok);
        ASSERT_EQ(rect.pitch, int(t->Width(level) * 4));
        for (uint32_t y = 0; y < t->Height(level); ++y)
            for (uint32_t x = 0; x < t->Width(level); ++x)
                std::memcpy(static_cast<uint8_t*>(rect.bits) + y * rect.pitch + x * 4, &colours[level], 4);
        t->UnlockRect(level);
    }
    auto px = [](int x) { return 2.0f * x / Width - 1; };
    auto py = [](int y) { return 1 - 2.0f * y / Height; };
    Clear(0xFF000000);
    device->SetTexture(0, t);
    Draw(Quad(px(0), py(4), px(4), py(0), 0.5f, 0xFFFFFFFF), gfx::FvfColoredVertex);
    device->SetTextureStageState(0, StageState::MipFilter, gfx::FilterPoint);
    Draw(Quad(px(8), py(4), px(12), py(0), 0.5f, 0xFFFFFFFF), gfx::FvfColoredVertex);
    EXPECT_TRUE(Near(At(2, 2), {255, 0, 0})) << "no mip filter: level 0";
    EXPECT_TRUE(Near(At(10, 2), {0, 0, 255})) << "level 2";

    // A chain made from a level 0 of red and blue columns: every level below is purple.
    for (uint32_t y = 0; y < 16; ++y) {
        gfx::LockedRect rect;
        ASSERT_EQ(t->LockRect(0, rect, 0), gfx::Ok);
        for (uint32_t x = 0; x < 16; ++x)
            std::memcpy(static_cast<uint8_t*>(rect.bits) + y * rect.pitch + x * 4, &colours[x % 2 ? 2 : 0], 4);
    }
    ASSERT_EQ(t->GenerateMipChain(), gfx::Ok);
    gfx::LockedRect rect;
    EXPECT_EQ(t->LockRect(1, rect, 0), gfx::InvalidCall) << "generated levels have no copy to lock";
    Draw(Quad(px(16), py(4), px(20), py(0), 0.5f, 0xFFFFFFFF), gfx::FvfColoredVertex);
    EXPECT_TRUE(Near(At(18, 2), {128, 0, 128}, 4));
    t->Release();
}

// Releasing a texture the device still has bound keeps it alive until it is unbound.
TEST_F(TextureStageTest, BoundTextureOutlivesItsRelease)
{
    gfx::Texture* t = Texture(1, 1, {0xFF00FF00});
    device->SetTexture(0, t);
    t->Release();
    Clear(0xFF000000);
    Draw(Quad(-1, -1, 1, 1, 0.5f, 0xFFFFFFFF), gfx::FvfColoredVertex);
    EXPECT_TRUE(Near(AtClip(0, 0), {0, 255, 0}));
    device->SetTexture(0, nullptr);
}

} // namespace
