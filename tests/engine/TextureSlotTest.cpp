/*
 * Loads a missing picture into a slot when the fallback picture can't be loaded either, and checks
 * the log, the null texture and what setting such a slot does to drawing.
 */
#include "EngineFixture.h"

#include "engine/Graphics.h"
#include "engine/TextureSlot.h"
#include "harness/DdsPicture.h"
#include "harness/ScreenFrame.h"
#include "harness/ScreenPixels.h"

TEST_F(EngineTest, TextureSlotMissingFileAndNoErrorTexture)
{
    TextureSlot slot;
    EXPECT_EQ(slot.Release(), 0); // an empty slot: nothing to release
    size_t mark = MarkLog();
    EXPECT_EQ(slot.Load("DATA/Pictures/missing.dds"), 0);
    // One failed load gives three lines: the picture asked for, the switch to the default, and the
    // default's own failure.
    EXPECT_EQ(LogSince(mark), (std::vector<std::string>{"! Error ! Error load texture - DATA/Pictures/missing.dds",
                                                        "Load default texture - Erorr_Texture.dds",
                                                        "! Error ! Error load texture - Erorr_Texture.dds"}));
    EXPECT_EQ(slot.Texture(), nullptr);

    // Setting the empty slot takes off whatever texture stage 0 had: a white quad stays white.
    TextureSlot red;
    ASSERT_TRUE(game.Dir().Write("DATA/red.dds", harness::ArgbDds(1, 1, {0xFFFF0000})));
    ASSERT_EQ(red.Load("DATA/red.dds"), 1);
    harness::BeginScreenFrame(0xFF000000);
    // The red texture must be bound first: without it a white right-hand quad wouldn't show that
    // slot.Set() unbinds anything. The left quad, white times red, reads 255 and 0.
    red.Set();
    harness::DrawScreenQuad(-200, -50, -100, 50, 0.5f, 0xFFFFFFFF);
    slot.Set();
    harness::DrawScreenQuad(100, -50, 200, 50, 0.5f, 0xFFFFFFFF);
    Device->EndScene();
    harness::ScreenPixels f = harness::ReadScreenPixels();
    const uint8_t* bound = f.At(-150, 0);
    const uint8_t* unbound = f.At(150, 0);
    EXPECT_EQ(bound[0], 255);
    EXPECT_EQ(bound[1], 0);
    EXPECT_EQ(unbound[0], 255);
    EXPECT_EQ(unbound[1], 255);
    EXPECT_EQ(unbound[2], 255);
    red.Release();
}
