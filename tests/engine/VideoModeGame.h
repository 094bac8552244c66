#pragma once
// The real game started windowed in a chosen video mode, for tests that draw their own
// frames with the game's device: the screen transforms, a frame to draw into, and the
// pixels read back.
#include "app/Application.h"
#include "app/Options.h"
#include "engine/Camera.h"
#include "engine/Graphics.h"
#include "harness/GameHarness.h"
#include "harness/ScreenFrame.h"
#include "harness/WindowedOptions.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace fonttest {

// Rows of the video mode table.
constexpr int Mode800x600 = harness::VideoMode800x600;
constexpr int Mode1024x768 = harness::VideoMode1024x768;

inline std::string OptionsRecord(int videoMode) { return harness::WindowedOptions(videoMode); }

class VideoModeGame : public harness::GameHarness {
public:
    explicit VideoModeGame(int videoMode, harness::DataSet data = harness::DataSet::EmptyDataFolder)
        : harness::GameHarness(data)
    {
        harness::UseWindowedOptions(Dir(), videoMode);
    }

    int Width() const { return static_cast<int>(VideoModes[GameOptions.videoMode].width); }
    int Height() const { return static_cast<int>(VideoModes[GameOptions.videoMode].height); }
};

// Opaque black, no depth test, lighting off, alpha blending as the screens set it.
inline void BeginTextFrame() { harness::BeginScreenFrame(0xFF000000u); }

struct Frame {
    std::vector<uint8_t> rgba;
    int width = 0, height = 0;
    const uint8_t* At(int x, int row) const { return &rgba[(static_cast<size_t>(row) * width + x) * 4]; }
    bool Lit(int x, int row) const
    {
        const uint8_t* p = At(x, row);
        return p[0] > 127 || p[1] > 127 || p[2] > 127;
    }
    // The frame row of a pixel row counted from the centre, y up.
    int RowOf(float yFromCentre) const { return height / 2 - static_cast<int>(yFromCentre) - 1; }
};

// A managed A8R8G8B8 texture with texel (x, y) = argb(x, y).
template <class Texel>
gfx::Texture* MakeTexture(int width, int height, Texel argb)
{
    gfx::Texture* t = nullptr;
    EXPECT_EQ(Device->CreateTexture(width, height, 1, gfx::UsageNone, gfx::Format::A8R8G8B8, gfx::Pool::Managed, &t),
              gfx::Ok);
    gfx::LockedRect rect;
    EXPECT_EQ(t->LockRect(0, rect, 0), gfx::Ok);
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(rect.bits) + y * rect.pitch);
        for (int x = 0; x < width; ++x)
            row[x] = argb(x, y);
    }
    t->UnlockRect(0);
    return t;
}

inline Frame EndAndRead()
{
    Device->EndScene();
    Frame f;
    EXPECT_TRUE(Device->ReadFrame(f.rgba, f.width, f.height));
    return f;
}

} // namespace fonttest
