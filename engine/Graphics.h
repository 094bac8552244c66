#pragma once
// The 3D device's set-up: the video mode table, the device with its presentation parameters,
// the screen scales that lay out the virtual 800 x 600 screens, and the device reset.
#include "platform/gfx/Device.h"
#include "platform/mathx/Matrix.h"

#include <cstdint>

struct VideoMode {
    uint32_t width;
    uint32_t height;
    uint32_t refreshRate; // never set: the device runs at the default rate
    uint32_t format;      // a pixel format number (gfx::Format)
};

constexpr int VideoModeCount = 12;

extern VideoMode* VideoModes;
extern gfx::System* D3D;
extern gfx::Device* Device;
extern gfx::PresentParameters PresentParams;
extern gfx::DisplayMode DesktopMode;
extern float ScreenScaleX;
extern float ScreenScaleY;
extern mathx::Matrix IdentityMatrix;

class Graphics {
public:
    static int InitVideoModes();
    static int InitDirectX8();
    static int InitD3DDevice();
    static int ResizeWindow();
    static int ReleaseDirectX();

    static int LoadOptions();
    static int SaveOptions();
};
