/*
 * Sets up the level's directional light and runs short coloured flashes on the point lights.
 * AddLight and FlashPlayerLight differ only in how they pick a light; both hand over to
 * StartFlash, which writes the start colour to the device and the fade rates to the slot. Update
 * then reads each active light back, dims it by the frame time and frees the slot once it is
 * black. Init must come first, because later calls change only part of what it stores in a light.
 */
#include "engine/LightManager.h"

#include "app/Timer.h"
#include "engine/Graphics.h"

#include <algorithm>

LightSlot LightSlots[gfx::MaxLights];
gfx::Material TerrainMaterial;
gfx::Material ObjectMaterial;

const gfx::ColorValue LightColors[LightColorCount] = {
    {1, 1, 1, 1},          {1, 0.4f, 0.4f, 1},     {0.1f, 1, 0.1f, 1},      {0.4f, 0.4f, 1, 1},
    {1, 1, 0.1f, 1},       {1, 0.4f, 0.4f, 1},     {0.5f, 0.5f, 0.5f, 0.1f}, {0.25f, 0.25f, 0.25f, 0.1f},
    {0.75f, 0, 0.6f, 1},   {0.2f, 0.66f, 0.2f, 1}, {0, 0.75f, 0.7f, 1},     {0.8f, 0.1f, 0.1f, 1},
    {0, 0, 0, 0},          {0.6f, 0.1f, 0.1f, 0.5f}, {0.1f, 0.5f, 0.1f, 0.5f}, {0.1f, 0.1f, 0.6f, 0.5f},
    {0.5f, 0.5f, 0.01f, 0.5f}, {0.5f, 0.25f, 0, 0.5f}, {0, 0, 0, 0},        {0, 0, 0, 0},
    {0, 0, 0, 0},          {0, 0, 0, 0},           {0, 0, 0, 0},            {0, 0, 0, 0},
};

mathx::Vector3 LightManager::direction{0, -5, 0};
mathx::Vector3 LightManager::position{0, 0, 0};
gfx::Light LightManager::light;

namespace {

// In ARGB order each channel is 170 of 255, about two thirds.
constexpr uint32_t AmbientLevel = 0xAAAAAAAA;
constexpr int PlayerLight = 1;
constexpr int FirstFlashLight = 2;

gfx::Material SceneMaterial(float power)
{
    gfx::Material m;
    m.diffuse = {1, 1, 1, 1};
    m.ambient = {0.4f, 0.4f, 0.4f, 1};
    m.specular = {0.5f, 0.5f, 0.5f, 1};
    m.emissive = {0, 0, 0, 0};
    m.power = power;
    return m;
}

} // namespace

int LightManager::Init()
{
    direction = {0, -5, 0};
    position = {0, 0, 0};
    for (LightSlot& slot : LightSlots)
        slot = {};
    // The two materials differ only in their specular power.
    TerrainMaterial = SceneMaterial(10.1f);
    ObjectMaterial = SceneMaterial(10.0f);
    // Slots and materials are ready even without a device; only the lights and the ambient level
    // need one.
    if (!Device)
        return 1;

    light = {};
    light.type = gfx::LightType::Directional;
    light.direction = direction;
    light.diffuse = {0.999f, 0.9f, 0.8f, 1};
    light.specular = {0.001f, 0.001f, 0.001f, 1};
    light.ambient = {0.7f, 0.65f, 0.5f, 1};
    light.range = 40000;
    light.falloff = 1;
    light.attenuation0 = 1;
    Device->SetLight(0, light);
    Device->LightEnable(0, true);

    for (int i = PlayerLight; i < gfx::MaxLights; ++i) {
        light = {};
        light.type = gfx::LightType::Point;
        light.position = position;
        light.range = 40;
        light.diffuse = {1, 1, 1, 1};
        light.ambient = {1, 1, 1, 1};
        light.specular = {0.2f, 0.2f, 0.2f, 1};
        light.falloff = 1;
        light.attenuation0 = 1;
        Device->SetLight(static_cast<uint32_t>(i), light);
        Device->LightEnable(static_cast<uint32_t>(i), false);
    }
    Device->SetRenderState(gfx::RenderState::Ambient, AmbientLevel);
    return 1;
}

// The index is used unchecked for both the slot and the device light. A colour outside the table
// leaves the light as it was, although the public callers still return 1.
void LightManager::StartFlash(int index, float x, float y, float z, int colour, float range, float fadeRate)
{
    // The colour names a row of the table; anything else would read past it.
    if (colour < 0 || colour >= LightColorCount)
        return;
    const gfx::ColorValue& c = LightColors[colour];
    LightSlot& slot = LightSlots[index];
    slot.active = 1;
    // Reading the light first keeps the point type and the attenuation from Init, which are not
    // written below.
    if (Device)
        Device->GetLight(static_cast<uint32_t>(index), light);
    light.position = {x, y, z};
    light.range = range;
    light.diffuse = light.specular = light.ambient = c;
    light.falloff = 0;
    // Every channel fades at its start value times the rate: all reach zero together and
    // the hue stays while it dims.
    slot.fadeRed = c.r * fadeRate;
    // Colour 1 is {1, 0.4, 0.4}: at a rate of 2 red loses 2 and green 0.8 per second, and both
    // reach zero after 0.5 s. A flash thus lasts 1 / fadeRate seconds, and a rate of 0 keeps any
    // colour but black from ending.
    slot.fadeGreen = c.g * fadeRate;
    slot.fadeBlue = c.b * fadeRate;
    if (Device)
        Device->SetLight(static_cast<uint32_t>(index), light);
}

int LightManager::AddLight(float x, float y, float z, int colour, float range, float fadeRate)
{
    int index = gfx::MaxLights - 1; // all busy: the last flash is replaced
    // The search starts past light 1, so ordinary flashes never take the one reserved for
    // FlashPlayerLight.
    for (int i = FirstFlashLight; i < gfx::MaxLights; ++i)
        if (!LightSlots[i].active) {
            index = i;
            break;
        }
    StartFlash(index, x, y, z, colour, range, fadeRate);
    return 1;
}

int LightManager::FlashPlayerLight(float x, float y, float z, int colour, float range, float fadeRate)
{
    StartFlash(PlayerLight, x, y, z, colour, range, fadeRate);
    return 1;
}

int LightManager::Update()
{
    if (!Device)
        return 1;
    for (int i = PlayerLight; i < gfx::MaxLights; ++i) {
        LightSlot& slot = LightSlots[i];
        if (!slot.active)
            continue;
        // The slot holds only the rates; the colour reached so far lives in the device's light.
        Device->GetLight(static_cast<uint32_t>(i), light);
        // No channel goes below black, and the flash lasts until all three are there:
        // a colour without red still fades out and ends.
        light.diffuse.r = std::max(0.0f, light.diffuse.r - FrameSeconds * slot.fadeRed);
        light.diffuse.g = std::max(0.0f, light.diffuse.g - FrameSeconds * slot.fadeGreen);
        light.diffuse.b = std::max(0.0f, light.diffuse.b - FrameSeconds * slot.fadeBlue);
        if (light.diffuse.r <= 0.0f && light.diffuse.g <= 0.0f && light.diffuse.b <= 0.0f) {
            slot.active = 0;
            Device->LightEnable(static_cast<uint32_t>(i), false);
        }
        // StartFlash gave all three the same colour, so fading diffuse and copying it keeps them
        // equal. The last, black state is written as well.
        light.specular = light.ambient = light.diffuse;
        Device->SetLight(static_cast<uint32_t>(i), light);
    }
    return 1;
}
