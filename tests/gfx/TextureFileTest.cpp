// Image files to textures: the stored mip chain of a DDS, a chain made for a single
// picture, block-compressed texels, and files that are refused.
#include "DeviceFixture.h"

#include "harness/TempWorkDir.h"
#include "platform/gfx/TextureFile.h"
#include "platform/image/DdsFormat.h"
#include "platform/image/Image.h"
#include "platform/image/PngWriter.h"

#include <fstream>

using namespace gfxtest;
using gfx::StageState;

namespace {

// A DDS of 32-bit ARGB levels (or DXT1 blocks), header by hand.
std::string Dds(uint32_t width, uint32_t height, uint32_t mips, bool dxt1, const std::vector<uint8_t>& payload)
{
    image::DdsHeader h{};
    h.size = 124;
    h.flags = image::DdsdCaps | image::DdsdHeight | image::DdsdWidth | image::DdsdPixelFormat |
              (mips > 1 ? image::DdsdMipMapCount : 0);
    h.width = width;
    h.height = height;
    h.mipMapCount = mips;
    h.pixelFormat.size = 32;
    if (dxt1) {
        h.pixelFormat.flags = image::DdpfFourCC;
        // Stored low byte first, this word reads D, X, T, 1 in the file.
        h.pixelFormat.fourCC = 0x31545844;
    } else {
        h.pixelFormat.flags = image::DdpfRgb | image::DdpfAlphaPixels;
        h.pixelFormat.rgbBitCount = 32;
        h.pixelFormat.rBitMask = 0x00FF0000, h.pixelFormat.gBitMask = 0x0000FF00;
        h.pixelFormat.bBitMask = 0x000000FF, h.pixelFormat.aBitMask = 0xFF000000;
    }
    h.caps = image::DdsCapsTexture | (mips > 1 ? image::DdsCapsComplex | image::DdsCapsMipMap : 0);
    // The magic word, the header and then the payload, with no padding. The payload's size is not
    // compared with width and height, which lets RefusedFiles build a file that is too short.
    std::string out(4 + sizeof h, '\0');
    uint32_t magic = image::DdsMagic;
    std::memcpy(out.data(), &magic, 4);
    std::memcpy(out.data() + 4, &h, sizeof h);
    out.append(payload.begin(), payload.end());
    return out;
}

// Appends each ARGB word low byte first: 0xFFFF0000 becomes 00 00 FF FF, that is B, G, R, A, the
// order the masks in Dds describe.
void Solid(std::vector<uint8_t>& out, uint32_t texels, uint32_t argb)
{
    for (uint32_t i = 0; i < texels; ++i)
        for (int b = 0; b < 4; ++b)
            out.push_back(static_cast<uint8_t>(argb >> (8 * b)));
}

class TextureFileTest : public DeviceTest {
protected:
    void SetUp() override
    {
        DeviceTest::SetUp();
        device->SetRenderState(gfx::RenderState::Lighting, 0);
        // With point mip filtering a quad smaller than its texture reads one whole level, chosen
        // by size; without it the small quads below would sample level 0.
        device->SetTextureStageState(0, StageState::MipFilter, gfx::FilterPoint);
        Clear(0xFF000000);
    }
    void WriteFile(const std::string& name, const std::string& bytes)
    {
        // The stream is a temporary, closed at the end of the statement, so the bytes are written
        // out before Load opens the file.
        std::ofstream(dir.PathOf(name), std::ios::binary) << bytes;
    }
    gfx::Texture* Load(const std::string& name)
    {
        gfx::Texture* t = nullptr;
        std::string error;
        EXPECT_EQ(gfx::CreateTextureFromFile(device, dir.PathOf(name), &t, &error), gfx::Ok) << error;
        return t;
    }
    // A quad of size x size pixels at (x, 0).
    void DrawAt(gfx::Texture* t, int x, int size)
    {
        device->SetTexture(0, t);
        // Pixels to clip space, with y turned over because row 0 is the top: x = 0 gives -1 and x
        // = Width gives 1.
        auto px = [](int v) { return 2.0f * v / Width - 1; };
        auto py = [](int v) { return 1 - 2.0f * v / Height; };
        Draw(Quad(px(x), py(size), px(x + size), py(0), 0.5f, 0xFFFFFFFF), gfx::FvfColoredVertex);
    }
    harness::TempWorkDir dir{false};
};

TEST_F(TextureFileTest, StoredMipChain)
{
    std::vector<uint8_t> payload;
    Solid(payload, 16, 0xFFFF0000);
    Solid(payload, 4, 0xFF00FF00);
    Solid(payload, 1, 0xFF0000FF);
    WriteFile("chain.dds", Dds(4, 4, 3, false, payload));
    gfx::Texture* t = Load("chain.dds");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->LevelCount(), 3u);
    EXPECT_EQ(t->PixelFormat(), gfx::Format::A8R8G8B8);
    DrawAt(t, 0, 4);
    // Four texels to one pixel is two halvings, so the single pixel reads level 2, the blue one.
    DrawAt(t, 8, 1);
    EXPECT_TRUE(Near(At(1, 1), {255, 0, 0}));
    EXPECT_TRUE(Near(At(8, 0), {0, 0, 255}));
    t->Release();
}

