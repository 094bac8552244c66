// Buffers and draws: a draw uses the data as it stands when it is issued, range locks,
// indexed draws with a first index and a base vertex, strips, and draws that are refused.
#include "DeviceFixture.h"

using namespace gfxtest;
using gfx::PrimitiveType;
using gfx::RenderState;

namespace {

// Starts each test on a black target with lighting off, so that the vertex colours are what the
// pixel checks see.
class BufferTest : public DeviceTest {
protected:
    void SetUp() override
    {
        // The base goes first because it creates the device used by the next two lines.
        DeviceTest::SetUp();
        device->SetRenderState(RenderState::Lighting, 0);
        Clear(0xFF000000);
    }
    // Copies vertices in at an offset counted in bytes, not vertices. A failed lock ends only this
    // helper: the ASSERT returns before the copy, and the calling test goes on.
    void Write(gfx::VertexBuffer* vb, uint32_t offset, const std::vector<ColoredVertex>& v, uint32_t flags)
    {
        void* data = nullptr;
        ASSERT_EQ(vb->Lock(offset, static_cast<uint32_t>(v.size() * sizeof v[0]), &data, flags), gfx::Ok);
        std::memcpy(data, v.data(), v.size() * sizeof v[0]);
        vb->Unlock();
    }
};

// The font's pattern: lock with discard, write, draw, and again within one frame.
TEST_F(BufferTest, LockDrawLockAgainDrawsBoth)
{
    gfx::VertexBuffer* vb = nullptr;
    ASSERT_EQ(device->CreateVertexBuffer(6 * sizeof(ColoredVertex), gfx::UsageWriteOnly, gfx::FvfColoredVertex,
                                         gfx::Pool::Managed, &vb),
              gfx::Ok);
    device->SetVertexFormat(gfx::FvfColoredVertex);
    // Set once for both draws; the later locks change the contents of the same buffer, not the
    // binding.
    device->SetStreamSource(0, vb, sizeof(ColoredVertex));
    Write(vb, 0, Quad(-1, -1, 0, 1, 0.5f, 0xFFFF0000), gfx::LockDiscard);
    EXPECT_EQ(device->DrawPrimitive(PrimitiveType::TriangleList, 0, 2), gfx::Ok);
    // Overwrites the vertices the first draw used, before anything is presented. If that draw read
    // the buffer late, the left half would stay black instead of red.
    Write(vb, 0, Quad(0, -1, 1, 1, 0.5f, 0xFF00FF00), gfx::LockDiscard);
    EXPECT_EQ(device->DrawPrimitive(PrimitiveType::TriangleList, 0, 2), gfx::Ok);
    Capture("lock_draw_lock");
    EXPECT_TRUE(Near(AtClip(-0.5f, 0), {255, 0, 0}));
    EXPECT_TRUE(Near(AtClip(0.5f, 0), {0, 255, 0}));
    vb->Release();
}

// A range lock changes only its range; the rest keeps what it held.
TEST_F(BufferTest, RangeLockKeepsTheRest)
{
    // Twelve vertices in one buffer: 0 to 5 are the left quad, 6 to 11 the right one, both red at
    // first.
    std::vector<ColoredVertex> both = Quad(-1, -1, 0, 1, 0.5f, 0xFFFF0000);
    for (const ColoredVertex& v : Quad(0, -1, 1, 1, 0.5f, 0xFFFF0000))
        both.push_back(v);
    gfx::VertexBuffer* vb = Stream(both, gfx::FvfColoredVertex);
    EXPECT_EQ(device->DrawPrimitive(PrimitiveType::TriangleList, 0, 4), gfx::Ok);
    // Starts at byte 144, which is 6 vertices of 24 bytes, so only the right quad turns blue.
    Write(vb, 6 * sizeof(ColoredVertex), Quad(0, -1, 1, 1, 0.5f, 0xFF0000FF), gfx::LockNone);
    // Wipes the red of the first draw, so red on the left can only come from the vertices the lock
    // did not cover.
    Clear(0xFF000000);
    EXPECT_EQ(device->DrawPrimitive(PrimitiveType::TriangleList, 0, 4), gfx::Ok);
    EXPECT_TRUE(Near(AtClip(-0.5f, 0), {255, 0, 0}));
    EXPECT_TRUE(Near(AtClip(0.5f, 0), {0, 0, 255}));
    void* data = nullptr;
    // 144 + 168 = 312 bytes, past the end of the 288-byte buffer. The refused lock must also leave
    // the pointer null.
    EXPECT_EQ(vb->Lock(6 * sizeof(ColoredVertex), 7 * sizeof(ColoredVertex), &data, 0), gfx::InvalidCall);
    EXPECT_EQ(data, nullptr);
    vb->Release();
}

// Three quads of four corners; indices of two quads. The first index and the base vertex
// pick which quad a draw reaches.
TEST_F(BufferTest, IndexedDrawsWithFirstIndexAndBaseVertex)
{
    std::vector<ColoredVertex> corners;
    const uint32_t colours[3] = {0xFFFF0000, 0xFF00FF00, 0xFF0000FF};
    // Each quad is a third of the target wide and stores its corners as top left, top right,
    // bottom left, bottom right, so quad q owns vertices 4q to 4q + 3.
    for (int q = 0; q < 3; ++q) {
        float x0 = -1 + q * 2.0f / 3, x1 = x0 + 2.0f / 3;
        for (auto [x, y] : {std::pair{x0, 1.0f}, {x1, 1.0f}, {x0, -1.0f}, {x1, -1.0f}})
            corners.push_back({x, y, 0.5f, colours[q], 0, 0});
    }
    gfx::VertexBuffer* vb = Stream(corners, gfx::FvfColoredVertex);
    // The first six indices name vertices 0 to 3, the last six name 4 to 7; quad 2 has no indices
    // of its own and needs a base vertex.
    const uint16_t indices[] = {0, 1, 2, 2, 1, 3, 4, 5, 6, 6, 5, 7};
    gfx::IndexBuffer* ib = nullptr;
    ASSERT_EQ(device->CreateIndexBuffer(sizeof indices, gfx::UsageNone, gfx::Pool::Managed, &ib), gfx::Ok);
    void* data = nullptr;
    ASSERT_EQ(ib->Lock(0, 0, &data, 0), gfx::Ok);
    std::memcpy(data, indices, sizeof indices);
    ib->Unlock();

    device->SetIndices(ib, 0);
    // Starting at index 6 with base 0 reads the values 4 to 7, which matches the stated vertex
    // range of 4 from 4.
    EXPECT_EQ(device->DrawIndexedPrimitive(PrimitiveType::TriangleList, 4, 4, 6, 2), gfx::Ok); // quad 1
    // The base is added to each index, so 0 to 3 reach vertices 8 to 11.
    device->SetIndices(ib, 8);
    EXPECT_EQ(device->DrawIndexedPrimitive(PrimitiveType::TriangleList, 0, 4, 0, 2), gfx::Ok); // quad 2
    // Neither draw names quad 0, so the left third keeps the clear colour.
    EXPECT_TRUE(Near(AtClip(-2.0f / 3, 0), {0, 0, 0}));
    EXPECT_TRUE(Near(AtClip(0, 0), {0, 255, 0}));
    EXPECT_TRUE(Near(AtClip(2.0f / 3, 0), {0, 0, 255}));

    // Refused, drawing nothing: indices past the vertices, a range past the indices.
    device->SetIndices(ib, 6);
    // With base 6 the indices 4 to 7 reach vertices 10 to 13, but the last vertex is 11.
    EXPECT_EQ(device->DrawIndexedPrimitive(PrimitiveType::TriangleList, 0, 4, 6, 2), gfx::InvalidCall);
    device->SetIndices(ib, 0);
    // Three triangles from index 6 need 6 + 9 = 15 indices, and the buffer holds 12.
    EXPECT_EQ(device->DrawIndexedPrimitive(PrimitiveType::TriangleList, 0, 4, 6, 3), gfx::InvalidCall);
    EXPECT_TRUE(Near(AtClip(-2.0f / 3, 0), {0, 0, 0}));
    ib->Release();
    vb->Release();
}

// Draws the same rectangle shape from four corners instead of six, the left half as a strip and
// the right half as a fan.
TEST_F(BufferTest, StripsAndFans)
{
    std::vector<ColoredVertex> q = Quad(-1, -1, 0, 1, 0.5f, 0xFFFF0000);
    // Quad returns its corners as tl, tr, bl, bl, tr, br, so these picks give the zigzag tl, tr,
    // bl, br that a strip needs.
    gfx::VertexBuffer* strip = Stream(std::vector<ColoredVertex>{q[0], q[1], q[2], q[5]}, gfx::FvfColoredVertex);
    EXPECT_EQ(device->DrawPrimitive(PrimitiveType::TriangleStrip, 0, 2), gfx::Ok);
    q = Quad(0, -1, 1, 1, 0.5f, 0xFF00FF00);
    // A fan walks round the edge instead: tl, tr, br, bl, with both triangles sharing tl.
    gfx::VertexBuffer* fan = Stream(std::vector<ColoredVertex>{q[0], q[1], q[5], q[2]}, gfx::FvfColoredVertex);
    EXPECT_EQ(device->DrawPrimitive(PrimitiveType::TriangleFan, 0, 2), gfx::Ok);
    // The points lie near all four corners of each half, so a missing triangle leaves at least one
    // of them black.
    for (float y : {0.9f, -0.9f}) {
        EXPECT_TRUE(Near(AtClip(-0.1f, y), {255, 0, 0})) << y;
        EXPECT_TRUE(Near(AtClip(-0.9f, y), {255, 0, 0})) << y;
        EXPECT_TRUE(Near(AtClip(0.1f, y), {0, 255, 0})) << y;
        EXPECT_TRUE(Near(AtClip(0.9f, y), {0, 255, 0})) << y;
    }
    strip->Release();
    fan->Release();
}

// A count of zero succeeds with or without a stream, while a draw that needs more data than is
// bound is refused.
TEST_F(BufferTest, ZeroAndOutOfRangeDrawsDrawNothing)
{
    EXPECT_EQ(device->DrawPrimitive(PrimitiveType::TriangleList, 0, 0), gfx::Ok) << "no stream needed for nothing";
    gfx::VertexBuffer* vb = Stream(Quad(-1, -1, 1, 1, 0.5f, 0xFFFFFFFF), gfx::FvfColoredVertex);
    EXPECT_EQ(device->DrawPrimitive(PrimitiveType::TriangleList, 0, 0), gfx::Ok);
    // Two triangles from vertex 1 need vertices 1 to 6, and the last one is 5; the next line needs
    // nine vertices of six.
    EXPECT_EQ(device->DrawPrimitive(PrimitiveType::TriangleList, 1, 2), gfx::InvalidCall);
    EXPECT_EQ(device->DrawPrimitive(PrimitiveType::TriangleList, 0, 3), gfx::InvalidCall);
    EXPECT_EQ(device->DrawIndexedPrimitive(PrimitiveType::TriangleList, 0, 6, 0, 2), gfx::InvalidCall) << "no indices";
    // The quad is white and covers the whole target, so a draw that got through would show here.
    EXPECT_TRUE(Near(AtClip(0, 0), {0, 0, 0}));
    vb->Release();
}

} // namespace
