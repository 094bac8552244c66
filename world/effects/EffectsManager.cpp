/*
 * Forwards each stage of a level's life to the shot, debris and particle pools in turn. Draw is
 * the one stage with work of its own: it switches the device from opaque to additive drawing
 * halfway through.
 */
#include "world/effects/EffectsManager.h"

#include "engine/Graphics.h"
#include "world/effects/DebrisSystem.h"
#include "world/effects/ParticleSystem.h"
#include "world/effects/ShotSystem.h"

int EffectsManager::Init()
{
    ShotSystem::Init();
    DebrisSystem::Init();
    ParticleSystem::Init();
    return 1;
}

int EffectsManager::Update()
{
    ShotSystem::Update();
    DebrisSystem::Update();
    ParticleSystem::Update();
    return 1;
}

int EffectsManager::Draw()
{
    ShotSystem::DrawMissiles(1);
    DebrisSystem::Draw(1);
    if (Device) {
        // Must follow the missiles and debris, which need the caller's states. With z writes off,
        // the glowing quads do not hide one another.
        Device->SetRenderState(gfx::RenderState::AlphaTestEnable, 0);
        Device->SetRenderState(gfx::RenderState::ZWriteEnable, 0);
        Device->SetRenderState(gfx::RenderState::AlphaBlendEnable, 1);
        Device->SetRenderState(gfx::RenderState::Lighting, 0);
        Device->SetRenderState(gfx::RenderState::CullMode, gfx::CullNone);
        Device->SetRenderState(gfx::RenderState::SrcBlend, gfx::BlendOne);
        Device->SetRenderState(gfx::RenderState::DestBlend, gfx::BlendOne);
    }
    ShotSystem::DrawPlasma();
    ParticleSystem::Draw();
    return 1;
}

int EffectsManager::Destroy()
{
    ShotSystem::Destroy();
    DebrisSystem::Destroy();
    ParticleSystem::Destroy();
    return 1;
}
