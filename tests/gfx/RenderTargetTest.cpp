// The shadow pass's pattern: save the targets, draw into a texture with no depth buffer,
// restore, and sample the texture the right way up.
#include "DeviceFixture.h"

using namespace gfxtest;
using gfx::RenderState;

namespace {

class RenderTargetTest : public DeviceTest {
protected:
    void SetUp() override
    {
        DeviceTest::SetUp();
        device->SetRenderState(RenderState::Lighting, 0);
        ASSERT_EQ(device->CreateTexture(32, 32, 1, gfx::UsageRenderTarget, gfx::Format::A8R8G8B8, gfx::Pool::Default,
                                        &target),
                  gfx::Ok);
    }
    void TearDown() override
    {
        if (target)
            target->Release();
        DeviceTest::TearDown();
    }
    // Everything between save and restore goes into the texture, with no depth buffer bound.
    template <class Draws>
    void IntoTexture(Draws draws)
    {
        DeviceTest::IntoTexture(target, [&] {
            gfx::Surface* none = nullptr;
            EXPECT_EQ(device->GetDepthStencilSurface(&none), gfx::Fail)
                << "no depth buffer while drawing into the texture";
            draws();
        });
    }
    void DrawTarget()
    {
        device->SetTexture(0, target);
        Draw(Quad(-1, -1, 1, 1, 0.0f, 0xFFFFFFFF), gfx::FvfColoredVertex);
        device->SetTexture(0, nullptr);
    }
    gfx::Texture* target = nullptr;
};

// Red drawn into the top half, with front faces culled as everywhere, shows in the top half.
TEST_F(RenderTargetTest, SamplesTheRightWayUp)
{
    Clear(0xFF0000FF);
    IntoTexture([&] { Draw(Quad(-1, 0, 0, 1, 0.5f, 0xFFFF0000), gfx::FvfColoredVertex); });
    EXPECT_EQ(device->GetRenderState(RenderState::CullMode), uint32_t(gfx::CullCounterClockwise));
    DrawTarget();
    Capture("render_target");
    EXPECT_TRUE(Near(AtClip(-0.5f, 0.5f), {255, 0, 0}));
    EXPECT_TRUE(Near(AtClip(0.5f, 0.5f), {0, 0, 0}));
    EXPECT_TRUE(Near(AtClip(-0.5f, -0.5f), {0, 0, 0}));
}

// Without a depth buffer every draw lands whatever the depth states say, and the back
// buffer's depth is left as it was.
TEST_F(RenderTargetTest, NoDepthBufferInTheTexture)
{
    Clear(0xFF000000);
    Draw(Quad(-1, -1, 1, 1, 0.2f, 0xFF00FF00), gfx::FvfColoredVertex);
    IntoTexture([&] {
        Draw(Quad(-1, -1, 1, 1, 0.1f, 0xFF0000FF), gfx::FvfColoredVertex);
        Draw(Quad(-1, -1, 0, 1, 0.9f, 0xFFFF0000), gfx::FvfColoredVertex);
    });
    Draw(Quad(-1, -1, 1, 1, 0.5f, 0xFFFFFFFF), gfx::FvfColoredVertex);
    EXPECT_TRUE(Near(AtClip(0, 0), {0, 255, 0})) << "the back buffer's depth survived the pass";
    device->SetRenderState(RenderState::ZEnable, 0);
    DrawTarget();
    EXPECT_TRUE(Near(AtClip(-0.5f, 0), {255, 0, 0}));
    EXPECT_TRUE(Near(AtClip(0.5f, 0), {0, 0, 255}));
}

// The shadow pass asks for its surfaces and releases them every frame; the device keeps the
// released ones for the next ask, and each comes back as what it is asked for.
TEST_F(RenderTargetTest, ThePassRunsFrameAfterFrameOnReleasedSurfaces)
{
    for (int pass = 0; pass < 4; ++pass) {
        SCOPED_TRACE(pass);
        Clear(0xFF000000);
        uint32_t colour = pass % 2 ? 0xFF0000FF : 0xFFFF0000;
        IntoTexture([&] { Draw(Quad(-1, 0, 0, 1, 0.5f, colour), gfx::FvfColoredVertex); });
        DrawTarget();
        EXPECT_TRUE(Near(AtClip(-0.5f, 0.5f), pass % 2 ? Rgb{0, 0, 255} : Rgb{255, 0, 0}));
        EXPECT_TRUE(Near(AtClip(0.5f, -0.5f), {0, 0, 0}));
    }
    gfx::Surface *depth = nullptr, *colour = nullptr, *depthAgain = nullptr;
    ASSERT_EQ(device->GetDepthStencilSurface(&depth), gfx::Ok);
    depth->Release();
    ASSERT_EQ(device->GetRenderTarget(&colour), gfx::Ok);
    ASSERT_EQ(device->GetDepthStencilSurface(&depthAgain), gfx::Ok);
    EXPECT_EQ(device->SetRenderTarget(depthAgain, depthAgain), gfx::InvalidCall) << "a depth surface stays one";
    EXPECT_EQ(device->SetRenderTarget(colour, depthAgain), gfx::Ok) << "a colour surface made from a released depth one";
    colour->Release();
    depthAgain->Release();
}

TEST_F(RenderTargetTest, RefusedUses)
{
    gfx::LockedRect rect;
    EXPECT_EQ(target->LockRect(0, rect, 0), gfx::InvalidCall);
    gfx::Texture* managed = Texture(1, 1, {0});
    gfx::Surface* s = nullptr;
    ASSERT_EQ(device->GetSurfaceLevel(managed, 0, &s), gfx::Ok);
    EXPECT_EQ(device->SetRenderTarget(s, nullptr), gfx::InvalidCall) << "only render-target textures";
    s->Release();
    managed->Release();
    gfx::Texture* t = nullptr;
    EXPECT_EQ(device->CreateTexture(8, 8, 1, gfx::UsageRenderTarget, gfx::Format::A8R8G8B8, gfx::Pool::Managed, &t),
              gfx::InvalidCall);
}

} // namespace
