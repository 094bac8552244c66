/*
 * Drives the light manager with chosen frame times and checks the outcome twice: in the lights the
 * device holds and in the LightSlots table. Nothing is drawn. Light 0 is the level's light, light
 * 1 belongs to the player's flash, and lights 2 to 7 are shared by the flashes from AddLight. The
 * fixture calls Init once the game runs, so a test starts with no flash active, and time passes
 * only through the global FrameSeconds that Update reads.
 */
#include "EngineFixture.h"

#include "app/Timer.h"
#include "engine/Graphics.h"
#include "engine/LightManager.h"

namespace {

// Reads the light back from the device, so a change made only in LightSlots would not show here.
gfx::Light LightOf(int i)
{
    gfx::Light l;
    Device->GetLight(static_cast<uint32_t>(i), l);
    return l;
}

class LightManagerTest : public EngineTest {
protected:
    // The base class starts the game first, because Init needs its device.
    void SetUp() override
    {
        EngineTest::SetUp();
        LightManager::Init();
    }
    // FrameSeconds is a global, so the last step is cleared before another test runs.
    void TearDown() override { FrameSeconds = 0; }

    void Frame(float seconds)
    {
        FrameSeconds = seconds;
        LightManager::Update();
    }
};

} // namespace

TEST_F(LightManagerTest, InitSetsUpTheLevelLightAndSevenDarkFlashes)
{
    gfx::Light sun = LightOf(0);
    EXPECT_EQ(sun.type, gfx::LightType::Directional);
    EXPECT_EQ(sun.direction.y, -5.0f);
    ExpectColour(sun.diffuse, 0.999f, 0.9f, 0.8f, 1);
    ExpectColour(sun.ambient, 0.7f, 0.65f, 0.5f, 1);
    ExpectColour(sun.specular, 0.001f, 0.001f, 0.001f, 1);
    EXPECT_EQ(sun.range, 40000.0f);
    EXPECT_EQ(sun.attenuation0, 1.0f);
    EXPECT_TRUE(Device->GetLightEnable(0));
    // The flashes are white from the start but disabled, so it is the enable flag that keeps them
    // dark.
    for (int i = 1; i < 8; ++i) {
        SCOPED_TRACE(i);
        gfx::Light l = LightOf(i);
        EXPECT_EQ(l.type, gfx::LightType::Point);
        EXPECT_EQ(l.range, 40.0f);
        EXPECT_EQ(l.falloff, 1.0f);
        ExpectColour(l.diffuse, 1, 1, 1, 1);
        ExpectColour(l.specular, 0.2f, 0.2f, 0.2f, 1);
        EXPECT_FALSE(Device->GetLightEnable(static_cast<uint32_t>(i)));
        EXPECT_EQ(LightSlots[i].active, 0);
    }
    EXPECT_EQ(Device->GetRenderState(gfx::RenderState::Ambient), 0xAAAAAAAAu);
    EXPECT_FLOAT_EQ(TerrainMaterial.power, 10.1f);
    EXPECT_FLOAT_EQ(ObjectMaterial.power, 10.0f);
    ExpectColour(ObjectMaterial.ambient, 0.4f, 0.4f, 0.4f, 1);
    ExpectColour(TerrainMaterial.specular, 0.5f, 0.5f, 0.5f, 1);
}

TEST_F(LightManagerTest, SevenFlashesTakeLightsTwoToSevenThenReplaceSeven)
{
    // Six lights serve seven flashes: the first six take 2 to 7 in order, and the seventh, with x
    // 60 and range 21, overwrites light 7, which held x 50 and range 20.
    for (int n = 0; n < 7; ++n)
        LightManager::AddLight(10.0f * n, 1, 2, 3, 15.0f + n, 4);
    for (int i = 2; i < 8; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(LightSlots[i].active, 1);
        gfx::Light l = LightOf(i);
        EXPECT_EQ(l.position.x, i == 7 ? 60.0f : 10.0f * (i - 2));
        EXPECT_EQ(l.range, i == 7 ? 21.0f : 15.0f + (i - 2));
        EXPECT_EQ(l.falloff, 0.0f);
        EXPECT_EQ(l.type, gfx::LightType::Point); // kind and attenuation as set up
        EXPECT_EQ(l.attenuation0, 1.0f);
        ExpectColour(l.diffuse, 0.4f, 0.4f, 1, 1);
        ExpectColour(l.ambient, 0.4f, 0.4f, 1, 1);
    }
    EXPECT_EQ(LightSlots[1].active, 0);
    // Each channel fades at the rate times its own colour: 4 x 1 for blue and 4 x 0.4 = 1.6 for
    // red. All channels thus reach black together, after a quarter of a second.
    EXPECT_FLOAT_EQ(LightSlots[7].fadeBlue, 4.0f);
    EXPECT_FLOAT_EQ(LightSlots[7].fadeRed, 1.6f);
}

