// What the device offers tests, benchmarks and the warming of the renderer beyond the game's
// own calls: the counts of draws and triangles, draws that are checked but reach no pixel, a
// recorded stretch of draws replayed through plain OpenGL to the same pixels, and draws
// turned into one corner triangle each.
#include "DeviceFixture.h"

#include "platform/gfx/TestHooks.h"

#include <cstring>
#include <vector>

namespace {

using namespace gfxtest;

class DrawRecordingTest : public DeviceTest {
protected:
    void TearDown() override
    {
        gfx::test::SkipDraws(false);
        DeviceTest::TearDown();
    }
    void Unlit()
    {
        device->SetRenderState(gfx::RenderState::Lighting, 0);
        device->SetRenderState(gfx::RenderState::ZEnable, 0);
    }
};

TEST_F(DrawRecordingTest, DrawsAndTrianglesAreCountedEvenWhenTheyReachNoPixel)
{
    Unlit();
    Clear(0xFF0000FF);
    auto before = device->DrawCounters();
    Draw(Quad(-1, -1, 0, 1, 0.5f, 0xFF00FF00), gfx::FvfColoredVertex);
    gfx::test::SkipDraws(true);
    Draw(Quad(0, -1, 1, 1, 0.5f, 0xFFFF0000), gfx::FvfColoredVertex);
    device->Clear(gfx::ClearTarget, 0xFFFFFFFF, 1.0f, 0);
    gfx::test::SkipDraws(false);
    auto after = device->DrawCounters();
    EXPECT_EQ(after.draws - before.draws, 2u);
    EXPECT_EQ(after.triangles - before.triangles, 4u);
    EXPECT_GE(after.programs, 1u);
    EXPECT_TRUE(Near(AtClip(-0.5f, 0), {0, 255, 0}));
    EXPECT_TRUE(Near(AtClip(0.5f, 0), {0, 0, 255})); // neither the skipped draw nor the clear
}

TEST_F(DrawRecordingTest, ARecordedFrameReplaysToTheSamePixels)
{
    Unlit();
    device->SetRenderState(gfx::RenderState::AlphaBlendEnable, 1);
    device->SetRenderState(gfx::RenderState::SrcBlend, gfx::BlendOne);
    device->SetRenderState(gfx::RenderState::DestBlend, gfx::BlendOne);
    gfx::Texture* texture = Texture(2, 1, {0xFF804020, 0xFF208040});
    device->SetTexture(0, texture);
    Clear(0xFF101010);
    device->RecordDraws(true);
    gfx::VertexBuffer* left = Stream(Quad(-1, -1, 0, 1, 0.5f, 0xFFFFFFFF), gfx::FvfColoredVertex);
    device->DrawPrimitive(gfx::PrimitiveType::TriangleList, 0, 2);
    device->SetTexture(0, nullptr);
    gfx::VertexBuffer* right = Stream(Quad(0, -1, 1, 1, 0.5f, 0xFF304050), gfx::FvfColoredVertex);
    device->DrawPrimitive(gfx::PrimitiveType::TriangleList, 0, 2);
    device->RecordDraws(false);
    EXPECT_EQ(device->RecordedDrawCount(), 2u);
    Rgb drawnLeft = AtClip(-0.75f, 0), drawnMiddle = AtClip(-0.25f, 0), drawnRight = AtClip(0.5f, 0);

    Clear(0xFF101010);
    device->ReplayRecordedDraws();
    device->FinishGl();
    Clear(0xFF101010); // the device carries on as before the replay: its states set afresh
    device->ReplayRecordedDraws();
    EXPECT_TRUE(Near(AtClip(-0.75f, 0), drawnLeft));
    EXPECT_TRUE(Near(AtClip(-0.25f, 0), drawnMiddle));
    EXPECT_TRUE(Near(AtClip(0.5f, 0), drawnRight));
    EXPECT_TRUE(Near(drawnRight, {0x40, 0x50, 0x60}));

    Clear(0xFF000000);
    device->SetTexture(0, nullptr);
    device->SetStreamSource(0, left, sizeof(ColoredVertex));
    device->DrawPrimitive(gfx::PrimitiveType::TriangleList, 0, 2);
    EXPECT_TRUE(Near(AtClip(-0.5f, 0), {255, 255, 255}));
    left->Release();
    right->Release();
    texture->Release();
}

// The replay redoes the frame's own clears, on the targets they were made on, and its buffer
// uploads with the bytes of then: a buffer rewritten since and a target left dirty do not
// change what it draws.
TEST_F(DrawRecordingTest, TheReplayRedoesTheFramesClearsAndUploads)
{
    Unlit();
    gfx::Texture* target = nullptr;
    ASSERT_EQ(device->CreateTexture(16, 16, 1, gfx::UsageRenderTarget, gfx::Format::A8R8G8B8, gfx::Pool::Default,
                                    &target),
              gfx::Ok);
    gfx::VertexBuffer* quad = Stream(Quad(-1, -1, 1, 1, 0.5f, 0xFF000000), gfx::FvfColoredVertex);
    auto fill = [&](uint32_t colour) {
        std::vector<ColoredVertex> v = Quad(-1, -1, 0, 1, 0.5f, colour);
        void* data = nullptr;
        ASSERT_EQ(quad->Lock(0, 0, &data, 0), gfx::Ok);
        std::memcpy(data, v.data(), v.size() * sizeof v[0]);
        quad->Unlock();
    };
    auto frame = [&](uint32_t colour, uint32_t background) {
        IntoTexture(target, [] {});
        device->Clear(gfx::ClearTarget | gfx::ClearZBuffer, background, 1.0f, 0);
        fill(colour);
        device->SetStreamSource(0, quad, sizeof(ColoredVertex));
        device->DrawPrimitive(gfx::PrimitiveType::TriangleList, 0, 2);
    };
    device->RecordDraws(true);
    frame(0xFF00FF00, 0xFF0000FF);
    device->RecordDraws(false);
    EXPECT_EQ(device->RecordedDrawCount(), 1u);
    const Rgb left = AtClip(-0.5f, 0), right = AtClip(0.5f, 0);
    EXPECT_TRUE(Near(left, {0, 255, 0}));
    EXPECT_TRUE(Near(right, {0, 0, 255}));

    frame(0xFFFF0000, 0xFFFFFFFF); // another frame: other bytes in the buffer, another background
    Clear(0xFFFFFFFF);
    device->ReplayRecordedDraws();
    device->FinishGl();
    EXPECT_TRUE(Near(AtClip(-0.5f, 0), left)) << "drawn with the bytes uploaded in the recorded frame";
    EXPECT_TRUE(Near(AtClip(0.5f, 0), right)) << "the back buffer cleared as in the recorded frame";
    quad->Release();
    target->Release();
}

// Warming the renderer up: a draw of the whole target leaves only the device's small triangle
// in the bottom-left corner, in the draw's own states and texture; afterwards draws are whole.
TEST_F(DrawRecordingTest, WhileWarmingEveryDrawIsOneCornerTriangle)
{
    Unlit();
    gfx::Texture* texture = Texture(1, 1, {0xFF20C040});
    device->SetTexture(0, texture);
    Clear(0xFF000000);
    device->WarmStates(true);
    Draw(Quad(-1, -1, 1, 1, 0.5f, 0xFFFFFFFF), gfx::FvfColoredVertex);
    device->WarmStates(false);
    EXPECT_TRUE(Near(At(0, Height - 1), {0x20, 0xC0, 0x40}));
    EXPECT_TRUE(Near(AtClip(0, 0), {0, 0, 0}));
    EXPECT_TRUE(Near(At(Width - 1, 0), {0, 0, 0}));

    Draw(Quad(-1, -1, 1, 1, 0.5f, 0xFFFFFFFF), gfx::FvfColoredVertex);
    EXPECT_TRUE(Near(AtClip(0, 0), {0x20, 0xC0, 0x40}));
    device->SetTexture(0, nullptr);
    texture->Release();
}

// A replay that counts each draw's pixels tells them apart, in the order drawn, with where
// each went; draws are counted among themselves, whatever clears lie between them.
TEST_F(DrawRecordingTest, ACountingReplayGivesEachDrawItsPixels)
{
    Unlit();
    device->RecordDraws(true);
    Clear(0xFF000000);
    Draw(Quad(-1, -1, 1, 1, 0.5f, 0xFFFF0000), gfx::FvfColoredVertex); // the whole target
    Clear(0xFF000000);
    Draw(Quad(-1, -1, 0, 0, 0.5f, 0xFF00FF00), gfx::FvfColoredVertex); // its bottom-left quarter
    device->RecordDraws(false);
    std::vector<gfx::Device::DrawShading> shading;
    device->ReplayRecordedDraws(&shading);
    ASSERT_EQ(shading.size(), 2u);
    EXPECT_EQ(shading[0].draw, 0u);
    EXPECT_EQ(shading[0].pixels, uint64_t(Width) * Height);
    EXPECT_EQ(shading[1].draw, 1u);
    EXPECT_EQ(shading[1].pixels, uint64_t(Width) * Height / 4);
    for (const auto& s : shading) {
        EXPECT_TRUE(s.toBackBuffer);
        EXPECT_EQ(s.targetWidth, Width);
        EXPECT_EQ(s.textureWidth, 0) << "untextured";
        EXPECT_EQ(s.vertices, 6u);
    }
    EXPECT_TRUE(Near(AtClip(-0.5f, -0.5f), {0, 255, 0})) << "the replay still draws";
    EXPECT_TRUE(Near(AtClip(0.5f, 0.5f), {0, 0, 0}));
}

} // namespace
