// The render presets as a player sees them: quads drawn with each preset over a known
// background and read back, probing the blending, the alpha test, the depth test and depth
// writes, the culling, the lighting and the texture filter.
#include "EngineFixture.h"

#include "engine/Camera.h"
#include "engine/Graphics.h"
#include "engine/RenderPresets.h"
#include "engine/TextureSlot.h"
#include "harness/DdsPicture.h"
#include "harness/ScreenPixels.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <vector>

using gfx::RenderState;

namespace {

enum class Blend { None, Alpha, Add, Multiply };

// What the states in force do to a draw.
struct Looks {
    bool lit = false;
    Blend blend = Blend::None;
    bool alphaTest = false;
    bool depthTest = false;
    bool depthWrite = false;
    bool cullCounterClockwise = false;
    bool linear = false;
};

// What a preset changes; the rest is whatever the draw before it left.
struct Change {
    std::optional<bool> lit;
    std::optional<Blend> blend;
    std::optional<bool> alphaTest, depthTest, depthWrite, cullCounterClockwise, linear;

    Looks After(Looks l) const
    {
        l.lit = lit.value_or(l.lit);
        l.blend = blend.value_or(l.blend);
        l.alphaTest = alphaTest.value_or(l.alphaTest);
        l.depthTest = depthTest.value_or(l.depthTest);
        l.depthWrite = depthWrite.value_or(l.depthWrite);
        l.cullCounterClockwise = cullCounterClockwise.value_or(l.cullCounterClockwise);
        l.linear = linear.value_or(l.linear);
        return l;
    }
};

struct Rgb {
    int r, g, b;
};

constexpr uint32_t BackgroundArgb = 0xFF142850;
constexpr Rgb Background{20, 40, 80};
constexpr Rgb NearBlue{0, 0, 255};
constexpr Rgb Texel{200, 100, 50};
constexpr int HalfAlpha = 128;

int Mix(int src, int dst, int a) { return (src * a + dst * (255 - a) + 127) / 255; }

// The colour a draw of src with alpha a leaves over dst.
Rgb Over(const Looks& l, Rgb src, int a, Rgb dst)
{
    if (l.alphaTest && a < 1)
        return dst;
    if (l.lit)
        src = {0, 0, 0}; // no ambient light and a black material: lit means black
    switch (l.blend) {
    case Blend::None: return src;
    case Blend::Alpha: return {Mix(src.r, dst.r, a), Mix(src.g, dst.g, a), Mix(src.b, dst.b, a)};
    case Blend::Add: return {std::min(255, src.r + dst.r), std::min(255, src.g + dst.g), std::min(255, src.b + dst.b)};
    case Blend::Multiply:
        return {dst.r * (255 - src.r) / 255, dst.g * (255 - src.g) / 255, dst.b * (255 - src.b) / 255};
    }
    return src;
}

// The probes, side by side along the screen's middle row (x from the centre, in pixels).
struct Column {
    int x0, x1;
    int Middle() const { return (x0 + x1) / 2; }
};
constexpr Column ColourProbe{-480, -380}; // a half-transparent texel over the background
constexpr Column ClearProbe{-340, -240};  // a texel of alpha 0
constexpr Column DepthProbe{-200, -100};  // behind a nearer quad drawn before the preset
constexpr Column WriteProbe{-60, 40};     // a farther quad drawn after it
constexpr Column CullProbe{80, 180};      // wound counter-clockwise
constexpr Column FilterProbe{220, 380};   // a black | white texture stretched across
constexpr int FilterSample = 310;         // 9/16 across: point sampling gives white

class RenderPresetsTest : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        ASSERT_TRUE(game.Dir().Write("DATA/half.dds", harness::ArgbDds(1, 1, {0x80C86432u})));
        ASSERT_TRUE(game.Dir().Write("DATA/clear.dds", harness::ArgbDds(1, 1, {0x00C86432u})));
        ASSERT_TRUE(game.Dir().Write("DATA/edge.dds", harness::ArgbDds(2, 1, {0xFF000000u, 0xFFFFFFFFu})));
        ASSERT_EQ(half.Load("DATA/half.dds"), 1);
        ASSERT_EQ(clear.Load("DATA/clear.dds"), 1);
        ASSERT_EQ(edge.Load("DATA/edge.dds"), 1);
    }
    void TearDown() override
    {
        half.Release();
        clear.Release();
        edge.Release();
    }

    void Quad(Column c, float z, uint32_t argb, bool clockwise = true)
    {
        harness::DrawScreenQuad(float(c.x0), -40, float(c.x1), 40, z, argb, clockwise);
    }

    // States for the quads that frame the probes, whatever the preset left.
    void Plain()
    {
        for (auto [state, value] : std::vector<std::pair<RenderState, uint32_t>>{
                 {RenderState::Lighting, 0}, {RenderState::AlphaBlendEnable, 0}, {RenderState::AlphaTestEnable, 0},
                 {RenderState::ZEnable, 1}, {RenderState::ZWriteEnable, 1}, {RenderState::CullMode, gfx::CullNone}})
            Device->SetRenderState(state, value);
        Device->SetTexture(0, nullptr);
    }

    // The states in force before the presets, as looks: all off, or all on.
    void Start(const Looks& l)
    {
        Device->SetRenderState(RenderState::Lighting, l.lit);
        Device->SetRenderState(RenderState::AlphaBlendEnable, l.blend != Blend::None);
        Device->SetRenderState(RenderState::SrcBlend, gfx::BlendOne);
        Device->SetRenderState(RenderState::DestBlend, gfx::BlendOne);
        Device->SetRenderState(RenderState::AlphaTestEnable, l.alphaTest);
        Device->SetRenderState(RenderState::AlphaRef, 1);
        Device->SetRenderState(RenderState::AlphaFunc, gfx::CmpGreaterEqual);
        Device->SetRenderState(RenderState::ZEnable, l.depthTest);
        Device->SetRenderState(RenderState::ZWriteEnable, l.depthWrite);
        Device->SetRenderState(RenderState::CullMode, l.cullCounterClockwise ? gfx::CullCounterClockwise : gfx::CullNone);
        uint32_t filter = l.linear ? gfx::FilterLinear : gfx::FilterPoint;
        for (auto s : {gfx::StageState::MinFilter, gfx::StageState::MagFilter, gfx::StageState::MipFilter})
            Device->SetTextureStageState(0, s, filter);
    }

    // Draws the probes with the presets applied in order over start, and checks each against
    // the looks the changes lead to.
    void DrawAndCheck(const Looks& start, const std::vector<void (*)()>& presets, const Looks& expected,
                      const std::string& what)
    {
        SCOPED_TRACE(what);
        Device->Clear(gfx::ClearTarget | gfx::ClearZBuffer, BackgroundArgb, 1.0f, 0);
        Device->BeginScene();
        Camera::ApplyScreenTransforms();
        Device->SetRenderState(RenderState::Ambient, 0);
        Device->SetMaterial(gfx::Material{});
        Plain();
        Quad(DepthProbe, 0.2f, 0xFF0000FF);
        Start(start);
        for (auto preset : presets)
            preset();
        half.Set();
        Quad(ColourProbe, 0.5f, 0xFFFFFFFF);
        Quad(DepthProbe, 0.5f, 0xFFFFFFFF);
        Quad(WriteProbe, 0.5f, 0xFFFFFFFF);
        Quad(CullProbe, 0.5f, 0xFFFFFFFF, false);
        clear.Set();
        Quad(ClearProbe, 0.5f, 0xFFFFFFFF);
        edge.Set();
        Quad(FilterProbe, 0.5f, 0xFFFFFFFF);
        Plain();
        Device->SetRenderState(RenderState::ZWriteEnable, 0);
        Quad(WriteProbe, 0.7f, 0xFF00FF00);
        Device->EndScene();
        harness::ScreenPixels f = harness::ReadScreenPixels();

        const Looks& l = expected;
        Rgb halfOverBackground = Over(l, Texel, HalfAlpha, Background);
        Expect(f, ColourProbe.Middle(), halfOverBackground, "colour");
        Expect(f, ClearProbe.Middle(), Over(l, Texel, 0, Background), "alpha 0");
        Expect(f, DepthProbe.Middle(), l.depthTest ? NearBlue : Over(l, Texel, HalfAlpha, NearBlue), "depth test");
        Expect(f, WriteProbe.Middle(), l.depthTest && l.depthWrite ? halfOverBackground : Rgb{0, 255, 0}, "depth write");
        Expect(f, CullProbe.Middle(), l.cullCounterClockwise ? Background : halfOverBackground, "culling");
        if (!l.lit && l.blend == Blend::None) {
            int v = f.At(FilterSample, 0)[0];
            if (l.linear)
                EXPECT_TRUE(v > 60 && v < 220) << "filter: " << v << " is no blend of black and white";
            else
                EXPECT_GE(v, 250) << "filter: a point sample is white";
        }
    }

    void Expect(const harness::ScreenPixels& f, int x, Rgb want, const char* probe)
    {
        const uint8_t* p = f.At(x, 0);
        EXPECT_TRUE(std::abs(p[0] - want.r) <= 3 && std::abs(p[1] - want.g) <= 3 && std::abs(p[2] - want.b) <= 3)
            << probe << ": (" << int(p[0]) << ", " << int(p[1]) << ", " << int(p[2]) << ") for (" << want.r << ", "
            << want.g << ", " << want.b << ")";
    }

    TextureSlot half, clear, edge;
};

