// A texture of white texels, a font's coverage in its alpha, is held by OpenGL as that alpha
// alone: it draws the same as held whole (magnified, minified through its mip levels,
// blended, alpha-tested), its texels read back as they were written, and a level written
// later with colour in it is drawn and read with its colour.
#include "DeviceFixture.h"

#include "platform/gfx/TestHooks.h"

using namespace gfxtest;
using gfx::RenderState;

namespace {

constexpr int Size = 32;
constexpr int Levels = 6; // 32 .. 1

class CoverageTextureTest : public DeviceTest {
protected:
    void TearDown() override
    {
        gfx::test::HoldCoverageAlone(true);
        DeviceTest::TearDown();
    }
    // White texels (B, G, R, A in memory), their alpha a pattern that differs at every level.
    static std::vector<uint8_t> Coverage(int level)
    {
        const int side = Size >> level;
        std::vector<uint8_t> b(static_cast<size_t>(side * side * 4), 0xFF);
        for (int i = 0; i < side * side; ++i)
            b[static_cast<size_t>(i * 4 + 3)] = static_cast<uint8_t>(i * 53 + level * 29 + (i / side) * 7);
        return b;
    }
    gfx::Texture* Make()
    {
        gfx::Texture* t = nullptr;
        EXPECT_EQ(device->CreateTexture(Size, Size, Levels, gfx::UsageNone, gfx::Format::A8R8G8B8,
                                        gfx::Pool::Managed, &t),
                  gfx::Ok);
        for (int level = 0; level < Levels && t; ++level)
            WriteLevel(t, level, Coverage(level));
        return t;
    }
    static std::vector<uint8_t> Read(gfx::Texture* t, int level)
    {
        return ReadLevel(t, level, static_cast<size_t>((Size >> level) * (Size >> level) * 4));
    }
    // The texture over the whole target, then shrunk into a corner (its smaller levels),
    // blended over a coloured ground, and alpha-tested: the frame as RGB bytes.
    std::vector<uint8_t> Frame(gfx::Texture* t)
    {
        Clear(0xFF3060C0);
        device->SetRenderState(RenderState::Lighting, 0);
        device->SetRenderState(RenderState::ZEnable, 0);
        device->SetTextureStageState(0, gfx::StageState::MinFilter, gfx::FilterLinear);
        device->SetTextureStageState(0, gfx::StageState::MagFilter, gfx::FilterLinear);
        device->SetTextureStageState(0, gfx::StageState::MipFilter, gfx::FilterLinear);
        device->SetTexture(0, t);
        device->SetRenderState(RenderState::AlphaBlendEnable, 1);
        device->SetRenderState(RenderState::SrcBlend, gfx::BlendSrcAlpha);
        device->SetRenderState(RenderState::DestBlend, gfx::BlendInvSrcAlpha);
        Draw(Quad(-1, -1, 1, 1, 0.5f, 0xFFC08040), gfx::FvfColoredVertex);
        Draw(Quad(-1, -1, -0.8f, -0.75f, 0.5f, 0xFFFFFFFF), gfx::FvfColoredVertex);
        device->SetRenderState(RenderState::AlphaBlendEnable, 0);
        device->SetRenderState(RenderState::AlphaTestEnable, 1);
        device->SetRenderState(RenderState::AlphaRef, 128);
        device->SetRenderState(RenderState::AlphaFunc, gfx::CmpGreater);
        Draw(Quad(0.2f, 0.2f, 0.9f, 0.9f, 0.5f, 0xFF20FF20), gfx::FvfColoredVertex);
        device->SetRenderState(RenderState::AlphaTestEnable, 0);
        device->SetTexture(0, nullptr);
        std::vector<uint8_t> rgb;
        for (int y = 0; y < Height; ++y)
            for (int x = 0; x < Width; ++x) {
                Rgb p = At(x, y);
                rgb.insert(rgb.end(), {uint8_t(p.r), uint8_t(p.g), uint8_t(p.b)});
            }
        return rgb;
    }
};

TEST_F(CoverageTextureTest, DrawsAsHeldWholeAndReadsBackAsWritten)
{
    gfx::test::HoldCoverageAlone(false);
    gfx::Texture* whole = Make();
    ASSERT_NE(whole, nullptr);
    const std::vector<uint8_t> expected = Frame(whole);
    whole->Release();

    gfx::test::HoldCoverageAlone(true);
    gfx::Texture* alone = Make();
    ASSERT_NE(alone, nullptr);
    EXPECT_EQ(Frame(alone), expected);
    for (int level = 0; level < Levels; ++level)
        EXPECT_EQ(Read(alone, level), Coverage(level)) << "level " << level;

    // Held past the device's release, it keeps them.
    device->Release();
    device = nullptr;
    EXPECT_EQ(Read(alone, 2), Coverage(2));
    alone->Release();
}

TEST_F(CoverageTextureTest, ALevelWrittenWithColourIsDrawnAndReadWithIt)
{
    gfx::Texture* t = Make();
    ASSERT_NE(t, nullptr);
    Frame(t); // held as its alpha
    std::vector<uint8_t> coloured = Coverage(0);
    for (size_t i = 0; i < coloured.size(); i += 4) {
        coloured[i] = 0x10;     // blue
        coloured[i + 1] = 0x90; // green
    }
    WriteLevel(t, 0, coloured);
    const std::vector<uint8_t> drawn = Frame(t);
    EXPECT_EQ(Read(t, 0), coloured);
    for (int level = 1; level < Levels; ++level)
        EXPECT_EQ(Read(t, level), Coverage(level)) << "level " << level << " as it was";

    // The same texels in a texture that never was white draw the same.
    gfx::test::HoldCoverageAlone(false);
    gfx::Texture* fresh = Make();
    ASSERT_NE(fresh, nullptr);
    WriteLevel(fresh, 0, coloured);
    EXPECT_EQ(Frame(fresh), drawn);
    fresh->Release();
    t->Release();
}

} // namespace
