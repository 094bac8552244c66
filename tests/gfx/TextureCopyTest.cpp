// A texture's texels stay the game's once OpenGL has them: a lock after the upload finds
// them as they were written, in every format, a change made then is drawn, and a texture held
// past the device's release keeps them.
#include "DeviceFixture.h"

using namespace gfxtest;

namespace {

struct FormatCase {
    const char* name;
    gfx::Format format;
    int bytes; // of level 0 (8 x 8)
};

class TextureCopyTest : public DeviceTest, public ::testing::WithParamInterface<FormatCase> {
protected:
    // Bytes as no two texels have them alike; in the 16-bit formats every bit pattern is kept.
    static std::vector<uint8_t> Pattern(int n, int seed)
    {
        std::vector<uint8_t> b(static_cast<size_t>(n));
        for (int i = 0; i < n; ++i)
            b[static_cast<size_t>(i)] = static_cast<uint8_t>(i * 37 + seed * 11 + (i >> 3));
        return b;
    }
    void DrawWith(gfx::Texture* t)
    {
        device->SetRenderState(gfx::RenderState::Lighting, 0);
        device->SetTexture(0, t);
        Draw(Quad(-1, -1, 1, 1, 0.5f, 0xFFFFFFFF), gfx::FvfColoredVertex);
        device->SetTexture(0, nullptr);
    }
};

TEST_P(TextureCopyTest, TheTexelsAreTheGamesAfterTheUpload)
{
    const FormatCase& c = GetParam();
    gfx::Texture* t = nullptr;
    ASSERT_EQ(device->CreateTexture(8, 8, 1, gfx::UsageNone, c.format, gfx::Pool::Managed, &t), gfx::Ok);
    const std::vector<uint8_t> first = Pattern(c.bytes, 1);
    WriteLevel(t, 0, first);
    DrawWith(t); // uploaded
    EXPECT_EQ(ReadLevel(t, 0, c.bytes), first);

    // Written again after the upload: the new texels are what is drawn and what is read.
    std::vector<uint8_t> second = Pattern(c.bytes, 2);
    WriteLevel(t, 0, second);
    DrawWith(t);
    EXPECT_EQ(ReadLevel(t, 0, c.bytes), second);
    Clear(0xFF000000);
    DrawWith(t);
    gfx::Texture* fresh = nullptr;
    ASSERT_EQ(device->CreateTexture(8, 8, 1, gfx::UsageNone, c.format, gfx::Pool::Managed, &fresh), gfx::Ok);
    WriteLevel(fresh, 0, second);
    std::vector<Rgb> drawn;
    for (int y = 0; y < Height; y += 6)
        for (int x = 0; x < Width; x += 8)
            drawn.push_back(At(x, y));
    Clear(0xFF000000);
    DrawWith(fresh);
    for (int y = 0, i = 0; y < Height; y += 6)
        for (int x = 0; x < Width; x += 8, ++i)
            EXPECT_TRUE(Near(At(x, y), drawn[static_cast<size_t>(i)], 0)) << x << "," << y;
    fresh->Release();

    // Held past the device's release, it keeps them.
    device->Release();
    device = nullptr;
    EXPECT_EQ(ReadLevel(t, 0, c.bytes), second);
    t->Release();
}

INSTANTIATE_TEST_SUITE_P(Formats, TextureCopyTest,
                         ::testing::Values(FormatCase{"A8R8G8B8", gfx::Format::A8R8G8B8, 256},
                                           FormatCase{"X8R8G8B8", gfx::Format::X8R8G8B8, 256},
                                           FormatCase{"R5G6B5", gfx::Format::R5G6B5, 128},
                                           FormatCase{"A1R5G5B5", gfx::Format::A1R5G5B5, 128},
                                           FormatCase{"A4R4G4B4", gfx::Format::A4R4G4B4, 128},
                                           FormatCase{"Dxt5", gfx::Format::Dxt5, 64}),
                         [](const ::testing::TestParamInfo<FormatCase>& info) { return info.param.name; });

} // namespace