const Looks AllOff{};
const Looks AllOn{true, Blend::Add, true, true, true, true, true};

// What each preset is for, as a player would describe it.
const Change Opaque{true, Blend::None, {}, true, true, true, {}};
const Change AlphaTest{false, Blend::None, true, {}, {}, false, {}};
const Change AlphaBlend{{}, Blend::Alpha, false, {}, {}, {}, {}};
const Change Additive{false, Blend::Add, false, {}, false, false, {}};
const Change Multiply{false, Blend::Multiply, false, false, false, false, {}};
const Change OpaqueUnlit{false, Blend::None, {}, true, true, true, true};
const Change MultiplyDepthTest{false, Blend::Multiply, false, {}, false, false, {}};
const Change Nothing{};

struct PresetCase {
    const char* name;
    void (*preset)();
    const Change& change;
};
const PresetCase Presets[] = {
    {"opaque", SetRenderPresetOpaque, Opaque},
    {"alpha test", SetRenderPresetAlphaTest, AlphaTest},
    {"alpha blend", SetRenderPresetAlphaBlend, AlphaBlend},
    {"additive", SetRenderPresetAdditive, Additive},
    {"multiply", SetRenderPresetMultiply, Multiply},
    {"opaque unlit", SetRenderPresetOpaqueUnlit, OpaqueUnlit},
    {"multiply with depth test", SetRenderPresetMultiplyDepthTest, MultiplyDepthTest},
};

} // namespace

