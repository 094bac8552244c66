#pragma once
// The shadows of the casters (the bee, the active cell objects, the missiles, the debris),
// drawn every frame from straight above into a 512 x 512 render target and laid four times,
// slightly offset, on a ground mesh around the view, multiplied over the terrain; the four
// passes reach only the parts of the screen under the casters' texels, the rest being black. Owns the
// blob-shadow pool. Built with the level, and destroyed and rebuilt around a device reset,
// since the render target is the one resource a reset loses.
#include "platform/gfx/Device.h"

constexpr int ShadowTextureSize = 512;

class ShadowPlane {
public:
    // Absent between Destroy and Init, and when the device refused it: then the frame has no
    // shadow texture, and play goes on with the blob shadows alone.
    static gfx::Texture* shadowTexture;
    // The ground passes reach only the parts of the screen under the casters' shadows; off,
    // they cover the whole screen, for the same picture at a higher cost.
    static bool limitGround;

    static int Init();
    static int Destroy();
    static int RenderShadowTexture();
    // The blend state is the caller's: multiplicative.
    static int Draw();
};
