// Life cycle: the defaults after creation and after every reset, managed resources that
// survive a reset, the cooperative level, the fault hooks and the capabilities.
#include "DeviceFixture.h"

#include "platform/gfx/TestHooks.h"
#include "platform/window/Window.h"

using namespace gfxtest;
using gfx::RenderState;
using gfx::StageState;

namespace {

// Checks what a device holds at creation, what a reset puts back and what it leaves alone. Two
// tables list each state with its default and a different value; ExpectDefaults reads the
// defaults, the first test writes the other values, resets and calls ExpectDefaults again. The
// remaining tests cover managed resources, the cooperative level as the window loses and regains
// focus, and failures asked for through the test hooks. The device, the system object and Params()
// come from the fixture, and each reset is given a fresh copy of those parameters or one adjusted
// by the test.
struct StateDefault {
    RenderState state;
    uint32_t value, changed;
};
// In each row, changed must differ from value, or the check after the reset would pass even if the
// reset did nothing. For example ZFunc starts as CmpLessEqual and is set to CmpAlways in between.
const StateDefault kRenderDefaults[] = {
    {RenderState::ZEnable, 1, 0},
    {RenderState::ZWriteEnable, 1, 0},
    {RenderState::ZFunc, gfx::CmpLessEqual, gfx::CmpAlways},
    {RenderState::AlphaTestEnable, 0, 1},
    {RenderState::AlphaRef, 0, 1},
    {RenderState::AlphaFunc, gfx::CmpAlways, gfx::CmpGreaterEqual},
    {RenderState::AlphaBlendEnable, 0, 1},
    {RenderState::SrcBlend, gfx::BlendOne, gfx::BlendSrcAlpha},
    {RenderState::DestBlend, gfx::BlendZero, gfx::BlendInvSrcAlpha},
    {RenderState::CullMode, gfx::CullCounterClockwise, gfx::CullNone},
    {RenderState::Lighting, 1, 0},
    {RenderState::Ambient, 0, 0xAAAAAAAA},
    {RenderState::SpecularEnable, 0, 1},
    {RenderState::ColorVertex, 1, 0},
};

struct StageDefault {
    StageState state;
    uint32_t value, changed;
};
// These are the defaults of stage 0 only; stage 1 starts with another ColorOp, which
// ExpectDefaults checks on its own.
const StageDefault kStageDefaults[] = {
    {StageState::ColorOp, gfx::OpModulate, gfx::OpSelectArg1},
    {StageState::ColorArg1, gfx::ArgTexture, gfx::ArgDiffuse},
    {StageState::ColorArg2, gfx::ArgCurrent, gfx::ArgTexture},
    {StageState::AlphaOp, gfx::OpSelectArg1, gfx::OpModulate},
    {StageState::AlphaArg1, gfx::ArgTexture, gfx::ArgDiffuse},
    {StageState::MagFilter, gfx::FilterPoint, gfx::FilterLinear},
    {StageState::MinFilter, gfx::FilterPoint, gfx::FilterLinear},
    {StageState::MipFilter, gfx::FilterNone, gfx::FilterLinear},
    {StageState::AddressU, gfx::AddressWrap, gfx::AddressClamp},
    {StageState::AddressV, gfx::AddressWrap, gfx::AddressClamp},
};

using ResetTest = DeviceTest;

// Uses EXPECT throughout, so one run reports every state that is off, each with its number.
void ExpectDefaults(gfx::Device* device)
{
    for (const StateDefault& d : kRenderDefaults)
        EXPECT_EQ(device->GetRenderState(d.state), d.value) << "render state " << uint32_t(d.state);
    for (const StageDefault& d : kStageDefaults)
        EXPECT_EQ(device->GetTextureStageState(0, d.state), d.value) << "stage state " << uint32_t(d.state);
    // Stage 0 modulates by default while stage 1 is disabled, so a single texture is drawn until a
    // second stage is set up.
    EXPECT_EQ(device->GetTextureStageState(1, StageState::ColorOp), uint32_t(gfx::OpDisable));
    for (uint32_t i = 0; i < gfx::MaxLights; ++i)
        EXPECT_FALSE(device->GetLightEnable(i)) << "light " << i;
    for (auto type : {gfx::TransformType::World, gfx::TransformType::View, gfx::TransformType::Projection}) {
        mathx::Matrix m, identity = mathx::Identity();
        device->GetTransform(type, m);
        // A byte comparison: even a negative zero in place of zero would fail it.
        EXPECT_EQ(std::memcmp(&m, &identity, sizeof m), 0);
    }
}

TEST_F(ResetTest, DefaultsAtCreationAndAfterReset)
{
    ExpectDefaults(device);
    for (const StateDefault& d : kRenderDefaults)
        device->SetRenderState(d.state, d.changed);
    for (const StageDefault& d : kStageDefaults)
        device->SetTextureStageState(0, d.state, d.changed);
    // Light 3 is made a point light because the default type is Directional; the type read back
    // after the reset then tells the two apart.
    gfx::Light light;
    light.type = gfx::LightType::Point;
    light.position = {1, 2, 3};
    light.range = 40;
    light.diffuse = {0.25f, 0.5f, 0.75f, 1};
    light.attenuation0 = 1;
    ASSERT_EQ(device->SetLight(3, light), gfx::Ok);
    device->LightEnable(3, true);
    gfx::Light back;
    // Read back before the reset, so that the later check proves the reset replaced a light that
    // had really been stored.
    ASSERT_EQ(device->GetLight(3, back), gfx::Ok);
    EXPECT_EQ(std::memcmp(&back, &light, sizeof light), 0) << "a light reads back as set";
    mathx::Matrix m = mathx::Identity();
    // One element away from identity is enough for ExpectDefaults to notice a transform the reset
    // left behind.
    m.m[3][0] = 5;
    device->SetTransform(gfx::TransformType::World, m);
    device->SetTransform(gfx::TransformType::View, m);
    device->SetTransform(gfx::TransformType::Projection, m);
    gfx::Material material;
    material.power = 10;
    device->SetMaterial(material);

    gfx::PresentParameters p = Params();
    ASSERT_EQ(device->Reset(p), gfx::Ok);
    ExpectDefaults(device);
    ASSERT_EQ(device->GetLight(3, back), gfx::Ok);
    // The reset puts the light's contents back as well as switching it off; ExpectDefaults has
    // already checked the switch.
    EXPECT_EQ(back.type, gfx::LightType::Directional);
    gfx::Material after;
    device->GetMaterial(after);
    EXPECT_EQ(after.power, 0.0f);
}

// Managed textures and buffers keep their contents across a reset and draw as before.
TEST_F(ResetTest, ManagedResourcesSurvive)
{
    // Both resources are filled before the reset and not written again, so the pixel read at the
    // end can only come from contents that were kept.
    gfx::Texture* t = Texture(1, 1, {0xFF20C040});
    gfx::VertexBuffer* vb = Stream(Quad(-1, -1, 1, 1, 0.5f, 0xFFFFFFFF), gfx::FvfColoredVertex);
    gfx::PresentParameters p = Params();
    // A new size makes the reset rebuild the back buffer, and the frame read below must show it.
    p.backBufferWidth = 32;
    p.backBufferHeight = 24;
    ASSERT_EQ(device->Reset(p), gfx::Ok);
    // The reset drops the bindings: the game sets them again.
    device->SetRenderState(RenderState::Lighting, 0);
    device->SetTexture(0, t);
    device->SetVertexFormat(gfx::FvfColoredVertex);
    device->SetStreamSource(0, vb, sizeof(ColoredVertex));
    device->Clear(gfx::ClearTarget | gfx::ClearZBuffer, 0xFF000000, 1.0f, 0);
    // Two triangles, six vertices, make up the quad. Its white vertices leave the texel colour
    // unchanged under the default modulate.
    ASSERT_EQ(device->DrawPrimitive(gfx::PrimitiveType::TriangleList, 0, 2), gfx::Ok);
    std::vector<uint8_t> rgba;
    int w = 0, h = 0;
    ASSERT_TRUE(device->ReadFrame(rgba, w, h));
    ASSERT_EQ(w, 32);
    ASSERT_EQ(h, 24);
    // The pixel at column 16, row 12 of a 32-wide frame with four bytes a pixel: (12 * 32 + 16) *
    // 4 = 1600.
    const uint8_t* centre = rgba.data() + (12 * 32 + 16) * 4;
    EXPECT_TRUE(Near({centre[0], centre[1], centre[2]}, {0x20, 0xC0, 0x40}));
    vb->Release();
    t->Release();
}

// Lost while an unfocused full-screen window, needs a reset once back, ok after it.
TEST_F(ResetTest, CooperativeLevel)
{
    EXPECT_EQ(device->TestCooperativeLevel(), gfx::Ok);
    // Full screen comes first, because the loss under test is that of a full-screen window without
    // focus.
    plat::SetMainWindowMode(Width, Height, true);
    plat::inject::Focus(false);
    plat::WindowMessage message;
    // Draining the queue lets the injected focus change be taken in before the level is read.
    while (plat::PeekWindowMessage(message)) {
    }
    EXPECT_EQ(device->TestCooperativeLevel(), gfx::DeviceLost);
    plat::inject::Focus(true);
    while (plat::PeekWindowMessage(message)) {
    }
    // Focus alone does not bring the device back: it goes from lost to not reset, and only the
    // Reset below makes it Ok.
    EXPECT_EQ(device->TestCooperativeLevel(), gfx::DeviceNotReset);
    gfx::PresentParameters p = Params();
    ASSERT_EQ(device->Reset(p), gfx::Ok);
    EXPECT_EQ(device->TestCooperativeLevel(), gfx::Ok);
}

TEST_F(ResetTest, FailedResetsAsked)
{
    // The hook counts resets: the first two calls fail and the third goes through with the same
    // parameters. The game's fallback tests rely on this count to pick how far the fallback goes.
    gfx::test::FailNextResets(2);
    gfx::PresentParameters p = Params();
    EXPECT_EQ(device->Reset(p), gfx::Fail);
    EXPECT_EQ(device->TestCooperativeLevel(), gfx::DeviceNotReset) << "a failed reset leaves it to reset again";
    EXPECT_EQ(device->Reset(p), gfx::Fail);
    EXPECT_EQ(device->Reset(p), gfx::Ok);
    EXPECT_EQ(device->TestCooperativeLevel(), gfx::Ok);
}

TEST_F(ResetTest, FailedCreationAskedAndCapabilities)
{
    gfx::DeviceCaps caps;
    ASSERT_EQ(system->GetDeviceCaps(caps), gfx::Ok);
    EXPECT_TRUE(caps.hardwareTransformAndLight);
    // Every light index the device offers can then be enabled at once.
    EXPECT_GE(caps.maxActiveLights, uint32_t(gfx::MaxLights));

    // The fixture's own device already exists, so the failure falls on the second one asked for
    // here.
    gfx::test::FailNextDeviceCreation();
    gfx::Device* second = nullptr;
    gfx::PresentParameters p = Params();
    EXPECT_EQ(system->CreateDevice(true, p, &second), gfx::Fail);
    // A failed creation leaves the caller's pointer null, so there is nothing to release.
    EXPECT_EQ(second, nullptr);
}

} // namespace
