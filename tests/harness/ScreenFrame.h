#pragma once
// A frame set up the way the screens draw text and panels: cleared, the screen transforms,
// no depth test, lighting off, blending by the texture's alpha.
#include "engine/Camera.h"
#include "engine/Graphics.h"

#include <cstdint>

namespace harness {

inline void BeginScreenFrame(uint32_t clearColour)
{
    Device->Clear(gfx::ClearTarget | gfx::ClearZBuffer, clearColour, 1.0f, 0);
    Device->BeginScene();
    Camera::ApplyScreenTransforms();
    Device->SetRenderState(gfx::RenderState::Lighting, 0);
    Device->SetRenderState(gfx::RenderState::ZEnable, 0);
    Device->SetRenderState(gfx::RenderState::AlphaBlendEnable, 1);
    Device->SetRenderState(gfx::RenderState::SrcBlend, gfx::BlendSrcAlpha);
    Device->SetRenderState(gfx::RenderState::DestBlend, gfx::BlendInvSrcAlpha);
}

} // namespace harness
