// Limiting draws to parts of the target: the scissor rectangle on the back buffer and on a
// texture target (drawn upside down), clears that take the whole target all the same, and
// the rectangles a stretch of draws reaches.
#include "DeviceFixture.h"

#include <cmath>

using namespace gfxtest;
using gfx::RenderState;

namespace {

class ScissorTest : public DeviceTest {
protected:
    void SetUp() override
    {
        DeviceTest::SetUp();
        device->SetRenderState(RenderState::Lighting, 0);
    }
    // Pixels of the back buffer that are (not) the colour, inside and outside the rectangle.
    void ExpectOnlyInside(const gfx::Rect& r, Rgb inside, Rgb outside)
    {
        int wrongIn = 0, wrongOut = 0;
        for (int y = 0; y < Height; ++y)
            for (int x = 0; x < Width; ++x) {
                bool in = x >= r.left && x < r.right && y >= r.top && y < r.bottom;
                (in ? wrongIn : wrongOut) += !Near(At(x, y), in ? inside : outside);
            }
        EXPECT_EQ(wrongIn, 0);
        EXPECT_EQ(wrongOut, 0);
    }
};

TEST_F(ScissorTest, DrawsReachOnlyTheRectangleAndClearsTheWholeTarget)
{
    Clear(0xFF0000FF);
    const gfx::Rect r{5, 7, 20, 30};
    device->SetScissorRect(&r);
    Draw(Quad(-1, -1, 1, 1, 0.5f, 0xFFFF0000), gfx::FvfColoredVertex);
    ExpectOnlyInside(r, {255, 0, 0}, {0, 0, 255});

    Clear(0xFF00FF00); // the rectangle still set
    ExpectOnlyInside(r, {0, 255, 0}, {0, 255, 0});

    // Past the target's edges it is cut at them; null lifts it.
    const gfx::Rect past{40, -10, 100, 12};
    device->SetScissorRect(&past);
    Draw(Quad(-1, -1, 1, 1, 0.5f, 0xFFFFFFFF), gfx::FvfColoredVertex);
    ExpectOnlyInside({40, 0, Width, 12}, {255, 255, 255}, {0, 255, 0});
    device->SetScissorRect(nullptr);
    Draw(Quad(-1, -1, 1, 1, 0.5f, 0xFF000000), gfx::FvfColoredVertex);
    ExpectOnlyInside({0, 0, Width, Height}, {0, 0, 0}, {0, 0, 0});
}

TEST_F(ScissorTest, OnATextureTargetTheRectangleIsCountedFromItsTopRow)
{
    gfx::Texture* target = nullptr;
    ASSERT_EQ(device->CreateTexture(Width, Height, 1, gfx::UsageRenderTarget, gfx::Format::A8R8G8B8,
                                    gfx::Pool::Default, &target),
              gfx::Ok);
    const gfx::Rect r{0, 0, Width / 2, Height / 4}; // the top-left corner
    IntoTexture(target, [&] {
        device->SetScissorRect(&r);
        Draw(Quad(-1, -1, 1, 1, 0.5f, 0xFFFF0000), gfx::FvfColoredVertex);
        device->SetScissorRect(nullptr);
    });
    // Sampled point for point onto the whole back buffer, it shows where it was drawn.
    device->SetTextureStageState(0, gfx::StageState::MinFilter, gfx::FilterPoint);
    device->SetTextureStageState(0, gfx::StageState::MagFilter, gfx::FilterPoint);
    device->SetTexture(0, target);
    Draw(Quad(-1, -1, 1, 1, 0.5f, 0xFFFFFFFF), gfx::FvfColoredVertex);
    device->SetTexture(0, nullptr);
    target->Release();
    ExpectOnlyInside(r, {255, 0, 0}, {0, 0, 0});
}

TEST_F(ScissorTest, TheDrawnAreasHoldWhatTheDrawsReach)
{
    gfx::Rect areas[4];
    device->StartDrawnArea();
    EXPECT_EQ(device->DrawnAreas(areas, 4), 0) << "nothing drawn";

    // Two corners far apart keep a rectangle each; a draw off the target adds none.
    device->StartDrawnArea();
    Draw(Quad(-1, -1, -0.5f, -0.5f, 0.5f, 0xFFFFFFFF), gfx::FvfColoredVertex); // x 0..16, rows 36..48
    Draw(Quad(0.5f, 0.5f, 1, 1, 0.5f, 0xFFFFFFFF), gfx::FvfColoredVertex);     // x 48..64, rows 0..12
    Draw(Quad(2, 2, 3, 3, 0.5f, 0xFFFFFFFF), gfx::FvfColoredVertex);
    ASSERT_EQ(device->DrawnAreas(areas, 4), 2);
    const gfx::Rect corner[2] = {areas[0].left == 0 ? areas[0] : areas[1], areas[0].left == 0 ? areas[1] : areas[0]};
    EXPECT_EQ(corner[0].left, 0);
    EXPECT_EQ(corner[0].top, 36);
    EXPECT_EQ(corner[0].right, 17);
    EXPECT_EQ(corner[0].bottom, Height);
    EXPECT_EQ(corner[1].left, 48);
    EXPECT_EQ(corner[1].top, 0);
    EXPECT_EQ(corner[1].right, Width);
    EXPECT_EQ(corner[1].bottom, 13);

    // Asked for one, they become the rectangle holding both.
    device->StartDrawnArea();
    Draw(Quad(-1, -1, -0.5f, -0.5f, 0.5f, 0xFFFFFFFF), gfx::FvfColoredVertex);
    Draw(Quad(0.5f, 0.5f, 1, 1, 0.5f, 0xFFFFFFFF), gfx::FvfColoredVertex);
    ASSERT_EQ(device->DrawnAreas(areas, 1), 1);
    EXPECT_EQ(areas[0].left, 0);
    EXPECT_EQ(areas[0].top, 0);
    EXPECT_EQ(areas[0].right, Width);
    EXPECT_EQ(areas[0].bottom, Height);

    // Many small draws in a row overlap into few rectangles, none overlapping another, that
    // hold every one of them.
    device->StartDrawnArea();
    std::vector<gfx::Rect> drawn;
    for (int i = 0; i < 40; ++i) {
        float x = -1 + 0.045f * i, y = (i % 3) * 0.3f - 0.6f;
        Draw(Quad(x, y, x + 0.06f, y + 0.1f, 0.5f, 0xFFFFFFFF), gfx::FvfColoredVertex);
        drawn.push_back({int(std::floor((x + 1) * 32)), int(std::floor((0.9f - y) * 24)),
                         int(std::ceil((x + 1.06f) * 32)), int(std::ceil((1 - y) * 24))});
    }
    int n = device->DrawnAreas(areas, 4);
    ASSERT_GE(n, 1);
    ASSERT_LE(n, 4);
    for (int i = 0; i < n; ++i)
        for (int j = i + 1; j < n; ++j)
            EXPECT_FALSE(areas[i].left < areas[j].right && areas[j].left < areas[i].right &&
                         areas[i].top < areas[j].bottom && areas[j].top < areas[i].bottom);
    for (const gfx::Rect& d : drawn) {
        bool held = false;
        for (int i = 0; i < n; ++i)
            held = held || (areas[i].left <= d.left && areas[i].top <= d.top && areas[i].right >= d.right &&
                            areas[i].bottom >= d.bottom);
        EXPECT_TRUE(held) << d.left << "," << d.top;
    }

    // A vertex behind the eye may throw the triangle anywhere.
    device->StartDrawnArea();
    mathx::Matrix perspective = mathx::PerspectiveFovLH(1.0f, 1.0f, 1, 100);
    device->SetTransform(gfx::TransformType::Projection, perspective);
    Draw(Quad(-1, -1, 1, 1, -0.5f, 0xFFFFFFFF), gfx::FvfColoredVertex);
    ASSERT_EQ(device->DrawnAreas(areas, 4), 1);
    EXPECT_EQ(areas[0].right - areas[0].left, Width);
    EXPECT_EQ(areas[0].bottom - areas[0].top, Height);
}

} // namespace
