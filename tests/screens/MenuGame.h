#pragma once
// The real game on the generated data set, windowed in a chosen video mode, driven into its
// menu and through the pages by mouse as a player would: the pointer moved onto an item and
// clicked. Frames can be kept as PNG files (in ORVANEL_CAPTURE_DIR when it is set).
#include "app/AppState.h"
#include "app/Application.h"
#include "app/InputLatches.h"
#include "engine/Graphics.h"
#include "engine/VideoModeGame.h"
#include "screens/Menu.h"
#include "screens/SelectPlayerPage.h"
#include "world/Player.h"
#include "world/ProfileFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace menutest {

class MenuGame : public fonttest::VideoModeGame {
public:
    explicit MenuGame(int videoMode = fonttest::Mode800x600,
                      harness::DataSet data = harness::DataSet::Generated)
        : fonttest::VideoModeGame(videoMode, data)
    {
    }
    ~MenuGame() override { Finish(); }

    // Past the intro, with the menu's first frame drawn.
    bool Open() { return StartInMenu() && RunFrames(1) == 1 && ActiveMenuReady(); }

    static bool ActiveMenuReady() { return AppState == AppStateId::RunMenu; }

    // The menu's pointer onto the virtual point (centre origin, y up).
    void PointAt(float vx, float vy) { PointAt(MenuCursor, vx, vy); }
    // The pointer of a panel onto the virtual point; the panel reads the mouse in each frame.
    // The system cursor stays in the window, so a long way is taken in a few frames' moves.
    void PointAt(const UiCursor& cursor, float vx, float vy)
    {
        for (int step = 0; step < 10; ++step) {
            const float s = ScreenScaleX;
            const int dx = static_cast<int>(std::lround((vx * s - static_cast<float>(cursor.hitX)) / s));
            const int dy = static_cast<int>(std::lround((vy * ScreenScaleY - static_cast<float>(cursor.hitY)) / s));
            if (step > 0 && dx == 0 && dy == 0)
                return;
            MoveMouse(std::clamp(dx, -250, 250), -std::clamp(dy, -200, 200));
            RunFrames(1);
        }
    }

    // The middle of an item's quad, in virtual units.
    static void CentreOf(int item, float& vx, float& vy) { CentreOf(MenuVertices, item, vx, vy); }
    // The middle of widget n's quad among a panel's vertices.
    static void CentreOf(const UiVertex* vertices, int n, float& vx, float& vy)
    {
        const UiVertex& tl = vertices[4 * n];
        const UiVertex& br = vertices[4 * n + 3];
        vx = (tl.x + br.x) / 2 / ScreenScaleX;
        vy = (tl.y + br.y) / 2 / ScreenScaleY;
    }

    // Hovers the item and clicks it; false when the pointer did not hover it.
    bool ClickItem(int item)
    {
        if (!HoverItem(item))
            return false;
        ClickOnScreen();
        return true;
    }
    // PLAY with an empty current slot: the name entry opens and the name is typed, seen by a
    // frame. False when PLAY did not open the name entry.
    bool TypeNewPlayerName(const std::string& name)
    {
        if (!ClickItem(ItemPlay) || CurrentSelectMode() != SelectNameEntry)
            return false;
        Type(name);
        RunFrames(1);
        return true;
    }
    // Hovers the item and presses on it for one frame; the release comes with the next frame.
    // What the press starts can be seen before the next frame runs.
    bool PressItem(int item)
    {
        if (!HoverItem(item))
            return false;
        PressLeft();
        RunFrames(1);
        ReleaseLeft();
        return true;
    }
    bool HoverItem(int item)
    {
        float vx = 0, vy = 0;
        CentreOf(item, vx, vy);
        PointAt(vx, vy);
        return ActiveMenu && ActiveMenu->hoveredWidget == item;
    }
    // The pointer onto an empty corner, hovering nothing.
    void PointAway() { PointAt(-395, 295); }

    // Pixels of the last frame within item's quad whose colour is near rgb (0xRRGGBB): the
    // ink of a text drawn in that colour inside its box.
    int InkIn(int item, uint32_t rgb, int tolerance = 40)
    {
        std::vector<uint8_t> f;
        int w = 0, h = 0;
        if (!ReadFrame(f, w, h))
            return -1;
        const UiVertex& tl = MenuVertices[4 * item];
        const UiVertex& br = MenuVertices[4 * item + 3];
        int count = 0;
        for (int row = std::max(0, h / 2 - static_cast<int>(tl.y)); row < std::min(h, h / 2 - static_cast<int>(br.y));
             ++row)
            for (int x = std::max(0, w / 2 + static_cast<int>(tl.x)); x < std::min(w, w / 2 + static_cast<int>(br.x));
                 ++x) {
                const uint8_t* p = &f[(static_cast<size_t>(row) * w + x) * 4];
                count += std::abs(p[0] - static_cast<int>((rgb >> 16) & 0xFF)) <= tolerance &&
                         std::abs(p[1] - static_cast<int>((rgb >> 8) & 0xFF)) <= tolerance &&
                         std::abs(p[2] - static_cast<int>(rgb & 0xFF)) <= tolerance;
            }
        return count;
    }

    // The last frame's bytes, RGBA.
    std::vector<uint8_t> FrameBytes()
    {
        std::vector<uint8_t> rgba;
        int w = 0, h = 0;
        EXPECT_TRUE(ReadFrame(rgba, w, h));
        return rgba;
    }
    // Bytes that differ between two frames; frames of different sizes differ in all of theirs.
    static size_t DifferingBytes(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b)
    {
        if (a.size() != b.size())
            return a.size() + b.size();
        size_t n = 0;
        for (size_t i = 0; i < a.size(); ++i)
            n += a[i] != b[i];
        return n;
    }

    // The current profile made "Hummel" at level 4 with 1234 honey, with whatever more sets,
    // and the menu's pages and hive built anew for it.
    static void PlayerHummel(const std::function<void(PlayerState&)>& more = nullptr)
    {
        PlayerState& p = CurrentProfile();
        std::strcpy(p.name, "Hummel");
        p.level = 4;
        p.totalHoney = 1234;
        if (more)
            more(p);
        ActiveMenu->BuildPages();
        ActiveMenu->UpdateHiveStage();
    }

    // The last frame as a PNG: into the capture folder when one is given, else the game's own.
    std::string Capture(const std::string& name)
    {
        std::string path = Dir().PathOf(name + ".png");
        if (const char* keep = std::getenv("ORVANEL_CAPTURE_DIR"))
            path = std::string(keep) + "/" + name + ".png";
        EXPECT_TRUE(CaptureFrame(path)) << path;
        return path;
    }
};

} // namespace menutest
