#include "world/effects/EffectsManager.h"

#include "engine/Graphics.h"
#include "world/effects/DebrisSystem.h"
#include "world/effects/ParticleSystem.h"

int EffectsManager::Init()
{
    DebrisSystem::Init();
    ParticleSystem::Init();
    return 1;
}

int EffectsManager::Update()
{
    DebrisSystem::Update();
    ParticleSystem::Update();
    return 1;
}

int EffectsManager::Draw()
{
    DebrisSystem::Draw(1);
    if (Device) {
        Device->SetRenderState(gfx::RenderState::AlphaTestEnable, 0);
        Device->SetRenderState(gfx::RenderState::ZWriteEnable, 0);
        Device->SetRenderState(gfx::RenderState::AlphaBlendEnable, 1);
        Device->SetRenderState(gfx::RenderState::Lighting, 0);
        Device->SetRenderState(gfx::RenderState::CullMode, gfx::CullNone);
        Device->SetRenderState(gfx::RenderState::SrcBlend, gfx::BlendOne);
        Device->SetRenderState(gfx::RenderState::DestBlend, gfx::BlendOne);
    }
    ParticleSystem::Draw();
    return 1;
}

int EffectsManager::Destroy()
{
    DebrisSystem::Destroy();
    ParticleSystem::Destroy();
    return 1;
}