// One picture gets the whole chain, made from it: far away the red and blue columns mix.
TEST_F(TextureFileTest, SinglePictureGetsAChain)
{
    std::vector<uint8_t> rgba;
    for (int i = 0; i < 16 * 16; ++i)
        rgba.insert(rgba.end(), {uint8_t(i % 2 ? 0 : 255), 0, uint8_t(i % 2 ? 255 : 0), 255});
    ASSERT_TRUE(image::WritePng(dir.PathOf("columns.png"), rgba.data(), 16, 16));
    gfx::Texture* t = Load("columns.png");
    ASSERT_NE(t, nullptr);
    // 16, 8, 4, 2, 1: five levels.
    EXPECT_EQ(t->LevelCount(), 5u);
    DrawAt(t, 0, 16);
    // Eight texels to a pixel selects level 3, where the averages of 255 and 0 come to about 128
    // in red and blue.
    DrawAt(t, 20, 2);
    EXPECT_TRUE(Near(At(0, 0), {255, 0, 0}));
    EXPECT_TRUE(Near(At(1, 0), {0, 0, 255}));
    EXPECT_TRUE(Near(At(20, 0), {128, 0, 128}, 4));
    t->Release();
}

TEST_F(TextureFileTest, BlockCompressedTexels)
{
    // One DXT1 block: colour 0 pure red, every texel index 0.
    std::vector<uint8_t> block = {0x00, 0xF8, 0x00, 0x00, 0, 0, 0, 0};
    WriteFile("red.dds", Dds(4, 4, 1, true, block));
    gfx::Texture* t = Load("red.dds");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->PixelFormat(), gfx::Format::Dxt1);
    DrawAt(t, 0, 8);
    EXPECT_TRUE(Near(At(4, 4), {255, 0, 0}));
    t->Release();
}

TEST_F(TextureFileTest, RefusedFiles)
{
    // 4 x 4 texels of 4 bytes need 64 bytes; this file carries 10.
    WriteFile("short.dds", Dds(4, 4, 1, false, std::vector<uint8_t>(10)));
    for (const char* name : {"missing.dds", "short.dds"}) {
        // A non-null start value, never followed, so that the null check below proves the loader
        // cleared the pointer itself.
        gfx::Texture* t = reinterpret_cast<gfx::Texture*>(1);
        std::string error;
        EXPECT_EQ(gfx::CreateTextureFromFile(device, dir.PathOf(name), &t, &error), gfx::Fail) << name;
        EXPECT_EQ(t, nullptr) << name;
        EXPECT_FALSE(error.empty()) << name;
    }
}

} // namespace
