// The render presets' blending and alpha test over a known background, and states that
// leak from one draw into the next.
#include "DeviceFixture.h"

using namespace gfxtest;
using gfx::RenderState;

namespace {

constexpr uint32_t Background = 0xFF142850; // (20, 40, 80)
constexpr Rgb Bg{20, 40, 80};
constexpr Rgb Tex{200, 100, 50};
constexpr int TexAlpha = 128;

struct PresetCase {
    const char* name;
    std::vector<std::pair<RenderState, uint32_t>> states;
    Rgb left, right; // the texture's left texel has alpha 0 in the alpha-test case
};

void PrintTo(const PresetCase& c, std::ostream* out) { *out << c.name; }

int Blend(int src, int dst, int a) { return (src * a + dst * (255 - a) + 127) / 255; }

class PresetTest : public DeviceTest, public ::testing::WithParamInterface<PresetCase> {};

TEST_P(PresetTest, DrawsOverTheBackgroundAsDirect3DWould)
{
    const PresetCase& c = GetParam();
    bool alphaTest = std::string(c.name) == "AlphaTest";
    uint32_t texel = 0x00C86432u | (uint32_t(TexAlpha) << 24);
    // Alpha test: left texel alpha 0, right texel alpha 1 of 255.
    gfx::Texture* t = alphaTest ? Texture(2, 1, {0x00C86432u, 0x01C86432u}) : Texture(2, 1, {texel, texel});
    Clear(Background);
    // Lit presets see a full ambient light, so the lit colour is white.
    device->SetRenderState(RenderState::Ambient, 0xFFFFFFFF);
    gfx::Material m;
    m.ambient = {1, 1, 1, 1};
    device->SetMaterial(m);
    for (auto [state, value] : c.states)
        device->SetRenderState(state, value);
    device->SetTexture(0, t);
    Draw(Quad(-1, -1, 1, 1, 0.5f, 0xFFFFFFFF), gfx::FvfColoredVertex);
    Capture(std::string("preset_") + c.name);
    EXPECT_TRUE(Near(At(Width / 4, Height / 2), c.left)) << c.name << " left";
    EXPECT_TRUE(Near(At(3 * Width / 4, Height / 2), c.right)) << c.name << " right";
    t->Release();
}

const Rgb Blended{Blend(Tex.r, Bg.r, TexAlpha), Blend(Tex.g, Bg.g, TexAlpha), Blend(Tex.b, Bg.b, TexAlpha)};
const Rgb Added{std::min(255, Tex.r + Bg.r), Tex.g + Bg.g, Tex.b + Bg.b};
const Rgb Multiplied{Bg.r * (255 - Tex.r) / 255, Bg.g * (255 - Tex.g) / 255, Bg.b * (255 - Tex.b) / 255};

INSTANTIATE_TEST_SUITE_P(
    Presets, PresetTest,
    ::testing::Values(
        PresetCase{"Opaque",
                   {{RenderState::CullMode, gfx::CullCounterClockwise}, {RenderState::AlphaBlendEnable, 0},
                    {RenderState::ZEnable, 1}, {RenderState::ZWriteEnable, 1}, {RenderState::Lighting, 1}},
                   Tex, Tex},
        PresetCase{"AlphaTest",
                   {{RenderState::Lighting, 0}, {RenderState::AlphaBlendEnable, 0}, {RenderState::AlphaTestEnable, 1},
                    {RenderState::AlphaRef, 1}, {RenderState::AlphaFunc, gfx::CmpGreaterEqual},
                    {RenderState::CullMode, gfx::CullNone}},
                   Bg, Tex},
        PresetCase{"AlphaBlend",
                   {{RenderState::AlphaTestEnable, 0}, {RenderState::AlphaBlendEnable, 1},
                    {RenderState::SrcBlend, gfx::BlendSrcAlpha}, {RenderState::DestBlend, gfx::BlendInvSrcAlpha}},
                   Blended, Blended},
        PresetCase{"Additive",
                   {{RenderState::AlphaTestEnable, 0}, {RenderState::ZWriteEnable, 0}, {RenderState::AlphaBlendEnable, 1},
                    {RenderState::Lighting, 0}, {RenderState::CullMode, gfx::CullNone},
                    {RenderState::SrcBlend, gfx::BlendOne}, {RenderState::DestBlend, gfx::BlendOne}},
                   Added, Added},
        PresetCase{"Multiply",
                   {{RenderState::Lighting, 0}, {RenderState::AlphaTestEnable, 0}, {RenderState::ZEnable, 0},
                    {RenderState::ZWriteEnable, 0}, {RenderState::AlphaBlendEnable, 1}, {RenderState::CullMode, gfx::CullNone},
                    {RenderState::SrcBlend, gfx::BlendZero}, {RenderState::DestBlend, gfx::BlendInvSrcColor}},
                   Multiplied, Multiplied}),
    [](const ::testing::TestParamInfo<PresetCase>& info) { return std::string(info.param.name); });

using StateTest = DeviceTest;

// The multiplicative preset turns depth testing off; the alpha-blend preset after it does
// not name depth, so its quad shows in front of a nearer one.
TEST_F(StateTest, DepthOffLeaksIntoTheNextPreset)
{
    Clear(0xFF000000);
    device->SetRenderState(RenderState::Lighting, 0);
    Draw(Quad(-1, -1, 1, 1, 0.1f, 0xFF00FF00), gfx::FvfColoredVertex); // near, green

    for (auto [state, value] : std::vector<std::pair<RenderState, uint32_t>>{
             {RenderState::AlphaTestEnable, 0}, {RenderState::ZEnable, 0}, {RenderState::ZWriteEnable, 0},
             {RenderState::AlphaBlendEnable, 1}, {RenderState::SrcBlend, gfx::BlendZero},
             {RenderState::DestBlend, gfx::BlendInvSrcColor}})
        device->SetRenderState(state, value);
    Draw(Quad(-1, -1, 0, 1, 0.9f, 0xFF000000), gfx::FvfColoredVertex); // black multiplies by one: no change

    device->SetRenderState(RenderState::AlphaTestEnable, 0);
    device->SetRenderState(RenderState::AlphaBlendEnable, 1);
    device->SetRenderState(RenderState::SrcBlend, gfx::BlendSrcAlpha);
    device->SetRenderState(RenderState::DestBlend, gfx::BlendInvSrcAlpha);
    Draw(Quad(0, -1, 1, 1, 0.9f, 0xFFFF0000), gfx::FvfColoredVertex); // far, red, alpha 1 with no texture

    EXPECT_TRUE(Near(AtClip(-0.5f, 0), {0, 255, 0}));
    EXPECT_TRUE(Near(AtClip(0.5f, 0), {255, 0, 0})) << "depth test stayed off";
    EXPECT_EQ(device->GetRenderState(RenderState::ZEnable), 0u);
}

// A state set for one draw stays for the next, and a reset-free frame keeps it.
TEST_F(StateTest, BlendingStaysUntilSetAgain)
{
    Clear(Background);
    device->SetRenderState(RenderState::Lighting, 0);
    device->SetRenderState(RenderState::AlphaBlendEnable, 1);
    device->SetRenderState(RenderState::SrcBlend, gfx::BlendOne);
    device->SetRenderState(RenderState::DestBlend, gfx::BlendOne);
    Draw(Quad(-1, -1, 0, 1, 0.5f, 0xFF101010), gfx::FvfColoredVertex);
    device->Present();
    Draw(Quad(0, -1, 1, 1, 0.5f, 0xFF101010), gfx::FvfColoredVertex);
    EXPECT_TRUE(Near(AtClip(-0.5f, 0), {36, 56, 96}));
    EXPECT_TRUE(Near(AtClip(0.5f, 0), {36, 56, 96}));
}

} // namespace
