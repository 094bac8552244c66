/*
 * Gives graphics tests a window, a device and pixel reads. Drawing reaches the device through
 * Clear and the header's Stream, and both mark the stored frame stale. The first At after that
 * reads the whole back buffer into frame_, and later reads, AtClip and Capture reuse that copy.
 * Drawing or clearing straight on the device leaves the copy as it was until Clear or Stream runs
 * again.
 */
#include "DeviceFixture.h"

#include "platform/image/PngWriter.h"
#include "platform/window/Window.h"

#include <cstdlib>
#include <cstring>

namespace gfxtest {

std::vector<ColoredVertex> Quad(float x0, float y0, float x1, float y1, float z, uint32_t color)
{
    ColoredVertex tl{x0, y1, z, color, 0, 0}, tr{x1, y1, z, color, 1, 0};
    ColoredVertex bl{x0, y0, z, color, 0, 1}, br{x1, y0, z, color, 1, 1};
    // Both triangles share the bl-tr edge and turn the same way, so culling keeps or drops the
    // whole quad; swapping two corners of one would lose half of it under CullCounterClockwise.
    return {tl, tr, bl, bl, tr, br};
}

std::vector<MeshVertex> MeshQuad(float x0, float y0, float x1, float y1, float z, mathx::Vector3 n)
{
    MeshVertex tl{x0, y1, z, n.x, n.y, n.z, 0, 0}, tr{x1, y1, z, n.x, n.y, n.z, 1, 0};
    MeshVertex bl{x0, y0, z, n.x, n.y, n.z, 0, 1}, br{x1, y0, z, n.x, n.y, n.z, 1, 1};
    return {tl, tr, bl, bl, tr, br};
}

gfx::PresentParameters DeviceTest::Params() const
{
    gfx::PresentParameters p;
    p.backBufferWidth = Width;
    p.backBufferHeight = Height;
    p.backBufferFormat = gfx::Format::X8R8G8B8;
    p.backBufferCount = 1;
    p.swapEffect = gfx::SwapEffect::Flip;
    p.windowed = true;
    p.enableAutoDepthStencil = true;
    p.autoDepthStencilFormat = gfx::Format::D24S8;
    return p;
}

void DeviceTest::SetUp()
{
    ASSERT_TRUE(plat::CreateMainWindow("gfx test", Width, Height, false));
    system = gfx::System::Create();
    ASSERT_NE(system, nullptr);
    gfx::PresentParameters p = Params();
    ASSERT_EQ(system->CreateDevice(true, p, &device), gfx::Ok);
}

void DeviceTest::TearDown()
{
    // GoogleTest runs TearDown even when an assertion stopped SetUp, so either pointer may still
    // be null. Release goes in reverse order of creation.
    if (device)
        device->Release();
    if (system)
        system->Release();
    plat::DestroyMainWindow();
}

gfx::Texture* DeviceTest::Texture(int width, int height, const std::vector<uint32_t>& argb)
{
    gfx::Texture* t = nullptr;
    EXPECT_EQ(device->CreateTexture(width, height, 1, gfx::UsageNone, gfx::Format::A8R8G8B8, gfx::Pool::Managed, &t),
              gfx::Ok);
    gfx::LockedRect rect;
    EXPECT_EQ(t->LockRect(0, rect, 0), gfx::Ok);
    // Source rows are packed at width * 4 bytes, while locked rows lie rect.pitch apart, so each
    // row is copied on its own.
    for (int y = 0; y < height; ++y)
        std::memcpy(static_cast<uint8_t*>(rect.bits) + y * rect.pitch, argb.data() + y * width, width * 4);
    t->UnlockRect(0);
    return t;
}

void DeviceTest::WriteLevel(gfx::Texture* t, int level, const std::vector<uint8_t>& bytes)
{
    gfx::LockedRect rect;
    ASSERT_EQ(t->LockRect(static_cast<uint32_t>(level), rect, 0), gfx::Ok);
    // One copy with no regard to pitch: the bytes must already have the level's row layout and fit
    // inside it.
    std::memcpy(rect.bits, bytes.data(), bytes.size());
    t->UnlockRect(static_cast<uint32_t>(level));
}

std::vector<uint8_t> DeviceTest::ReadLevel(gfx::Texture* t, int level, size_t n)
{
    gfx::LockedRect rect;
    EXPECT_EQ(t->LockRect(static_cast<uint32_t>(level), rect, gfx::LockReadOnly), gfx::Ok);
    std::vector<uint8_t> b(n);
    // With no pointer from the lock, the result is still n bytes, all zero.
    if (rect.bits)
        std::memcpy(b.data(), rect.bits, b.size());
    t->UnlockRect(static_cast<uint32_t>(level));
    return b;
}

void DeviceTest::Clear(uint32_t argb)
{
    frameRead_ = false;
    EXPECT_EQ(device->Clear(gfx::ClearTarget | gfx::ClearZBuffer, argb, 1.0f, 0), gfx::Ok);
}

Rgb DeviceTest::At(int x, int y)
{
    if (!frameRead_) {
        int w = 0, h = 0;
        EXPECT_TRUE(device->ReadFrame(frame_, w, h));
        EXPECT_EQ(w, Width);
        EXPECT_EQ(h, Height);
        frameRead_ = true;
    }
    // Four bytes a pixel, rows packed: pixel (1, 2) starts at (2 * 64 + 1) * 4 = 516.
    const uint8_t* p = frame_.data() + (static_cast<size_t>(y) * Width + x) * 4;
    EXPECT_EQ(p[3], 255) << "the back buffer has no alpha: it stays opaque";
    return {p[0], p[1], p[2]};
}

Rgb DeviceTest::AtClip(float x, float y)
{
    int px = static_cast<int>((x + 1) * 0.5f * Width);
    int py = static_cast<int>((1 - y) * 0.5f * Height);
    // Clip (-0.5, 0.5) gives pixel (16, 12). The edges x = 1 and y = -1 give 64 and 48, one past
    // the end, hence the clamp to 63 and 47.
    return At(px < Width ? px : Width - 1, py < Height ? py : Height - 1);
}

void DeviceTest::Capture(const std::string& name)
{
    const char* dir = std::getenv("ORVANEL_GFX_CAPTURE");
    if (!dir)
        return;
    // Called only to fill frame_ if it is stale; the colour is dropped.
    At(0, 0);
    image::WritePng(std::string(dir) + "/" + name + ".png", frame_.data(), Width, Height);
}

::testing::AssertionResult Near(Rgb a, Rgb e, int tolerance)
{
    if (std::abs(a.r - e.r) <= tolerance && std::abs(a.g - e.g) <= tolerance && std::abs(a.b - e.b) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "got (" << a.r << ", " << a.g << ", " << a.b << "), expected (" << e.r << ", "
                                         << e.g << ", " << e.b << ")";
}

} // namespace gfxtest
