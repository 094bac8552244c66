#include "EngineFixture.h"

#include "engine/TextureSlot.h"

TEST_F(EngineTest, TextureSlotMissingFileAndNoErrorTexture)
{
    TextureSlot slot;
    EXPECT_EQ(slot.Release(), 0); // an empty slot: nothing to release
    size_t mark = MarkLog();
    EXPECT_EQ(slot.Load("DATA/Pictures/missing.dds"), 0);
    EXPECT_EQ(LogSince(mark), (std::vector<std::string>{"! Error ! Error load texture - DATA/Pictures/missing.dds",
                                                        "Load default texture - Erorr_Texture.dds",
                                                        "! Error ! Error load texture - Erorr_Texture.dds"}));
    EXPECT_EQ(slot.Texture(), nullptr);
    EXPECT_EQ(slot.Set(), 0);
}
