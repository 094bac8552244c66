#pragma once
// The real game on the generated data set, windowed in a chosen video mode and started into a
// level as the menu starts one, with its overlays as a player meets them (the first start's
// help, the timed hints). The pointer of whichever panel is open is moved onto a widget and
// clicked as a player would; frames are drawn only when a test looks at one.
#include "app/AppState.h"
#include "app/Application.h"
#include "app/InputLatches.h"
#include "engine/Graphics.h"
#include "engine/VideoModeGame.h"
#include "screens/Overlay.h"
#include "screens/UiPanel.h"
#include "world/CellManager.h"
#include "world/Player.h"
#include "world/PlayerState.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace hudtest {

class HudGame : public fonttest::VideoModeGame {
public:
    explicit HudGame(int videoMode = fonttest::Mode800x600)
        : fonttest::VideoModeGame(videoMode, harness::DataSet::Generated)
    {
    }
    ~HudGame() override { Finish(); }

    // Use as ASSERT_TRUE(Play(...)).
    bool Play(int level, int startCell = 2)
    {
        if (!harness::GeneratedDataAvailable() || !Start() || !StartLevel(level, startCell))
            return false;
        DrawFrames(false);
        return AppState == AppStateId::PlayLevel;
    }

    // Runs until done holds, at most seconds of game time at 50 frames a second.
    template <class Done>
    bool FlyUntil(Done done, double seconds)
    {
        return RunUntil(done, static_cast<int>(seconds * 50));
    }

    // The pointer of panel onto the virtual point (centre origin, y up); the panel reads the
    // mouse in every frame it runs, so a long way is taken in a few frames' moves.
    void PointAt(const UiPanel& panel, float vx, float vy)
    {
        for (int step = 0; step < 10; ++step) {
            const float s = ScreenScaleX;
            const int dx = static_cast<int>(std::lround((vx * s - static_cast<float>(panel.Cursor().hitX)) / s));
            const int dy = static_cast<int>(std::lround((vy * ScreenScaleY - static_cast<float>(panel.Cursor().hitY)) / s));
            if (step > 0 && dx == 0 && dy == 0)
                return;
            MoveMouse(std::clamp(dx, -250, 250), -std::clamp(dy, -200, 200));
            RunFrames(1);
        }
    }

    // The middle of a widget's quad, in virtual units.
    static void CentreOf(const UiVertex* vertices, int n, float& vx, float& vy)
    {
        const UiVertex& tl = vertices[4 * n];
        const UiVertex& br = vertices[4 * n + 3];
        vx = (tl.x + br.x) / 2 / ScreenScaleX;
        vy = (tl.y + br.y) / 2 / ScreenScaleY;
    }

    bool Hover(const UiPanel& panel, const UiVertex* vertices, int n)
    {
        float vx = 0, vy = 0;
        CentreOf(vertices, n, vx, vy);
        PointAt(panel, vx, vy);
        return panel.hoveredWidget == n;
    }

    // Hovers widget n of the panel and clicks it: the press is taken in one frame, with the
    // release of an earlier click armed (the release latch), the release comes with the next.
    // False when the widget could not be hovered.
    bool Click(const UiPanel& panel, const UiVertex* vertices, int n)
    {
        if (!Hover(panel, vertices, n))
            return false;
        ReleaseLeft();
        PressLeft();
        RunFrames(1);
        ReleaseLeft();
        RunFrames(1);
        return true;
    }

    // One frame drawn and read back; later frames are only checked again.
    fonttest::Frame Look()
    {
        DrawFrames(true);
        RunFrames(1);
        fonttest::Frame f;
        EXPECT_TRUE(ReadFrame(f.rgba, f.width, f.height));
        DrawFrames(false);
        return f;
    }

    // The last frame drawn, kept for a person to look at.
    void Keep(const std::string& name)
    {
        std::string folder = std::string(ORVANEL_SOURCE_DIR) + "/build/frames";
        if (const char* keep = std::getenv("ORVANEL_CAPTURE_DIR"))
            folder = keep;
        std::filesystem::create_directories(folder);
        EXPECT_TRUE(CaptureFrame(folder + "/" + name + ".png"));
    }

    // Pixels near rgb (0xRRGGBB) in the virtual box (centre origin, y up) of a frame.
    static int InkIn(const fonttest::Frame& f, float left, float bottom, float right, float top, uint32_t rgb,
                     int tolerance = 40)
    {
        const int x0 = std::max(0, f.width / 2 + static_cast<int>(std::floor(left * ScreenScaleX)));
        const int x1 = std::min(f.width, f.width / 2 + static_cast<int>(std::ceil(right * ScreenScaleX)));
        const int r0 = std::max(0, f.height / 2 - static_cast<int>(std::ceil(top * ScreenScaleY)));
        const int r1 = std::min(f.height, f.height / 2 - static_cast<int>(std::floor(bottom * ScreenScaleY)));
        int count = 0;
        for (int row = r0; row < r1; ++row)
            for (int x = x0; x < x1; ++x) {
                const uint8_t* p = f.At(x, row);
                count += std::abs(p[0] - static_cast<int>((rgb >> 16) & 0xFF)) <= tolerance &&
                         std::abs(p[1] - static_cast<int>((rgb >> 8) & 0xFF)) <= tolerance &&
                         std::abs(p[2] - static_cast<int>(rgb & 0xFF)) <= tolerance;
            }
        return count;
    }

    // The colour at a virtual point.
    static uint32_t ColourAt(const fonttest::Frame& f, float vx, float vy)
    {
        const int x = std::clamp(f.width / 2 + static_cast<int>(std::lround(vx * ScreenScaleX)), 0, f.width - 1);
        const int row = std::clamp(f.height / 2 - static_cast<int>(std::lround(vy * ScreenScaleY)), 0, f.height - 1);
        const uint8_t* p = f.At(x, row);
        return static_cast<uint32_t>(p[0]) << 16 | static_cast<uint32_t>(p[1]) << 8 | p[2];
    }

    // The play's log lines that read exactly line, counted.
    int LogLines(const std::string& line) const
    {
        const std::string log = Log();
        int n = 0;
        for (size_t at = log.find(line + "\n"); at != std::string::npos; at = log.find(line + "\n", at + 1))
            n += at == 0 || log[at - 1] == '\n';
        return n;
    }
};

// Two colours (0xRRGGBB) close on every channel.
inline bool Near(uint32_t a, uint32_t b, int tolerance = 40)
{
    for (int shift : {16, 8, 0})
        if (std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF)) > tolerance)
            return false;
    return true;
}

} // namespace hudtest
