// Quads with a colour of their own (the intro's): the colour packing and the pointer update
// that keeps it.
#include "engine/VideoModeGame.h"
#include "screens/UiPanel.h"

#include <gtest/gtest.h>

namespace {

TEST(ColouredQuad, ChannelsAreClampedAndRounded)
{
    const struct {
        // Given in the order r, g, b, a but packed with alpha in the top byte. In the last row
        // 0.002 * 255 = 0.51 rounds up to 1, while 0.001 * 255 = 0.255 rounds down to 0.
        float r, g, b, a;
        uint32_t argb;
    } cases[] = {
        {1.0f, 0.0f, 0.5f, 0.25f, 0x40FF0080}, // 127.5 -> 128, 63.75 -> 64
        {1.5f, -0.5f, 0.999f, 2.0f, 0xFFFF00FF},
        {0.0f, 0.0f, 0.0f, 0.0f, 0x00000000},
        {0.002f, 0.001f, 0.5f, 1.0f, 0xFF010080},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PackQuadColour(c.r, c.g, c.b, c.a), c.argb) << c.r << " " << c.g << " " << c.b << " " << c.a;
}

TEST(ColouredQuad, ColourAndTextureStayWhenThePointerMoves)
{
    fonttest::VideoModeGame game(fonttest::Mode800x600);
    ASSERT_TRUE(game.StartInMenu());
    static UiWidget quads[90];
    static ColoredVertex vertices[360];
    static UiCursor cursor;
    UiPanel intro(UiPanelTables{quads, 90, vertices, sizeof(ColoredVertex), 1, 0.0f, nullptr, 0, &cursor});
    // 90 quads of 4 vertices, 24 bytes each.
    EXPECT_EQ(intro.vertexBufferBytes, 8640);
    EXPECT_EQ(intro.stride, 24);
    intro.ResetTable();
    intro.CreateVertexBuffer();
    ASSERT_NE(intro.vertexBuffer, nullptr);
    EXPECT_EQ(intro.vertexBuffer->Format(), 0x142u);
    intro.BeginLayout(true);

    intro.SetImageItem(0, 0, 0, 0.05f, 40, 40, 0, 0, 1, 1, 0, 0);
    intro.SetQuadColour(0, PackQuadColour(1, 1, 1, 1));
    intro.SetImageItem(2, 0, 0, 0.05f, 400, 300, 0, 0, 1, 1, 0, 0);
    intro.SetQuadColour(2, PackQuadColour(0.5f, 0.5f, 0.5f, 0.5f));
    cursor.cursorX = 10;
    cursor.cursorY = 20;
    intro.UpdateCursor();
    // Positions are measured from the middle of the 800 x 600 screen: the pointer at (10, 20) is
    // at (-390, -280). The 40 x 40 quad is centred on it, so its first corner lies 20 away on both
    // axes.
    EXPECT_FLOAT_EQ(vertices[0].x, -390.0f - 20.0f);
    EXPECT_FLOAT_EQ(vertices[0].y, -280.0f + 20.0f);
    EXPECT_EQ(vertices[0].color, 0xFFFFFFFFu);
    EXPECT_FLOAT_EQ(vertices[0].z, 0.05f);
    EXPECT_FLOAT_EQ(vertices[3].u, 1.0f);
    // Vertex 11 is the last of quad 2 (2 * 4 + 3); 0.5 packs to 0x80.
    EXPECT_EQ(vertices[11].color, 0x80808080u);
    // Quad 2 does not follow the pointer: its left edge stays at 0 - 400.
    EXPECT_FLOAT_EQ(vertices[8].x, -400.0f);

    // The upload copies the whole array.
    void* data = nullptr;
    // Read back from the buffer itself, to show that both the moved corner and the kept colour got
    // there.
    ASSERT_EQ(intro.vertexBuffer->Lock(0, 0, &data, gfx::LockReadOnly), gfx::Ok);
    EXPECT_EQ(static_cast<ColoredVertex*>(data)[11].color, 0x80808080u);
    EXPECT_FLOAT_EQ(static_cast<ColoredVertex*>(data)[0].x, -410.0f);
    intro.vertexBuffer->Unlock();
    intro.ReleaseVertexBuffer();
    game.Finish();
}

} // namespace