TEST_F(RenderPresetsTest, EachPresetDrawsAsItsKindShouldAndLeavesTheRestAsItWas)
{
    for (const PresetCase& c : Presets)
        for (const Looks* start : {&AllOff, &AllOn})
            DrawAndCheck(*start, {c.preset}, c.change.After(*start),
                         std::string(c.name) + (start == &AllOff ? ", after all off" : ", after all on"));
}

TEST_F(RenderPresetsTest, KindsInPlayAndInTheEditor)
{
    const Change* play[] = {&Opaque, &AlphaTest, &AlphaBlend, &Additive, &Multiply};
    const Change* editor[] = {&OpaqueUnlit, &AlphaTest, &Nothing, &Additive, &MultiplyDepthTest};
    static int kind;
    for (kind = -1; kind <= 5; ++kind) {
        bool known = kind >= 0 && kind <= 4;
        std::string name = "kind " + std::to_string(kind);
        for (const Looks* start : {&AllOff, &AllOn}) {
            DrawAndCheck(*start, {[] { SetRenderPresetForKindInPlay(kind); }},
                         known ? play[kind]->After(*start) : *start, "play, " + name);
            DrawAndCheck(*start, {[] { SetRenderPresetForKindInEditor(kind); }},
                         known ? editor[kind]->After(*start) : *start, "editor, " + name);
        }
    }
}

TEST_F(RenderPresetsTest, StatesLeakFromOneSubsetIntoTheNext)
{
    // An alpha-blended subset after a multiplicative one: no depth test, unlit.
    DrawAndCheck(AllOn, {SetRenderPresetMultiply, SetRenderPresetAlphaBlend}, AlphaBlend.After(Multiply.After(AllOn)),
                 "alpha blend after multiply");
    // An alpha-tested subset keeps the depth states of the opaque one before it.
    DrawAndCheck(AllOff, {SetRenderPresetOpaque, SetRenderPresetAlphaTest}, AlphaTest.After(Opaque.After(AllOff)),
                 "alpha test after opaque");
    // In the editor a multiplicative subset keeps the depth test that was on.
    DrawAndCheck(AllOff, {SetRenderPresetOpaqueUnlit, SetRenderPresetMultiplyDepthTest},
                 MultiplyDepthTest.After(OpaqueUnlit.After(AllOff)), "editor multiply after opaque");
}
