#pragma once
// The fixed-function 3D device the game draws with, on OpenGL. Frames are drawn into an
// offscreen target of the video mode's size and shown at Present, so a frame holds exactly
// the mode's pixels in any window, and a test can read it back.
#include <cstdint>
#include <vector>

namespace gfx {

// Results, as the game tests them: 0 is success.
enum Result : int32_t {
    Ok = 0,
    Fail = -1,
    DeviceLost = -2,     // lost: skip the frame and wait
    DeviceNotReset = -3, // can be reset now
    InvalidCall = -4,
    OutOfMemory = -5,
};

// Pixel formats, by the numbers the game's tables hold.
enum class Format : uint32_t {
    Unknown = 0,
    A8R8G8B8 = 21,
    X8R8G8B8 = 22,
    R5G6B5 = 23,
    X1R5G5B5 = 24,
    A1R5G5B5 = 25,
    A4R4G4B4 = 26,
    D24S8 = 75,
    D16 = 80,
    Dxt1 = 0x31545844, // "DXT1"
    Dxt3 = 0x33545844,
    Dxt5 = 0x35545844,
};

struct DisplayMode {
    uint32_t width = 0;
    uint32_t height = 0;
    uint32_t refreshRate = 0;
    Format format = Format::Unknown;
};

enum class SwapEffect : uint32_t { Discard = 1, Flip = 2, Copy = 3 };

struct PresentParameters {
    uint32_t backBufferWidth = 0;
    uint32_t backBufferHeight = 0;
    Format backBufferFormat = Format::Unknown;
    uint32_t backBufferCount = 0;
    uint32_t multiSampleType = 0;
    SwapEffect swapEffect = SwapEffect::Discard;
    bool windowed = true;
    bool enableAutoDepthStencil = false;
    Format autoDepthStencilFormat = Format::Unknown;
    uint32_t flags = 0;
    uint32_t refreshRate = 0;
    uint32_t presentationInterval = 0;
};

struct DeviceCaps {
    bool hardwareTransformAndLight = false;
    uint32_t maxTextureWidth = 0;
    uint32_t maxTextureHeight = 0;
    uint32_t maxActiveLights = 0;
};

enum ClearFlags : uint32_t { ClearTarget = 1, ClearZBuffer = 2, ClearStencil = 4 };

class Device;

// The graphics system: the desktop's mode, the capabilities, and the one device.
class System {
public:
    static System* Create(); // nullptr when no OpenGL 3.3 can be had
    void Release();

    Result GetAdapterDisplayMode(DisplayMode& mode) const;
    Result GetDeviceCaps(DeviceCaps& caps) const;
    // Draws into the main window; hardwareVertexProcessing is a request, both paths are the same here.
    Result CreateDevice(bool hardwareVertexProcessing, PresentParameters& params, Device** device);

private:
    System() = default;
};

class Device {
public:
    void Release();

    // Ok, DeviceLost (minimised or unfocused full screen) or DeviceNotReset (ready again).
    Result TestCooperativeLevel();
    Result Reset(PresentParameters& params);

    Result BeginScene();
    Result EndScene();
    // color is ARGB; the depth clear ignores the depth-write state.
    Result Clear(uint32_t flags, uint32_t color, float z, uint32_t stencil);
    Result Present();

    // The current frame as RGBA rows, top row first.
    bool ReadFrame(std::vector<uint8_t>& rgba, int& width, int& height);

    const PresentParameters& Parameters() const { return params_; }

private:
    friend class System;
    Device() = default;
    bool CreateTargets();
    void DestroyTargets();

    PresentParameters params_{};
    void* context_ = nullptr;
    uint32_t framebuffer_ = 0;
    uint32_t colorBuffer_ = 0;
    uint32_t depthBuffer_ = 0;
    bool lost_ = false;
};

} // namespace gfx