TEST_F(LightManagerTest, FlashesFadeLinearlyAndEndBlackAndDisabled)
{
    LightManager::FlashPlayerLight(0, 0, 0, 0, 20, 4);
    Device->LightEnable(1, true); // as the scene drawing does for an active slot
    Frame(0.1f);
    gfx::Light l = LightOf(1);
    // White at rate 4 loses 4 x 0.1 = 0.4 in this frame. Specular and ambient fade along with
    // diffuse, while alpha stays 1.
    ExpectColour(l.diffuse, 0.6f, 0.6f, 0.6f, 1);
    ExpectColour(l.specular, 0.6f, 0.6f, 0.6f, 1);
    ExpectColour(l.ambient, 0.6f, 0.6f, 0.6f, 1);
    EXPECT_EQ(LightSlots[1].active, 1);

    // Fade rate 8 and a 0.2 s frame: over in one update.
    LightManager::AddLight(0, 0, 0, 1, 20, 8);
    // Switched on by hand so that the disabled state checked below can only come from Update.
    Device->LightEnable(2, true);
    Frame(0.2f);
    EXPECT_EQ(LightSlots[2].active, 0);
    EXPECT_FALSE(Device->GetLightEnable(2));
    l = LightOf(2);
    ExpectColour(l.diffuse, 0, 0, 0, 1);
    ExpectColour(l.specular, 0, 0, 0, 1);
    // Its light is the first free one again.
    LightManager::AddLight(5, 0, 0, 0, 20, 8);
    EXPECT_EQ(LightOf(2).position.x, 5.0f);
}

TEST_F(LightManagerTest, AFlashEndsWhenEveryChannelIsBlackNotJustRed)
{
    // Colour 10 has no red: it still fades out and ends, and no channel goes below 0.
    LightManager::AddLight(0, 0, 0, 10, 20, 4);
    Frame(0.1f);
    gfx::Light l = LightOf(2);
    // The colour starts at 0, 0.75, 0.7, and 0.6 of it is left after 0.1 s at rate 4. Two more
    // frames bring the loss to 1.2 times the colour, so the last step has to stop at 0.
    ExpectColour(l.diffuse, 0, 0.45f, 0.42f, 1);
    EXPECT_EQ(LightSlots[2].active, 1);
    Frame(0.1f);
    Frame(0.1f);
    l = LightOf(2);
    EXPECT_EQ(LightSlots[2].active, 0);
    ExpectColour(l.diffuse, 0, 0, 0, 1);
    // A frame far longer than the fade leaves black, not a negative colour.
    LightManager::AddLight(0, 0, 0, 2, 20, 8);
    // Unclamped, this step would take white down to 1 - 8 = -7.
    Frame(1.0f);
    ExpectColour(LightOf(2).diffuse, 0, 0, 0, 1);
}

TEST_F(LightManagerTest, GunFlashRestartsLightOneAtFullColour)
{
    LightManager::FlashPlayerLight(1, 2, 3, 3, 20, 8);
    // The first flash drops to 0.6 of its colour here, so the full values below show a restart and
    // not a leftover.
    Frame(0.05f);
    EXPECT_LT(LightOf(1).diffuse.b, 1.0f);
    LightManager::FlashPlayerLight(4, 5, 6, 1, 20, 8);
    gfx::Light l = LightOf(1);
    ExpectColour(l.diffuse, 1, 0.4f, 0.4f, 1);
    EXPECT_EQ(l.position.z, 6.0f);
    // The fade rates are worked out again from the new colour: 8 x 0.4 = 3.2 for green.
    EXPECT_FLOAT_EQ(LightSlots[1].fadeGreen, 3.2f);
    EXPECT_EQ(LightSlots[2].active, 0); // the bee's light never takes a general one
}

TEST_F(LightManagerTest, InitAfterAResetEndsEveryFlash)
{
    LightManager::FlashPlayerLight(0, 0, 0, 0, 20, 4);
    // These take lights 2 to 4, so together with the player's flash four slots are active. Light 3
    // is also enabled on the device, to show that Init clears both the table and the device.
    for (int n = 0; n < 3; ++n)
        LightManager::AddLight(0, 0, 0, 0, 20, 4);
    Device->LightEnable(3, true);
    LightManager::Init();
    for (int i = 1; i < 8; ++i) {
        EXPECT_EQ(LightSlots[i].active, 0) << i;
        EXPECT_FALSE(Device->GetLightEnable(static_cast<uint32_t>(i))) << i;
        ExpectColour(LightOf(i).diffuse, 1, 1, 1, 1);
    }
    EXPECT_TRUE(Device->GetLightEnable(0));
}

TEST_F(LightManagerTest, ColourOutsideTheTableMakesNoFlash)
{
    // An index past the end and a negative one are both refused before a slot is taken, and the
    // player's flash makes the same check.
    LightManager::AddLight(0, 0, 0, 24, 20, 4);
    LightManager::AddLight(0, 0, 0, -1, 20, 4);
    LightManager::FlashPlayerLight(0, 0, 0, 1000, 20, 4);
    for (int i = 1; i < 8; ++i)
        EXPECT_EQ(LightSlots[i].active, 0) << i;
}
