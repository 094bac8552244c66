#pragma once
// The scene's lights: light 0 lights the whole level, lights 1..7 are short coloured flashes
// that fade out linearly and then switch themselves off. Also the scene's two materials, its
// ambient level and the colour table of the flashes and the particles.
#include "platform/gfx/Types.h"
#include "platform/mathx/Matrix.h"

// One per light index; the slot of light 0 is never used.
struct LightSlot {
    int active;                            // 1 while the light is fading
    float fadeRed, fadeGreen, fadeBlue;    // colour units per second
};

constexpr int LightColorCount = 24;

extern LightSlot LightSlots[gfx::MaxLights];
extern gfx::Material TerrainMaterial;
extern gfx::Material ObjectMaterial;
// Flash colours by colour number; particle colour set k runs from row k to row 12 + k.
extern const gfx::ColorValue LightColors[LightColorCount];

class LightManager {
public:
    static mathx::Vector3 direction; // of light 0
    static mathx::Vector3 position;

    // All eight lights, the slots, the materials and the ambient level; every flash ends.
    static int Init();
    // A flash on the first free light of 2..7 (light 7 again when all are busy).
    static int AddLight(float x, float y, float z, int colour, float range, float fadeRate);
    // The same on light 1, the bee's, whatever it was doing.
    static int FlashPlayerLight(float x, float y, float z, int colour, float range, float fadeRate);
    // Fades the active flashes by one frame.
    static int Update();

private:
    static void StartFlash(int index, float x, float y, float z, int colour, float range, float fadeRate);
    static gfx::Light light; // scratch for every read and write of a light
};
