// Culling, depth compare and the depth clear.
#include "DeviceFixture.h"

using namespace gfxtest;
using gfx::RenderState;

namespace {

class RasterTest : public DeviceTest {
protected:
    void SetUp() override
    {
        DeviceTest::SetUp();
        device->SetRenderState(RenderState::Lighting, 0);
    }
    void WindingScene();
};

// Left: a triangle clockwise on screen; right: the same turned counter-clockwise.
void RasterTest::WindingScene()
{
    std::vector<ColoredVertex> v = {
        {-0.9f, 0.9f, 0.5f, 0xFFFF0000, 0, 0}, {-0.1f, 0.9f, 0.5f, 0xFFFF0000, 0, 0}, {-0.9f, -0.9f, 0.5f, 0xFFFF0000, 0, 0},
        {0.1f, 0.9f, 0.5f, 0xFF00FF00, 0, 0},  {0.1f, -0.9f, 0.5f, 0xFF00FF00, 0, 0}, {0.9f, 0.9f, 0.5f, 0xFF00FF00, 0, 0},
    };
    Draw(v, gfx::FvfColoredVertex);
}

TEST_F(RasterTest, CullModesByWindingOnScreen)
{
    struct Case {
        uint32_t cull;
        bool clockwiseShows, counterClockwiseShows;
    };
    for (Case c : {Case{gfx::CullCounterClockwise, true, false}, Case{gfx::CullClockwise, false, true},
                   Case{gfx::CullNone, true, true}}) {
        Clear(0xFF000000);
        device->SetRenderState(RenderState::CullMode, c.cull);
        WindingScene();
        Capture("cull_" + std::to_string(c.cull));
        EXPECT_TRUE(Near(AtClip(-0.7f, 0.5f), c.clockwiseShows ? Rgb{255, 0, 0} : Rgb{0, 0, 0})) << "cull " << c.cull;
        EXPECT_TRUE(Near(AtClip(0.3f, 0.5f), c.counterClockwiseShows ? Rgb{0, 255, 0} : Rgb{0, 0, 0})) << "cull " << c.cull;
    }
}

// Less-or-equal by default: an equal depth passes, a farther one does not.
TEST_F(RasterTest, DepthCompareLessOrEqual)
{
    Clear(0xFF000000);
    Draw(Quad(-1, -1, 1, 1, 0.5f, 0xFFFF0000), gfx::FvfColoredVertex);
    Draw(Quad(-1, -1, 0, 1, 0.5f, 0xFF00FF00), gfx::FvfColoredVertex);
    Draw(Quad(0, -1, 1, 1, 0.6f, 0xFF0000FF), gfx::FvfColoredVertex);
    EXPECT_TRUE(Near(AtClip(-0.5f, 0), {0, 255, 0}));
    EXPECT_TRUE(Near(AtClip(0.5f, 0), {255, 0, 0}));

    device->SetRenderState(RenderState::ZFunc, gfx::CmpLess);
    Draw(Quad(-1, -1, 1, 1, 0.5f, 0xFFFFFFFF), gfx::FvfColoredVertex);
    EXPECT_TRUE(Near(AtClip(-0.5f, 0), {0, 255, 0})) << "equal depth fails a less test";
}

// The game clears only depth with depth writes still off from its last draw.
TEST_F(RasterTest, DepthClearIgnoresDepthWrites)
{
    Clear(0xFF000000);
    Draw(Quad(-1, -1, 1, 1, 0.2f, 0xFFFF0000), gfx::FvfColoredVertex);
    device->SetRenderState(RenderState::ZWriteEnable, 0);
    ASSERT_EQ(device->Clear(gfx::ClearZBuffer, 0, 1.0f, 0), gfx::Ok);
    Draw(Quad(-1, -1, 1, 1, 0.5f, 0xFF00FF00), gfx::FvfColoredVertex);
    EXPECT_TRUE(Near(AtClip(0, 0), {0, 255, 0}));
    // Writes stay off after the clear: a nearer quad drawn now leaves no depth behind.
    Draw(Quad(-1, -1, 1, 1, 0.1f, 0xFF0000FF), gfx::FvfColoredVertex);
    Draw(Quad(-1, -1, 1, 1, 0.3f, 0xFFFFFF00), gfx::FvfColoredVertex);
    EXPECT_TRUE(Near(AtClip(0, 0), {255, 255, 0}));
}

// The back buffer keeps its contents from one frame to the next.
TEST_F(RasterTest, BackBufferSurvivesPresent)
{
    Clear(0xFF336699);
    device->Present();
    device->Clear(gfx::ClearZBuffer, 0, 1.0f, 0);
    Draw(Quad(0, -1, 1, 1, 0.5f, 0xFFFFFFFF), gfx::FvfColoredVertex);
    device->Present();
    EXPECT_TRUE(Near(AtClip(-0.5f, 0), {0x33, 0x66, 0x99}));
    EXPECT_TRUE(Near(AtClip(0.5f, 0), {255, 255, 255}));
}

// Depth 0..1 maps onto the whole depth range: both ends draw, beyond them nothing does.
TEST_F(RasterTest, ClipDepthZeroToOne)
{
    Clear(0xFF000000);
    device->SetRenderState(RenderState::ZEnable, 0);
    Draw(Quad(-1, -1, -0.5f, 1, 0.0f, 0xFFFF0000), gfx::FvfColoredVertex);
    Draw(Quad(-0.5f, -1, 0, 1, 1.0f, 0xFF00FF00), gfx::FvfColoredVertex);
    Draw(Quad(0, -1, 0.5f, 1, -0.01f, 0xFF0000FF), gfx::FvfColoredVertex);
    Draw(Quad(0.5f, -1, 1, 1, 1.01f, 0xFFFFFFFF), gfx::FvfColoredVertex);
    EXPECT_TRUE(Near(AtClip(-0.75f, 0), {255, 0, 0}));
    EXPECT_TRUE(Near(AtClip(-0.25f, 0), {0, 255, 0}));
    EXPECT_TRUE(Near(AtClip(0.25f, 0), {0, 0, 0}));
    EXPECT_TRUE(Near(AtClip(0.75f, 0), {0, 0, 0}));
}

} // namespace
