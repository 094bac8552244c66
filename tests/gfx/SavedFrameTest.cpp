// The back buffer's colour kept aside and put back: the same bytes whatever was drawn since,
// over the whole target whatever scissor is set, and nothing to put back before a save, after
// a drop or after a reset.
#include "DeviceFixture.h"

using namespace gfxtest;
using gfx::RenderState;

namespace {

class SavedFrameTest : public DeviceTest {
protected:
    std::vector<uint8_t> Frame()
    {
        std::vector<uint8_t> rgba;
        int w = 0, h = 0;
        EXPECT_TRUE(device->ReadFrame(rgba, w, h));
        return rgba;
    }

    // A frame of many colours: a quad whose corners differ, blended over a cleared target.
    void DrawPicture(uint32_t clear)
    {
        Clear(clear);
        device->SetRenderState(RenderState::Lighting, 0);
        std::vector<ColoredVertex> v = Quad(-0.8f, -0.7f, 0.9f, 0.6f, 0.5f, 0xFF000000);
        const uint32_t corners[6] = {0xFFFF2000, 0xFF00C0FF, 0xFF30FF10, 0xFF30FF10, 0xFF00C0FF, 0xFF8040A0};
        for (size_t i = 0; i < v.size(); ++i)
            v[i].color = corners[i % 6];
        Draw(v, gfx::FvfColoredVertex);
    }
};

TEST_F(SavedFrameTest, PutsBackTheSameBytesOverTheWholeTarget)
{
    EXPECT_EQ(device->RestoreFrame(), gfx::Fail) << "nothing saved yet";
    DrawPicture(0xFF102030);
    const std::vector<uint8_t> saved = Frame();
    ASSERT_EQ(device->SaveFrame(), gfx::Ok);

    // Drawn over, the last draw limited by a scissor that the copy back must not be.
    DrawPicture(0xFFFFFFFF);
    gfx::Rect corner{0, 0, 8, 8};
    device->SetScissorRect(&corner);
    Draw(Quad(-1, -1, 1, 1, 0.5f, 0xFF000000), gfx::FvfColoredVertex);
    ASSERT_TRUE(Frame() != saved);
    ASSERT_EQ(device->RestoreFrame(), gfx::Ok);
    EXPECT_TRUE(Frame() == saved);

    // The draws after it are still limited by the scissor they set.
    Draw(Quad(-1, -1, 1, 1, 0.5f, 0xFFFFFFFF), gfx::FvfColoredVertex);
    EXPECT_TRUE(Near(At(2, 2), {255, 255, 255}));
    EXPECT_TRUE(Near(At(Width - 2, Height - 2), {0x10, 0x20, 0x30})) << "outside the scissor: the restored frame";

    // The copy is kept until dropped: put back again, and again the same.
    device->SetScissorRect(nullptr);
    DrawPicture(0xFF000000);
    ASSERT_EQ(device->RestoreFrame(), gfx::Ok);
    EXPECT_TRUE(Frame() == saved);
    device->DropSavedFrame();
    EXPECT_EQ(device->RestoreFrame(), gfx::Fail);
}

TEST_F(SavedFrameTest, AResetLeavesNothingToPutBack)
{
    DrawPicture(0xFF102030);
    ASSERT_EQ(device->SaveFrame(), gfx::Ok);
    gfx::PresentParameters p = Params();
    p.backBufferWidth = 32;
    p.backBufferHeight = 24;
    ASSERT_EQ(device->Reset(p), gfx::Ok);
    EXPECT_EQ(device->RestoreFrame(), gfx::Fail) << "a copy of the old size";
    // A new copy is of the new size.
    ASSERT_EQ(device->SaveFrame(), gfx::Ok);
    EXPECT_EQ(device->RestoreFrame(), gfx::Ok);
}

} // namespace
