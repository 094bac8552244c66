#include "engine/RenderPresets.h"

#include "engine/Graphics.h"

using gfx::RenderState;

namespace {

void Set(RenderState state, uint32_t value)
{
    if (Device)
        Device->SetRenderState(state, value);
}

} // namespace

void SetRenderPresetOpaque()
{
    Set(RenderState::CullMode, gfx::CullCounterClockwise);
    Set(RenderState::AlphaBlendEnable, 0);
    Set(RenderState::ZEnable, 1);
    Set(RenderState::ZWriteEnable, 1);
    Set(RenderState::Lighting, 1);
}

void SetRenderPresetAlphaTest()
{
    Set(RenderState::Lighting, 0);
    Set(RenderState::AlphaBlendEnable, 0);
    Set(RenderState::AlphaTestEnable, 1);
    Set(RenderState::AlphaRef, 1);
    Set(RenderState::AlphaFunc, gfx::CmpGreaterEqual);
    Set(RenderState::CullMode, gfx::CullNone);
}

void SetRenderPresetAlphaBlend()
{
    Set(RenderState::AlphaTestEnable, 0);
    Set(RenderState::AlphaBlendEnable, 1);
    Set(RenderState::SrcBlend, gfx::BlendSrcAlpha);
    Set(RenderState::DestBlend, gfx::BlendInvSrcAlpha);
}

void SetRenderPresetAdditive()
{
    Set(RenderState::AlphaTestEnable, 0);
    Set(RenderState::ZWriteEnable, 0);
    Set(RenderState::AlphaBlendEnable, 1);
    Set(RenderState::Lighting, 0);
    Set(RenderState::CullMode, gfx::CullNone);
    Set(RenderState::SrcBlend, gfx::BlendOne);
    Set(RenderState::DestBlend, gfx::BlendOne);
}

void SetRenderPresetMultiply()
{
    Set(RenderState::Lighting, 0);
    Set(RenderState::AlphaTestEnable, 0);
    Set(RenderState::ZEnable, 0);
    Set(RenderState::ZWriteEnable, 0);
    Set(RenderState::AlphaBlendEnable, 1);
    Set(RenderState::CullMode, gfx::CullNone);
    Set(RenderState::SrcBlend, gfx::BlendZero);
    Set(RenderState::DestBlend, gfx::BlendInvSrcColor);
}

void SetRenderPresetOpaqueUnlit()
{
    Set(RenderState::CullMode, gfx::CullCounterClockwise);
    Set(RenderState::AlphaBlendEnable, 0);
    Set(RenderState::ZEnable, 1);
    Set(RenderState::ZWriteEnable, 1);
    Set(RenderState::Lighting, 0);
    if (Device) {
        Device->SetTextureStageState(0, gfx::StageState::MipFilter, gfx::FilterLinear);
        Device->SetTextureStageState(0, gfx::StageState::MinFilter, gfx::FilterLinear);
        Device->SetTextureStageState(0, gfx::StageState::MagFilter, gfx::FilterLinear);
    }
}

void SetRenderPresetMultiplyDepthTest()
{
    Set(RenderState::Lighting, 0);
    Set(RenderState::AlphaTestEnable, 0);
    Set(RenderState::ZWriteEnable, 0);
    Set(RenderState::AlphaBlendEnable, 1);
    Set(RenderState::CullMode, gfx::CullNone);
    Set(RenderState::SrcBlend, gfx::BlendZero);
    Set(RenderState::DestBlend, gfx::BlendInvSrcColor);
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
