#pragma once
// A screen of the panel pattern, small enough to read, run by the real game: after every
// frame it reads the mouse, moves its pointer, hovers and takes clicks as every screen does.
// The two interface sounds are counted.
#include "app/Application.h"
#include "app/WndProc.h"
#include "engine/VideoModeGame.h"
#include "screens/Menu.h"
#include "screens/UiPanel.h"
#include "sound/Sound.h"
#include "sound/SoundManager.h"

#include <vector>

namespace paneltest {

class CountingSound : public Sound {
public:
    void Play(int) override { ++plays; }
    int plays = 0;
};

constexpr int kWidgets = 20;
constexpr int kFonts = 2;
inline const int kFontSizes[kFonts] = {30, 16};

// One screen's global records.
struct Records {
    UiWidget widgets[kWidgets];
    UiVertex vertices[4 * kWidgets];
    Font fonts[kFonts];
    UiCursor cursor;
};

class TestScreen : public UiPanel {
public:
    TestScreen(Records& r, float widthFactor, int textLength = 36)
        : UiPanel(UiPanelTables{r.widgets, kWidgets, r.vertices, sizeof(UiVertex), textLength, widthFactor, r.fonts,
                                kFonts, &r.cursor})
    {
    }

    void Initialize()
    {
        ResetTable();
        CreateVertexBuffer();
        InitFonts(kFontSizes);
        BeginLayout(true);
        SetImageItem(0, 0, 0, 0.05f, 40, 40, 0, 0, 1, 1, 0, 0);
        UploadVertices();
    }
    void Destroy()
    {
        ReleaseFonts();
        ReleaseVertexBuffer();
    }

    // A frame's input, as the screens run it.
    void Frame()
    {
        ReadMouse(Cursor());
        UpdateCursor();
        UpdateHover(firstHovered, lastHovered, counts);
        int clicked = TakeClick();
        if (clicked != -1)
            actions.push_back(clicked);
    }

    int firstHovered = 10, lastHovered = 19;
    std::function<bool(int)> counts; // a screen's own condition on a hit, if any
    std::vector<int> actions;
};

// The game with a test screen running after each of its frames.
class PanelGame : public fonttest::VideoModeGame {
public:
    PanelGame(int videoMode, Records& records, float widthFactor)
        : fonttest::VideoModeGame(videoMode), screen(records, widthFactor)
    {
    }
    ~PanelGame() override { Stop(); }

    bool StartScreen()
    {
        if (!StartInMenu())
            return false;
        // The game's own menu is put away as the state machine does at a level start, so only
        // the test screen reads the mouse; the menu's state runs nothing without a menu.
        ActiveMenu->DestroyMenu();
        delete ActiveMenu;
        ActiveMenu = nullptr;
        saved_[0] = EffectSounds[SfxMenuSound];
        saved_[1] = EffectSounds[SfxMenuToggle];
        EffectSounds[SfxMenuSound] = &hover;
        EffectSounds[SfxMenuToggle] = &click;
        screen.Initialize();
        // The input flags are the process's: start as a fresh game does.
        MouseLeftDown = 0;
        MouseLeftUp = 0;
        running_ = true;
        return true;
    }
    void Stop()
    {
        if (!running_)
            return;
        running_ = false;
        screen.Destroy();
        EffectSounds[SfxMenuSound] = saved_[0];
        EffectSounds[SfxMenuToggle] = saved_[1];
        Finish();
    }

    void AfterIdlePass(bool frameRan) override
    {
        if (frameRan && running_)
            screen.Frame();
        fonttest::VideoModeGame::AfterIdlePass(frameRan);
    }

    TestScreen screen;
    CountingSound hover, click;

private:
    Sound* saved_[2] = {};
    bool running_ = false;
};

} // namespace paneltest
