/*
 * Turns a render kind into a batch of device state changes. The two ForKind functions choose a
 * preset, and the preset hands its list to Apply, which sends it to the shared Device in order.
 * States persist in the device, so what a draw gets depends on its preset and on what earlier
 * presets left behind.
 */
#include "engine/RenderPresets.h"

#include "engine/Graphics.h"

#include <initializer_list>

using gfx::RenderState;

namespace {

struct StateValue {
    RenderState state;
    uint32_t value;
};

// Each preset is its states in the order they are set; none reads or restores anything.
void Apply(std::initializer_list<StateValue> states)
{
    // With no device the preset is dropped, not kept for later.
    if (!Device)
        return;
    for (const StateValue& s : states)
        Device->SetRenderState(s.state, s.value);
}

} // namespace

void SetRenderPresetOpaque()
{
    Apply({{RenderState::CullMode, gfx::CullCounterClockwise},
           {RenderState::AlphaBlendEnable, 0},
           {RenderState::ZEnable, 1},
           {RenderState::ZWriteEnable, 1},
           {RenderState::Lighting, 1}});
}

void SetRenderPresetAlphaTest()
{
    // With reference 1 and greater-or-equal, a pixel of alpha 0 is dropped and one of alpha 1 or
    // more is drawn. The depth states are inherited.
    Apply({{RenderState::Lighting, 0},
           {RenderState::AlphaBlendEnable, 0},
           {RenderState::AlphaTestEnable, 1},
           {RenderState::AlphaRef, 1},
           {RenderState::AlphaFunc, gfx::CmpGreaterEqual},
           {RenderState::CullMode, gfx::CullNone}});
}

void SetRenderPresetAlphaBlend()
{
    // The result is source * alpha + destination * (1 - alpha): 0.8 at alpha 0.25 over 0.4 gives
    // 0.2 + 0.3 = 0.5. Culling, lighting and depth states are inherited.
    Apply({{RenderState::AlphaTestEnable, 0},
           {RenderState::AlphaBlendEnable, 1},
           {RenderState::SrcBlend, gfx::BlendSrcAlpha},
           {RenderState::DestBlend, gfx::BlendInvSrcAlpha}});
}

void SetRenderPresetAdditive()
{
    // Source and destination are simply added, so black adds nothing. Depth writes are off so that
    // these surfaces do not hide what is drawn behind them later.
    Apply({{RenderState::AlphaTestEnable, 0},
           {RenderState::ZWriteEnable, 0},
           {RenderState::AlphaBlendEnable, 1},
           {RenderState::Lighting, 0},
           {RenderState::CullMode, gfx::CullNone},
           {RenderState::SrcBlend, gfx::BlendOne},
           {RenderState::DestBlend, gfx::BlendOne}});
}

void SetRenderPresetMultiply()
{
    // The source colour darkens what is already there: destination * (1 - source), so 0.25 over
    // 0.8 leaves 0.6, and white turns it black. With the depth test off, nearer geometry does not
    // hide it.
    Apply({{RenderState::Lighting, 0},
           {RenderState::AlphaTestEnable, 0},
           {RenderState::ZEnable, 0},
           {RenderState::ZWriteEnable, 0},
           {RenderState::AlphaBlendEnable, 1},
           {RenderState::CullMode, gfx::CullNone},
           {RenderState::SrcBlend, gfx::BlendZero},
           {RenderState::DestBlend, gfx::BlendInvSrcColor}});
}

void SetRenderPresetOpaqueUnlit()
{
    Apply({{RenderState::CullMode, gfx::CullCounterClockwise},
           {RenderState::AlphaBlendEnable, 0},
           {RenderState::ZEnable, 1},
           {RenderState::ZWriteEnable, 1},
           {RenderState::Lighting, 0}});
    // Apply tests the device only for its own calls, so these direct ones need their own test. The
    // filters then stay set, as no other preset here touches them.
    if (Device) {
        Device->SetTextureStageState(0, gfx::StageState::MipFilter, gfx::FilterLinear);
        Device->SetTextureStageState(0, gfx::StageState::MinFilter, gfx::FilterLinear);
        Device->SetTextureStageState(0, gfx::StageState::MagFilter, gfx::FilterLinear);
    }
}

// Whether nearer geometry hides the subset depends on the ZEnable value already in the device, for
// example 1 after an opaque preset.
void SetRenderPresetMultiplyDepthTest()
{
    // The multiplicative preset without its depth-test switch.
    Apply({{RenderState::Lighting, 0},
           {RenderState::AlphaTestEnable, 0},
           {RenderState::ZWriteEnable, 0},
           {RenderState::AlphaBlendEnable, 1},
           {RenderState::CullMode, gfx::CullNone},
           {RenderState::SrcBlend, gfx::BlendZero},
           {RenderState::DestBlend, gfx::BlendInvSrcColor}});
}

void SetRenderPresetForKindInPlay(int kind)
{
    switch (kind) {
    case 0: SetRenderPresetOpaque(); break;
    case 1: SetRenderPresetAlphaTest(); break;
    case 2: SetRenderPresetAlphaBlend(); break;
    case 3: SetRenderPresetAdditive(); break;
    case 4: SetRenderPresetMultiply(); break;
    default: break;
    }
}

void SetRenderPresetForKindInEditor(int kind)
{
    switch (kind) {
    case 0: SetRenderPresetOpaqueUnlit(); break;
    case 1: SetRenderPresetAlphaTest(); break;
    case 3: SetRenderPresetAdditive(); break;
    case 4: SetRenderPresetMultiplyDepthTest(); break;
    default: break; // alpha-blended subsets keep the previous subset's states
    }
}
