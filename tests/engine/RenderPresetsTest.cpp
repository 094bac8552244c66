#include "EngineFixture.h"

#include "engine/Graphics.h"
#include "engine/RenderPresets.h"

#include <map>

using gfx::RenderState;
using gfx::StageState;

namespace {

constexpr uint32_t Untouched = 0xDEAD;

const RenderState AllStates[] = {
    RenderState::CullMode, RenderState::AlphaBlendEnable, RenderState::ZEnable,  RenderState::ZWriteEnable,
    RenderState::Lighting, RenderState::AlphaTestEnable,  RenderState::AlphaRef, RenderState::AlphaFunc,
    RenderState::SrcBlend, RenderState::DestBlend,
};
const StageState AllFilters[] = {StageState::MipFilter, StageState::MinFilter, StageState::MagFilter};

using Expected = std::map<RenderState, uint32_t>;

const Expected Opaque = {{RenderState::CullMode, gfx::CullCounterClockwise}, {RenderState::AlphaBlendEnable, 0},
                         {RenderState::ZEnable, 1}, {RenderState::ZWriteEnable, 1}, {RenderState::Lighting, 1}};
const Expected AlphaTest = {{RenderState::Lighting, 0},        {RenderState::AlphaBlendEnable, 0},
                            {RenderState::AlphaTestEnable, 1}, {RenderState::AlphaRef, 1},
                            {RenderState::AlphaFunc, gfx::CmpGreaterEqual}, {RenderState::CullMode, gfx::CullNone}};
const Expected AlphaBlend = {{RenderState::AlphaTestEnable, 0}, {RenderState::AlphaBlendEnable, 1},
                             {RenderState::SrcBlend, gfx::BlendSrcAlpha}, {RenderState::DestBlend, gfx::BlendInvSrcAlpha}};
const Expected Additive = {{RenderState::AlphaTestEnable, 0}, {RenderState::ZWriteEnable, 0},
                           {RenderState::AlphaBlendEnable, 1}, {RenderState::Lighting, 0},
                           {RenderState::CullMode, gfx::CullNone}, {RenderState::SrcBlend, gfx::BlendOne},
                           {RenderState::DestBlend, gfx::BlendOne}};
const Expected MultiplyDepthTest = {{RenderState::Lighting, 0},         {RenderState::AlphaTestEnable, 0},
                                    {RenderState::ZWriteEnable, 0},     {RenderState::AlphaBlendEnable, 1},
                                    {RenderState::CullMode, gfx::CullNone}, {RenderState::SrcBlend, gfx::BlendZero},
                                    {RenderState::DestBlend, gfx::BlendInvSrcColor}};
Expected With(Expected e, RenderState s, uint32_t v)
{
    e[s] = v;
    return e;
}
const Expected Multiply = With(MultiplyDepthTest, RenderState::ZEnable, 0);
const Expected OpaqueUnlit = With(Opaque, RenderState::Lighting, 0);

class RenderPresetsTest : public EngineTest {
protected:
    void Poison()
    {
        for (RenderState s : AllStates)
            Device->SetRenderState(s, Untouched);
        for (StageState s : AllFilters)
            Device->SetTextureStageState(0, s, Untouched);
    }

    // Exactly the expected states changed; the filters only when asked.
    void ExpectStates(const Expected& expected, bool filtersLinear, const char* what)
    {
        SCOPED_TRACE(what);
        for (RenderState s : AllStates) {
            auto it = expected.find(s);
            EXPECT_EQ(Device->GetRenderState(s), it == expected.end() ? Untouched : it->second)
                << "render state " << static_cast<uint32_t>(s);
        }
        for (StageState s : AllFilters)
            EXPECT_EQ(Device->GetTextureStageState(0, s), filtersLinear ? uint32_t(gfx::FilterLinear) : Untouched)
                << "stage state " << static_cast<uint32_t>(s);
    }
};

} // namespace

TEST_F(RenderPresetsTest, EachPresetSetsExactlyItsStates)
{
    struct Case {
        const char* name;
        void (*preset)();
        const Expected& states;
        bool filters;
    } cases[] = {
        {"opaque", SetRenderPresetOpaque, Opaque, false},
        {"alpha test", SetRenderPresetAlphaTest, AlphaTest, false},
        {"alpha blend", SetRenderPresetAlphaBlend, AlphaBlend, false},
        {"additive", SetRenderPresetAdditive, Additive, false},
        {"multiply", SetRenderPresetMultiply, Multiply, false},
        {"opaque unlit", SetRenderPresetOpaqueUnlit, OpaqueUnlit, true},
        {"multiply with depth test", SetRenderPresetMultiplyDepthTest, MultiplyDepthTest, false},
    };
    for (const Case& c : cases) {
        Poison();
        c.preset();
        ExpectStates(c.states, c.filters, c.name);
    }
}

TEST_F(RenderPresetsTest, KindTablesInPlayAndInTheEditor)
{
    const Expected* play[] = {&Opaque, &AlphaTest, &AlphaBlend, &Additive, &Multiply};
    const Expected* editor[] = {&OpaqueUnlit, &AlphaTest, nullptr, &Additive, &MultiplyDepthTest};
    const Expected nothing;
    for (int kind = -1; kind <= 5; ++kind) {
        bool known = kind >= 0 && kind <= 4;
        std::string name = "kind " + std::to_string(kind);
        Poison();
        SetRenderPresetForKindInPlay(kind);
        ExpectStates(known ? *play[kind] : nothing, false, ("play " + name).c_str());
        Poison();
        SetRenderPresetForKindInEditor(kind);
        const Expected* e = known ? editor[kind] : nullptr;
        ExpectStates(e ? *e : nothing, kind == 0, ("editor " + name).c_str());
    }
}

TEST_F(RenderPresetsTest, StatesLeakFromOneSubsetIntoTheNext)
{
    // An alpha-blended subset after a multiplicative one keeps depth and lighting off.
    SetRenderPresetForKindInPlay(4);
    SetRenderPresetForKindInPlay(2);
    EXPECT_EQ(Device->GetRenderState(RenderState::ZEnable), 0u);
    EXPECT_EQ(Device->GetRenderState(RenderState::ZWriteEnable), 0u);
    EXPECT_EQ(Device->GetRenderState(RenderState::Lighting), 0u);
    // An alpha-tested subset keeps the depth states of the one before it.
    SetRenderPresetForKindInPlay(0);
    SetRenderPresetForKindInPlay(1);
    EXPECT_EQ(Device->GetRenderState(RenderState::ZEnable), 1u);
    EXPECT_EQ(Device->GetRenderState(RenderState::ZWriteEnable), 1u);
    // In the editor a multiplicative subset keeps the depth test that was on.
    SetRenderPresetForKindInEditor(0);
    SetRenderPresetForKindInEditor(4);
    EXPECT_EQ(Device->GetRenderState(RenderState::ZEnable), 1u);
    SetRenderPresetForKindInPlay(4);
    EXPECT_EQ(Device->GetRenderState(RenderState::ZEnable), 0u);
}
