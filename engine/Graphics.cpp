/*
 * Turns the mode number in GameOptions into presentation parameters, a window size and screen
 * scales, and holds the device that the drawing code uses. The calls build on each other:
 * InitVideoModes fills the table, InitDirectX8 creates the system object, and InitD3DDevice reads
 * the desktop mode, creates the device and starts the camera. ResizeWindow later applies a changed
 * choice by resetting that same device, with two fallbacks. ReleaseDirectX undoes the set-up and
 * leaves the pointers null.
 */
#include "engine/Graphics.h"

#include "app/LogFile.h"
#include "app/Options.h"
#include "app/MainLoopFlags.h"
#include "engine/Camera.h"
#include "platform/system/MessageBox.h"
#include "platform/window/Window.h"

#include <cstring>

VideoMode* VideoModes = nullptr;
gfx::System* D3D = nullptr;
gfx::Device* Device = nullptr;
gfx::PresentParameters PresentParams{};
gfx::DisplayMode DesktopMode{};
float ScreenScaleX = 1.0f;
float ScreenScaleY = 1.0f;
mathx::Matrix IdentityMatrix{};

namespace {

// The index is not checked: the table must exist and videoMode must lie in 0 to 11.
const VideoMode& CurrentMode() { return VideoModes[GameOptions.videoMode]; }

gfx::Format DepthFormatFor(gfx::Format backBuffer)
{
    // Only 16-bit colour gets the 16-bit depth buffer, which has no stencil bits; other formats
    // get 24 bits of depth and 8 of stencil.
    return backBuffer == gfx::Format::R5G6B5 ? gfx::Format::D16 : gfx::Format::D24S8;
}

void FillPresentParams(const VideoMode& row)
{
    PresentParams = gfx::PresentParameters{};
    PresentParams.backBufferWidth = row.width;
    PresentParams.backBufferHeight = row.height;
    // A window takes the desktop's pixel format instead of the row's, so DesktopMode must have
    // been read before this runs.
    PresentParams.backBufferFormat =
        GameOptions.fullScreen != 0 ? static_cast<gfx::Format>(row.format) : DesktopMode.format;
    PresentParams.backBufferCount = 1;
    PresentParams.multiSampleType = 0;
    PresentParams.swapEffect = gfx::SwapEffect::Flip;
    PresentParams.windowed = GameOptions.fullScreen == 0;
    PresentParams.enableAutoDepthStencil = true;
    PresentParams.autoDepthStencilFormat = DepthFormatFor(PresentParams.backBufferFormat);
    PresentParams.flags = 0;
    PresentParams.refreshRate = 0;
    PresentParams.presentationInterval = 0;
}

// width / 800 to the nearest float (a float product is one step low for 640, 1152 and 1280),
// so that it also equals height / 600.
float ScreenScaleOf(const VideoMode& row) { return static_cast<float>(row.width * 0.00125); }

void ApplyScreenSize(const VideoMode& row)
{
    // One scale serves both axes because every mode in the table is 4:3. For 1024 x 768 it is
    // 1.28.
    ScreenScaleX = ScreenScaleY = ScreenScaleOf(row);
    GameOptions.screenHeight = static_cast<float>(row.height);
    GameOptions.screenWidth = static_cast<float>(row.width);
}

} // namespace

int Graphics::InitVideoModes()
{
    static const uint32_t sizes[6][2] = {{640, 480}, {800, 600}, {1024, 768}, {1152, 864}, {1280, 960}, {1600, 1200}};
    delete[] VideoModes;
    VideoModes = new VideoMode[VideoModeCount];
    for (int i = 0; i < VideoModeCount; ++i) {
        // Each size fills two rows, 16-bit colour first: row 4 is 1024 x 768 in R5G6B5 and row 5
        // the same size in X8R8G8B8.
        VideoModes[i].width = sizes[i / 2][0];
        VideoModes[i].height = sizes[i / 2][1];
        VideoModes[i].refreshRate = 0;
        VideoModes[i].format = static_cast<uint32_t>(i % 2 == 0 ? gfx::Format::R5G6B5 : gfx::Format::X8R8G8B8);
    }
    return 0;
}

int Graphics::InitDirectX8()
{
    D3D = gfx::System::Create();
    LogFile::Write("Init  DirectX8", " ");
    if (!D3D) {
        LogFile::WriteError("Init DirectX8", " ");
        return 0;
    }
    IdentityMatrix = mathx::Identity();
    return 1;
}

