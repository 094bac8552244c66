#pragma once
// Runs the real game in-process, the way a player would: a fresh working directory, input
// as messages delivered before a chosen frame, a stepping clock of fixed frame times, and
// the frames, the log and the files read back. One game at a time per process.
#include "app/WinMain.h"
#include "harness/TempWorkDir.h"
#include "platform/system/Clock.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace harness {

enum class DataSet {
    EmptyDataFolder, // only an empty DATA/ folder, as on a first run without content
    Generated,       // the generated data set, mirrored
    None,            // nothing at all
};

class GameHarness : public MainLoopObserver {
public:
    explicit GameHarness(DataSet data = DataSet::EmptyDataFolder);
    ~GameHarness() override;

    TempWorkDir& Dir() { return dir_; }

    // Start-up; true when the game is running (false also when the device failed).
    bool Start();
    // Start-up, the intro ended by a click, and the menu made: its first frame runs next.
    bool StartInMenu();
    bool Running() const { return running_; }

    void SetFrameMilliseconds(double ms) { frameMs_ = ms; }
    double FrameMilliseconds() const { return frameMs_; }

    // Runs n more idle passes of the main loop (each runs a frame while the window is active),
    // or until the game quits; returns the frames that ran.
    int RunFrames(int n);
    // Runs until the predicate holds after a frame, at most maxFrames; true when it held.
    bool RunUntil(const std::function<bool()>& done, int maxFrames);
    int FramesRun() const { return frames_; }
    // Idle passes of the main loop run so far, and the times the loop came to rest waiting for
    // a message (while the game is inactive). Nobody gives the harness's game input unasked, so
    // a run ends where the loop would rest.
    int IdlePasses() const { return passes_; }
    int Waits() const { return waits_; }
    bool QuitSeen() const { return QuitRequested != 0; }

    // From wherever the game is, on to the menu, then into level 1..10 as the menu starts it:
    // a fresh game for level 1 (stored and backed up, as START GAME does), the developer
    // shortcut's fresh game at that level otherwise; startCell 2 in both unless another is
    // given (a continue point). Runs until the first play frame has run; false when play was
    // not reached.
    bool StartLevel(int level, int startCell = 2);
    // As for a player who has seen them: the first start's help closed (a new game opens with
    // it) and the timed hints switched off, so that the level plays on by itself.
    void QuietOverlays();

    // Frames run from now on are drawn (the default) or only checked, reaching no pixel.
    void DrawFrames(bool draw);

    // Input, delivered before the next frame in the order given.
    void MoveMouse(int dx, int dy);
    void PressLeft();
    void ReleaseLeft();
    void ClickLeft(); // press and release before one frame: that frame sees the press, a click on a screen
    // A press seen by a frame, then its release before the next: one click on a screen, the
    // button held down for a frame.
    void ClickOnScreen();
    void PressRight();
    void ReleaseRight();
    void Wheel(int notches);
    void KeyDown(int virtualKey);
    void KeyUp(int virtualKey);
    void TapKey(int virtualKey);
    void Type(const std::string& text);
    void Close();
    void Focus(bool gained);

    // Input scheduled for a later frame (counted from the start, first frame is 1).
    void At(int frame, std::function<void()> action);

    // The last frame drawn, RGBA rows top first.
    bool ReadFrame(std::vector<uint8_t>& rgba, int& width, int& height);
    bool CaptureFrame(const std::string& pngPath);

    // Closes the window (if still running), runs until the loop ends and runs the shutdown.
    // Returns the exit code.
    int Finish();

    std::string ReadFile(const std::string& relative) const;
    std::string Log() const { return ReadFile("LogFile.txt"); }

    // MainLoopObserver
    bool BeforeIdlePass() override;
    void AfterIdlePass(bool frameRan) override;
    bool BeforeWait() override;

private:
    void DeliverScheduled(int nextFrame);

    TempWorkDir dir_;
    plat::SteppingClock clock_;
    double frameMs_ = 20.0;
    bool running_ = false;
    bool finished_ = false;
    int frames_ = 0;
    int passes_ = 0;
    int waits_ = 0;
    int target_ = 0;
    std::function<bool()> until_;
    bool untilHeld_ = false;
    struct Scheduled {
        int frame;
        std::function<void()> action;
    };
    std::vector<Scheduled> scheduled_;
};

} // namespace harness
