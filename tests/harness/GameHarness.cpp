/*
 * Plays the game from a test by standing in as the main loop's observer. Each run sets a limit in
 * idle passes, hands control to RunMainLoop, and gets it back when BeforeIdlePass or BeforeWait
 * answers false or the game quits. Between frames the callbacks step the clock, count, test the
 * awaited condition and deliver scheduled input. Start has to succeed before the run methods do
 * anything, and Finish ends the game for good.
 */
#include "harness/GameHarness.h"

#include "app/AppState.h"
#include "app/LogFile.h"
#include "engine/Graphics.h"
#include "platform/gfx/TestHooks.h"
#include "platform/image/PngWriter.h"
#include "platform/system/MessageBox.h"
#include "platform/window/Window.h"
#include "world/PlayerState.h"
#include "world/ScreenFlags.h"

#include <algorithm>

namespace harness {

GameHarness::GameHarness(DataSet data)
{
    if (data == DataSet::EmptyDataFolder)
        dir_.MakeDir("DATA");
    else if (data == DataSet::Generated)
        dir_.MirrorGeneratedData();
    // The hook holds a pointer to a member, so the destructor has to take it out again.
    plat::SetClockSource(&clock_);
    plat::SetMessageBoxSink([](const std::string&, const std::string&) {});
}

GameHarness::~GameHarness()
{
    if (running_ && !finished_)
        Finish();
    gfx::test::SkipDraws(false);
    plat::SetClockSource(nullptr);
    plat::SetMessageBoxSink({});
    LogFile::Forget();
}

bool GameHarness::Start()
{
    StartResult result = StartGame(false);
    running_ = result == StartResult::Running;
    if (!running_) {
        // A failed start-up ends without shutdown; what the window holds goes with it.
        plat::DestroyMainWindow();
        // With this set, Finish returns 0 without calling ShutdownGame, and later runs return 0
        // frames.
        finished_ = true;
    }
    return running_;
}

bool GameHarness::StartInMenu()
{
    if (!Start() || RunFrames(1) != 1)
        return false;
    ClickOnScreen();
    return RunUntil([] { return AppState == AppStateId::RunMenu; }, 20);
}

bool GameHarness::BeforeIdlePass()
{
    if (passes_ >= target_ || untilHeld_)
        return false;
    clock_.AdvanceMilliseconds(frameMs_);
    return true;
}

void GameHarness::AfterIdlePass(bool frameRan)
{
    // Counted even when no frame ran, so an inactive game still reaches target_.
    ++passes_;
    if (!frameRan)
        return;
    ++frames_;
    if (until_ && until_())
        untilHeld_ = true;
    DeliverScheduled(frames_ + 1);
}

bool GameHarness::BeforeWait()
{
    ++waits_;
    return false;
}

void GameHarness::DeliverScheduled(int nextFrame)
{
    for (auto it = scheduled_.begin(); it != scheduled_.end();) {
        // An entry whose frame has already gone by is delivered late, not lost: frame 3 scheduled
        // after frame 5 goes out before frame 6.
        if (it->frame <= nextFrame) {
            auto action = std::move(it->action);
            it = scheduled_.erase(it);
            action();
        } else {
            ++it;
        }
    }
}

int GameHarness::RunFrames(int n)
{
    if (!running_ || finished_ || QuitRequested)
        return 0;
    int before = frames_;
    // The limit is a running total: after 12 passes, a run of 5 stops at 17.
    target_ = passes_ + n;
    // AfterIdlePass delivered for this frame before the caller could add more, so what was
    // scheduled between runs goes out here.
    DeliverScheduled(frames_ + 1);
    RunMainLoop(this);
    return frames_ - before;
}

bool GameHarness::RunUntil(const std::function<bool()>& done, int maxFrames)
{
    // The predicate is tested only after a frame, so one that already holds still costs a frame.
    until_ = done;
    untilHeld_ = false;
    RunFrames(maxFrames);
    bool held = untilHeld_;
    until_ = nullptr;
    // Left true, this would make BeforeIdlePass turn down every later run.
    untilHeld_ = false;
    return held;
}

bool GameHarness::StartLevel(int level, int startCell)
{
    // The intro runs its course unseen.
    bool drawing = !gfx::test::DrawsSkipped();
    DrawFrames(false);
    bool inMenu = RunUntil([] { return AppState == AppStateId::RunMenu; }, 3000);
    // Put back ahead of the early return, so a failed start leaves drawing as the caller had it.
    DrawFrames(drawing);
    if (!inMenu)
        return false;
    FreshGameState();
    if (level == 1) {
        // Stored before level and startCell are written below.
        StorePlayerState();
        BackupProfile();
    }
    WorkingPlayerState.level = level;
    WorkingPlayerState.startCell = startCell;
    AppState = AppStateId::DestroyMenu; // as the menu hands over to the level
    return RunUntil([] { return AppState == AppStateId::PlayLevel; }, 10) && RunFrames(1) == 1;
}

void GameHarness::QuietOverlays()
{
    WorkingPlayerState.hintsEnabled = 0;
    if (OverlayState == OverlaySmallHelp)
        OverlayState = OverlayPlay;
}

void GameHarness::DrawFrames(bool draw) { gfx::test::SkipDraws(!draw); }

void GameHarness::MoveMouse(int dx, int dy) { plat::inject::MouseMove(dx, dy); }
void GameHarness::PressLeft() { plat::inject::MouseButton(0, true); }
void GameHarness::ReleaseLeft() { plat::inject::MouseButton(0, false); }
void GameHarness::ClickLeft()
{
    PressLeft();
    ReleaseLeft();
}
void GameHarness::ClickOnScreen()
{
    PressLeft();
    RunFrames(1);
    ReleaseLeft();
    RunFrames(1);
}
void GameHarness::PressRight() { plat::inject::MouseButton(1, true); }
void GameHarness::ReleaseRight() { plat::inject::MouseButton(1, false); }
void GameHarness::Wheel(int notches) { plat::inject::Wheel(notches); }
void GameHarness::KeyDown(int vk) { plat::inject::Key(vk, true); }
void GameHarness::KeyUp(int vk) { plat::inject::Key(vk, false); }
void GameHarness::TapKey(int vk)
{
    KeyDown(vk);
    KeyUp(vk);
}
void GameHarness::Type(const std::string& text) { plat::inject::Text(text); }
void GameHarness::Close() { plat::inject::Close(); }
void GameHarness::Focus(bool gained) { plat::inject::Focus(gained); }

void GameHarness::At(int frame, std::function<void()> action)
{
    // Entries due for the same frame run in the order they were added.
    scheduled_.push_back(Scheduled{frame, std::move(action)});
}

bool GameHarness::ReadFrame(std::vector<uint8_t>& rgba, int& width, int& height)
{
    return Device && Device->ReadFrame(rgba, width, height);
}

bool GameHarness::CaptureFrame(const std::string& pngPath)
{
    std::vector<uint8_t> rgba;
    int w = 0, h = 0;
    return ReadFrame(rgba, w, h) && image::WritePng(pngPath, rgba.data(), w, h);
}

int GameHarness::Finish()
{
    if (!running_ || finished_)
        return 0;
    if (!QuitRequested) {
        Close();
        // Bounds the wait for the loop to end at 1000 more passes, so a game that ignores the
        // close cannot hang the test.
        target_ = passes_ + 1000;
        RunMainLoop(this);
    }
    // Marked before the shutdown, so that a second call, or the destructor, does not shut down
    // twice.
    finished_ = true;
    running_ = false;
    return ShutdownGame();
}

std::string GameHarness::ReadFile(const std::string& relative) const
{
    std::string bytes;
    dir_.Read(relative, bytes);
    return bytes;
}

} // namespace harness