int Graphics::InitD3DDevice()
{
    if (!D3D || D3D->GetAdapterDisplayMode(DesktopMode) != gfx::Ok)
        return 0;
    const VideoMode& row = CurrentMode();
    GameOptions.screenHeight = static_cast<float>(row.height);
    GameOptions.screenWidth = static_cast<float>(row.width);
    FillPresentParams(row);

    gfx::DeviceCaps caps;
    // If the query fails, caps is never read and the software path is taken.
    bool capsOk = D3D->GetDeviceCaps(caps) == gfx::Ok;
    if (capsOk)
        LogFile::Write("Get device type", " ");
    if (capsOk && caps.hardwareTransformAndLight) {
        LogFile::Write("Init HARDWARE_VERTEXPROCESSING", " ");
        // A failure here ends the set-up; software processing is not tried in its place.
        if (D3D->CreateDevice(true, PresentParams, &Device) != gfx::Ok) {
            LogFile::WriteError("D3DCREATE_HARDWARE_VERTEXPROCESSING", " ");
            return 0;
        }
    } else {
        LogFile::Write("Init SOFTWARE_VERTEXPROCESSING", " ");
        if (D3D->CreateDevice(false, PresentParams, &Device) != gfx::Ok) {
            plat::ShowMessageBox("SOFTWARE_VERTEXPROCESSING was not initialise!",
                                 "SOFTWARE_VERTEXPROCESSING was not initialise!");
            LogFile::WriteError("D3DCREATE_SOFTWARE_VERTEXPROCESSING", " ");
            LogFile::WriteError("STOP init game Engin", " ");
            return 0;
        }
    }
    ScreenScaleX = ScreenScaleY = ScreenScaleOf(row);
    LogFile::Write("Init D3DDevice and window - OK", " ");
    Camera::Initialize();
    return 1;
}

int Graphics::ResizeWindow()
{
    PresentParams = gfx::PresentParameters{};
    LogFile::Write("Resize Window", " ");
    const VideoMode& row = CurrentMode();
    plat::SetMainWindowMode(static_cast<int>(row.width), static_cast<int>(row.height), GameOptions.fullScreen != 0);
    FillPresentParams(row);

    // Without a device this test and both later ones fail in turn, so the call ends by requesting
    // to quit.
    if (!Device || Device->Reset(PresentParams) != gfx::Ok) {
        LogFile::WriteError("Resize Window", " ");
        // The low mode is kept for the next start; the player's choice of full screen or
        // window stays as it was, whatever picture the fallback gets.
        GameOptions.videoMode = 1;
        plat::MinimizeMainWindow();
        plat::ShowMessageBox("", "Error DirectX initialise Low Video Setings!");
        PresentParams.windowed = false;
        plat::SetMainWindowMode(640, 480, true);
        PresentParams.backBufferWidth = 640;
        PresentParams.backBufferHeight = 480;
        PresentParams.backBufferFormat = gfx::Format::X8R8G8B8;
        PresentParams.backBufferCount = 1;
        PresentParams.enableAutoDepthStencil = true;
        PresentParams.autoDepthStencilFormat = gfx::Format::D24S8;
        if (!Device || Device->Reset(PresentParams) != gfx::Ok) {
            // Last resort: a plain 640 x 480 window; without it, leave in order.
            plat::SetMainWindowMode(640, 480, false);
            // The back buffer size of 640 x 480 carries over from the attempt above; only the
            // window mode and the two formats change, since a window needs the desktop's format.
            PresentParams.windowed = true;
            PresentParams.backBufferFormat = DesktopMode.format;
            PresentParams.autoDepthStencilFormat = DepthFormatFor(DesktopMode.format);
            if (!Device || Device->Reset(PresentParams) != gfx::Ok) {
                LogFile::WriteError("Resize Window", " no video mode could be set, quitting");
                QuitRequested = 1;
            }
        }
    }
    plat::ShowMainWindowNormal();
    // The mode is looked up again because a fallback may have set videoMode to 1. The row read at
    // the top would then give the scale of the refused mode instead of 640 / 800 = 0.8. The
    // projection is set up after the new screen size is stored.
    ApplyScreenSize(CurrentMode());
    Camera::SetupProjection();
    return 0;
}

int Graphics::ReleaseDirectX()
{
    delete[] VideoModes;
    VideoModes = nullptr;
    // The device goes before the system object that created it. Null pointers make a second call
    // harmless.
    if (Device) {
        Device->Release();
        Device = nullptr;
    }
    if (D3D) {
        D3D->Release();
        D3D = nullptr;
    }
    return 0;
}
